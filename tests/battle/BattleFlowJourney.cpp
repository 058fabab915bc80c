#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "dev/Autopilot.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "player/ShipController.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

class BattleFlowJourney : public BattleTest {
 protected:
  /// A level whose only enemy is out, far from the dragon's fire.
  EnemyController& StartWithLastEnemy() {
    StartWaves("[{at: 0, enemy: A1, x: 3.5, y: -1.5, pathSpeed: -1, shootPercent: 0}]");
    game->RunFrames(2);
    return *Battle().listEnemy.at(0);
  }
};

TEST_F(BattleFlowJourney, TheSameSeedPlaysTheSameBattleDrawnOrNot) {
  std::vector<std::string> lines;
  for (const bool isDrawn : {false, true}) {
    const TemporaryFolder save;
    config.dataDir = save.Path();
    Restart();
    StartLevel(1);
    Autopilot pilot(*game);
    if (isDrawn) {
      pilot.afterEachFrame = [&] {
        if (Time::Frame() % 900 == 0) game->Shot(folder.Path() / "shot.png");
      };
    }
    BattleReport report = pilot.Play();
    EXPECT_EQ(report.result, "victory");
    EXPECT_GT(report.seconds, 40);
    report.stepMsP99 = 0;
    lines.push_back(report.ToJson());
    config.dataDir = folder.Path();
    Restart();
  }
  EXPECT_EQ(lines[0], lines[1]);
}

TEST_F(BattleFlowJourney, ALevelClearedWhileTheDragonIsDownWaitsForTheNextDragon) {
  PlayerDataManager::SetUnlockDragon(1, true);
  PlayerDataManager::SetDragonChosenBySlot(1, 1);
  RunningProfile().SetDataShipEquipOnSlot(1, 1);
  EnemyController& last = StartWithLastEnemy();
  KillDragon();
  last.ForceDie();
  EXPECT_FALSE(Battle().IsEndGameLevel);
  UntilState(GameState::PrepareBackup);
  EXPECT_EQ(Battle().typeDragon, TypeDragon::Dragon02);
  game->UntilScreen("UiVictory");
}

TEST_F(BattleFlowJourney, ADefeatIsNotTurnedIntoAWinByALaterKill) {
  EnemyController& last = StartWithLastEnemy();
  Battle().data.numberBackup = 100;
  KillDragon();
  UntilState(GameState::GameOver);
  last.ForceDie();
  game->UntilScreen("UiLose");
  game->Wait(8);
  EXPECT_FALSE(Battle().isVictory || game->IsOpen("UiVictory"));
}

TEST_F(BattleFlowJourney, AMissedTargetLosesButATryOutOnlyReturnsToTheLobby) {
  StartWithLastEnemy().RemoveEnemyToPool();
  game->UntilScreen("UiLose");

  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::TRYNOW;
  RunningProfile().typeTryNow = TAB_DRAGON::DRAGON;
  const int coins = RunningProfile().GetCoin();
  StartWithLastEnemy().RemoveEnemyToPool();
  Battle().data.numberCoinCollect = 50;
  game->UntilScene(LoadingScene::kLoading);
  EXPECT_EQ(RunningProfile().GetCoin(), coins);
}

TEST_F(BattleFlowJourney, AMissingLayoutReturnsToTheLobby) {
  PlayerDataManager::SetLevelReached(5);
  RunningProfile().CurrentLevelSelect = 9999;
  game->LoadScene(LoadingScene::kBattle);
  game->UntilScene(LoadingScene::kLoading);
  EXPECT_EQ(RunningProfile().CurrentScene, LoadingScene::kLobby);
}

TEST_F(BattleFlowJourney, TheLoadingSceneEndsEvenWhenEnteredPausedAndKeepsANewPlayerInLevelOne) {
  game->UntilScene(LoadingScene::kBattle);
  game->Wait(1);
  Time::SetScale(0);
  LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
  game->UntilScene(LoadingScene::kLoading);
  game->UntilScene(LoadingScene::kBattle);
}

TEST_F(BattleFlowJourney, ABagOfOnlyTheOwnDragonGivesItAndThenRefills) {
  StartSandbox();
  IngameData& data = Battle().data;
  PlayerDataManager::SetPercentItemDragonCampaign(4, 0);
  data.listIdItemDragon = {4};
  EXPECT_EQ(data.GetIdItemDragon(4), 4);
  std::set<int> drawn;
  for (int draw = 0; draw < kDragonCount; ++draw) drawn.insert(data.GetIdItemDragon(4));
  EXPECT_EQ(drawn.size(), kDragonCount);
}

TEST_F(BattleFlowJourney, AnEndlessRunFliesOnToTheNextLevelWithFreshPools) {
  RunningProfile().CurrentGameMode = GameMode::ENDLESS;
  const Ref<EnemyController> last = &StartWithLastEnemy();
  last->ForceDie();
  UntilState(GameState::TranferLvlEndless);
  EXPECT_FALSE(last);
  UntilState(GameState::InGame);
  EXPECT_EQ(Hooks<EndlessHooks>().IndexLevel, 2);
  EXPECT_FALSE(Battle().IsEndGameLevel || Battle().mapController->IsWaveEnd);
}

TEST_F(BattleFlowJourney, AMatchSpeedsUpTwiceAndEndsWithItsClock) {
  struct Match final : PvpHooks {
    bool HasRoom() const override { return true; }
    void SendPlayerLoadingDone() override { Battle().FsmController.ChangeState(GameState::InGame); }
    void ActiveWarning() override { ratios.push_back(Battle().data.RatioSpeedBonusLvl); }
    void EndGame(int) override { ++endings; }

    std::vector<float> ratios;
    int endings = 0;
  };
  InstallHooks<PvpHooks>(std::make_unique<Match>());
  RunningProfile().CurrentGameMode = GameMode::PVP;
  StartSandbox();
  game->Wait(185);
  const auto& match = static_cast<Match&>(Hooks<PvpHooks>());
  EXPECT_THAT(match.ratios, testing::ElementsAre(1.5f, 2));
  EXPECT_EQ(match.endings, 1);
}

}  // namespace
}  // namespace pyre
