/*
 * Keeps the dev commands by name and turns the engine's caught errors into one exception.
 */
#include "dev/Command.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace pyre {
namespace {

// The map is built on first use, so commands that register during static initialisation find it
// ready in whatever order their files start.
std::map<std::string, CommandEntry>& Registry() {
  static std::map<std::string, CommandEntry> commands;
  return commands;
}

}  // namespace

bool AddCommand(const std::string& name, CommandEntry entry) {
  return Registry().emplace(name, std::move(entry)).second;
}

const std::map<std::string, CommandEntry>& Commands() { return Registry(); }

void RequireNoErrors() {
  const Engine& engine = Engine::Current();
  if (engine.ErrorCount() == 0) return;
  throw GameError(
      fmt::format("the engine caught {} error(s); the first: {}", engine.ErrorCount(), engine.Errors().front()));
}

}  // namespace pyre
