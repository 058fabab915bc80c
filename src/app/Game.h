#pragma once

#include "engine/core/Engine.h"

namespace pyre {

/// One run of Pyrelune: the engine with every layer of the game wired to it.
class Game {
 public:
  /// Opens the saved game; no scene is loaded yet. Throws, in words meant for the player, when that cannot be done.
  explicit Game(EngineConfig config);

  /// Has the splash load with the next frame or, if the save was damaged, once the player has been told.
  void Boot();

  Engine engine;
};

}  // namespace pyre
