/*
 * Makes each registered command a subcommand and runs the one that is asked for. The options are
 * bound directly to fields, the common ones in CommonOptions and the others in the command
 * objects, so parsing fills them in with no step between. Run then turns the common options into
 * an EngineConfig for the command. An exception from the run becomes a message on stderr and a
 * failing exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "dev/Command.h"
#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/platform/Folders.h"
#include "online/backend/LocalBackend.h"

namespace pyre {
namespace {

/// What every command takes.
struct CommonOptions {
  std::string dataDir;
  std::uint64_t seed = 1;
  std::string now = "2026-03-04 10:00:00";
  std::string backend;
};

void Declare(CLI::App& app, const Parameter& parameter) {
  // visit calls this with the pointer that the parameter holds, and its type picks the form: a
  // bool becomes a flag, a name without a leading dash a required positional, and the rest options
  // that show their default.
  const auto declare = [&]<class T>(T* target) {
    if constexpr (std::is_same_v<T, bool>) {
      app.add_flag(parameter.name, *target, parameter.help);
    } else if (!parameter.name.starts_with('-')) {
      app.add_option(parameter.name, *target, parameter.help)->required();
    } else {
      CLI::Option* option = app.add_option(parameter.name, *target, parameter.help)->capture_default_str();
      // One word holds the whole list. In "--time 0.1,0.2 PREFIX OUT" the commas split the times,
      // and without extra arguments the option does not swallow the two words after it.
      if constexpr (std::is_same_v<T, std::vector<float>>) option->delimiter(',')->allow_extra_args(false);
    }
  };
  std::visit(declare, parameter.target);
}

void Declare(CLI::App& app, CommonOptions& options) {
  app.add_option("--data-dir", options.dataDir, "The saved game's folder; a fresh temporary one if left out");
  app.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  app.add_option("--now", options.now, "The moment that the clocks start at")->capture_default_str();
  app.add_option("--backend", options.backend,
                 "Log in to the account backend at this address (ws://127.0.0.1:2268/socket.io/), or to one of this "
                 "run's with \"auto\"; none if left out")
      ->type_name("URL");
}

void Run(Command& command, const CommonOptions& options) {
  if (!DateTime::Parse(options.now)) throw GameError("--now takes a moment such as \"2026-03-04 10:00:00\"");
  // Declared before the backend and so destroyed after it: the backend's folder lies inside and
  // must outlast it.
  const TemporaryFolder scratch;
  EngineConfig config = LocateGameFiles();
  config.dataDir = options.dataDir.empty() ? scratch.Path() : std::filesystem::path(options.dataDir);
  config.seed = options.seed;
  config.now = options.now;
  // The game's own backend, for a tool, is one of this run's, which goes with it.
  std::optional<BackendChild> ownBackend;
  if (options.backend == "auto") {
    ownBackend.emplace(scratch.Path() / "backend");
    // An empty address is how a backend that did not start shows itself.
    if (ownBackend->Url().empty()) throw GameError("could not start a backend of this run's");
  }
  config.backend = ownBackend ? ownBackend->Url() : options.backend;
  command.Run(config);
}

}  // namespace
}  // namespace pyre

int main(int argc, char** argv) {
  CLI::App app("Runs Pyrelune with no display, as fast as it goes.");
  // Exactly one subcommand has to be given; the front() below relies on it.
  app.require_subcommand(1);
  // Lets the common options also stand after the subcommand's name, as in "sheet PREFIX OUT --seed
  // 3".
  app.fallthrough();
  pyre::CommonOptions options;
  pyre::Declare(app, options);

  // Holds the commands until the end of main, because the parser keeps pointers to their fields.
  // All are created, even though one runs, since the help needs their notes and parameters.
  std::map<std::string, std::unique_ptr<pyre::Command>> commands;
  for (const auto& [name, entry] : pyre::Commands()) {
    CLI::App& subcommand = *app.add_subcommand(name, entry.summary);
    commands[name] = entry.make();
    subcommand.footer(commands[name]->Notes());
    for (const pyre::Parameter& parameter : commands[name]->Parameters()) pyre::Declare(subcommand, parameter);
  }
  // The macro returns from main on a parse error and on --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  try {
    pyre::Run(*commands.at(app.get_subcommands().front()->get_name()), options);
  } catch (const std::exception& error) {
    // Puts what the command has printed ahead of the error when both streams go to the same place.
    std::cout.flush();
    std::cerr << "pyrelune-dev: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
