#include <fmt/format.h>

#include <fstream>

#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/Monkey.h"
#include "engine/core/Errors.h"

namespace pyre {
namespace {

class MonkeyCommand final : public Command {
 public:
  std::vector<Parameter> Parameters() override {
    return {{"--steps", &steps, "How many moves to make"},
            {"--record", &record, "On a failure, write the moves to this file as a script for drive"}};
  }

  void Run(const EngineConfig& config) override {
    if (steps < 1) throw GameError("--steps takes a number from 1 up");
    Driver driver(config);
    Monkey monkey(driver, config.seed);
    try {
      monkey.Run(steps);
    } catch (const std::exception&) {
      if (!record.empty()) std::ofstream(record) << fmt::format("{}\n", fmt::join(monkey.Moves(), "\n"));
      throw;
    }
    fmt::print("{} steps with no fault.\n", steps);
  }

 private:
  int steps = 1000;
  std::string record;
};

PYRE_DEV_COMMAND(MonkeyCommand, "monkey", "Play at random; fail on any error, or when trapped");

}  // namespace
}  // namespace pyre
