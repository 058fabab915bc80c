#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dev/Driver.h"
#include "engine/platform/Folders.h"

namespace pyre {

/// The real game with no display, on a fresh data folder. No frame has run yet, so a test can arrange the save first.
/// The test fails if the engine caught an error that the test did not take.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Closes the game and starts it again on the same save; `now` sets its clocks.
  void Restart(const std::string& now = "");

  /// Plays commands as `pyrelune-dev drive` does, and returns what they print.
  std::string Drive(const std::string& script);

  TemporaryFolder folder;
  EngineConfig config;
  std::optional<Driver> game;
};

}  // namespace pyre
