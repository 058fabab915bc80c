/*
 * Overwrites the save with 5000 junk bytes while no game runs, then expects a notice naming
 * "save-damaged-1.db" before a scene loads.
 */
#include <fstream>

#include "support/GameTest.h"

namespace pyre {
namespace {

using GameStartTest = GameTest;

TEST_F(GameStartTest, TellsOfADamagedSaveBeforeTheSplash) {
  game.reset();
  std::ofstream(config.dataDir / "save.db") << std::string(5000, '#');
  Restart();
  game->Wait(3);
  EXPECT_EQ(game->Scene(), -1);
  EXPECT_TRUE(game->Shows("save-damaged-1.db"));
}

}  // namespace
}  // namespace pyre
