#include "battle/modes/ModeHooks.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "modes/worldscore/UIEndGameWS.h"
#include "modes/worldscore/UIWSMain.h"
#include "modes/worldscore/WSController.h"
#include "player/ShipController.h"
#include "support/BattleTest.h"

// A world-score run in a real battle, offline: its teams, the deaths that end a round and not the run, and its end.
namespace pyre {
namespace {

using Save = PlayerDataManager;

class WorldScoreBattleTest : public BattleTest {
 protected:
  /// Two rounds: dragons 1 and 2 side by side, then dragon 3 alone at the right.
  void StartRun() {
    game->RunFrames(1);
    for (int turn = 0; turn < 3; ++turn) {
      for (int team = 0; team < 3; ++team) Save::SetDragonChosenWS(-1, team, turn);
    }
    Save::SetDragonChosenWS(0, 0, 0);
    Save::SetDragonChosenWS(1, 1, 0);
    Save::SetDragonChosenWS(2, 2, 1);
    RunningProfile().CurrentGameMode = GameMode::WORLD_SCORE;
    RunningProfile().levelWS = {{2, 1}, {3, 2}, {4, 3}};
    StartSandbox(2);
  }

  static WSController& Run() { return *WSController::InBattle(); }

  static void Kill(ShipController& dragon) { dragon.HP(dragon.HpMax * 100); }
};

TEST_F(WorldScoreBattleTest, AFallenTeamEndsItsRoundOnlyAndTheLastRoundEndsTheRun) {
  StartRun();
  WSController& run = Run();
  EXPECT_EQ(run.infoDragonWS.maxTeam, 2);
  ShipController* first = run.listDragon[0];
  ShipController* second = run.listDragon[1];
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(run.listDragon[2]);
  EXPECT_EQ(Battle().shipController.Get(), first);
  EXPECT_FALSE(first->isAutoMove);
  EXPECT_TRUE(second->isAutoMove) << "the teammate flies by itself";

  // A teammate that falls takes only its tab away.
  Kill(*second);
  game->RunFrames(2);
  EXPECT_THAT(run.infoDragonWS.listIndex, testing::ElementsAre(0));
  EXPECT_FALSE(UIWSMain::InBattle()->listTapDragon[1]->isActive);
  EXPECT_FALSE(Battle().IsEndGameLevel);

  // The last one's fall ends the round, once, and the next round follows.
  Kill(*first);
  EXPECT_TRUE(Battle().IsEndGameLevel);
  EXPECT_TRUE(Battle().isVictory) << "another round follows";
  run.EndGameWS();
  UntilState(GameState::TranferLvlWS, 5);
  UntilState(GameState::InGame, 10);
  EXPECT_EQ(Hooks<WorldScoreHooks>().indexRound, 1);
  EXPECT_EQ(RunningProfile().CurrentLevelSelect, 3);
  ShipController* third = run.listDragon[2];
  ASSERT_TRUE(third);
  EXPECT_FALSE(run.listDragon[0]);
  EXPECT_EQ(Battle().shipController.Get(), third) << "the only one of its round, at the right";
  EXPECT_EQ(third->indexWS, 2);

  // The last round ends the run: with no dragon left its end screen comes at once, and offline nothing is counted.
  Kill(*third);
  EXPECT_FALSE(Battle().isVictory);
  game->UntilScreen("UIEndGameWS", 2);
  game->Wait(1);
  EXPECT_TRUE(game->Shows("Try again"));
  EXPECT_EQ(Save::GetCountPlayWS(), 0);
  EXPECT_EQ(Save::GetScoreDailyWS(), 0);
}

}  // namespace
}  // namespace pyre
