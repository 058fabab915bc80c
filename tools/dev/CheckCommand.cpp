/*
 * Starts the game, prints each fault that Content::Check returns on a line of its own, and throws
 * if there are any. With none, errors that the engine caught meanwhile still fail the run.
 */
#include <fmt/format.h>

#include "app/Game.h"
#include "dev/Command.h"
#include "engine/core/Errors.h"
#include "engine/data/Content.h"

namespace pyre {
namespace {

class CheckCommand final : public Command {
 public:
  void Run(const EngineConfig& config) override {
    const Game game(config);
    const std::vector<std::string> faults = Content::Check();
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    if (!faults.empty()) throw ContentError(fmt::format("{} fault(s) in the content", faults.size()));
    RequireNoErrors();
    fmt::print("The content is sound.\n");
  }
};

PYRE_DEV_COMMAND(CheckCommand, "check", "Load every template, table, level and text, and print each fault");

}  // namespace
}  // namespace pyre
