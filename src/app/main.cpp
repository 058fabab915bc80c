/*
 * Turns the command line into a running game. The entry point parses the options and hands them to
 * Play, which fills in the engine's configuration, constructs the Game, opens the window, boots
 * and then stays in the main loop. An exception thrown on that path comes back to the entry point,
 * which reports it through Fail and returns a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Display.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtCatalog.h"

namespace pyre {
namespace {

/// Says why the game cannot start, on standard error and in a window of its own.
int Fail(const std::string& fault) {
  std::cerr << "pyrelune: " << fault << '\n';
  ShowErrorBox("Pyrelune cannot start", fault);
  return EXIT_FAILURE;
}

void Play(const std::string& dataDir, const std::string& backend, bool fullscreen) {
  EngineConfig config = LocateGameFiles();
  // Without --data-dir the string stays empty, and the user's own data folder is taken.
  config.dataDir = dataDir.empty() ? UserDataFolder() : std::filesystem::path(dataDir);
  config.seed = std::random_device()();
  config.headless = false;
  config.backend = backend;

  Game game(config);
  Window& window = Service<Display>().Open("Pyrelune", fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
  window.SetIcon(Picture::Load(Service<ArtCatalog>().Pages().at(LoadSprite("app/icon")->page).file));
  game.Boot();
  RunMainLoop(window);
}

}  // namespace
}  // namespace pyre

int main(int argc, char** argv) {
  CLI::App app("Pyrelune, a dragon shoot-'em-up.\nDrag with the mouse to fly; Escape goes back; F11 fills the screen.");
  std::string dataDir;
  std::string backend = "auto";
  bool fullscreen = false;
  app.set_version_flag("--version", "Pyrelune " PYRELUNE_VERSION);
  app.add_option("--data-dir", dataDir, "Keep the saved game here, not in ~/.local/share/pyrelune")->type_name("DIR");
  app.add_option("--backend", backend,
                 "The account backend, such as wss://host/socket.io/; by default this machine's own, started when it "
                 "is not running")
      ->type_name("URL");
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  // The macro returns from main by itself on a bad option, and also after --help or --version, so
  // Play is not reached then.
  CLI11_PARSE(app, argc, argv);

  try {
    pyre::Play(dataDir, backend, fullscreen);
  } catch (const pyre::DataFolderError& error) {
    // Only this kind of fault gets the advice on disk space and --data-dir; others are shown as
    // they are.
    return pyre::Fail(std::string(error.what()) +
                      "\n\nMake room on the disk or mend the file, or keep the game elsewhere with --data-dir DIR.");
  } catch (const std::exception& error) {
    return pyre::Fail(error.what());
  }
  return EXIT_SUCCESS;
}
