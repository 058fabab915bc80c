/*
 * Drives whole battles through the running game and checks how they move between states: victory,
 * defeat, backup dragon, endless and match transfers, loading and pausing. A test sets up the
 * profile or hooks first, starts a level, forces a death or an escape, and then waits for a state,
 * screen or scene to arrive. Profile, battle data and hooks are shared global state, so they must
 * be set before the step that reads them. Tests whose outcome depends on one enemy use a level
 * that holds just that enemy.
 */
#include <fstream>

#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "dev/Autopilot.h"
#include "engine/data/Json.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

/// A room in which everybody is ready at once.
struct Match final : PvpHooks {
  bool HasRoom() const override { return true; }
  void SendPlayerLoadingDone() override { Battle().FsmController.ChangeState(GameState::InGame); }
  void TranferLevelChangePvp() override { Battle().FsmController.ChangeState(GameState::TranferLvlPvp); }
  // Copies the speed ratio at the moment of the warning, so a test can check both the values and
  // their order afterwards.
  void ActiveWarning() override { ratios.push_back(Battle().data.RatioSpeedBonusLvl); }
  void EndGame(int) override { ++endings; }
  void Fail() override { ++failures; }

  std::vector<float> ratios;
  int endings = 0;
  int failures = 0;
};

class BattleFlowJourney : public BattleTest {
 protected:
  // Call this before the level starts, so that the battle begins in match mode with these hooks in
  // place. The hooks own the Match; the returned reference is for reading its counters.
  static const Match& InstallMatch() {
    RunningProfile().CurrentGameMode = GameMode::PVP;
    InstallHooks<PvpHooks>(std::make_unique<Match>());
    return static_cast<Match&>(Hooks<PvpHooks>());
  }

  // The choice is written both to the save and to the running profile. With slot 1 filled, a
  // fallen dragon is followed by a backup instead of the end of the battle.
  static void AddSecondDragon() {
    PlayerDataManager::SetUnlockDragon(1, true);
    PlayerDataManager::SetDragonChosenBySlot(1, 1);
    RunningProfile().SetDataShipEquipOnSlot(1, 1);
  }

  /// A level whose only enemy is out, far from the dragon's fire.
  EnemyController& StartWithLastEnemy() {
    StartWaves("[{at: 0, enemy: A1, x: 3.5, y: -1.5, pathSpeed: -1, shootPercent: 0}]");
    // The enemy is due at time 0, and two frames let it spawn. If it did not, at(0) would throw
    // rather than hand out a bad reference.
    game->RunFrames(2);
    return *Battle().listEnemy.at(0);
  }
};

TEST_F(BattleFlowJourney, TheSameSeedPlaysTheSameBattleDrawnOrNot) {
  std::vector<std::string> lines;
  for (const bool isDrawn : {false, true}) {
    // Each pass gets an empty save folder, so the second battle cannot profit from what the first
    // one stored.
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
    // The step time measures the machine and not the battle, so it is cleared before the reports
    // are compared as text.
    report.stepMsP99 = 0;
    lines.push_back(report.ToJson());
    // The temporary folder goes away at the end of the pass, so the game is first restarted on the
    // fixture's own folder.
    config.dataDir = folder.Path();
    Restart();
  }
  EXPECT_EQ(lines[0], lines[1]);
}

TEST_F(BattleFlowJourney, ALevelClearedWhileTheDragonIsDownWaitsForTheNextDragon) {
  AddSecondDragon();
  EnemyController& last = StartWithLastEnemy();
  KillDragon();
  // The last enemy dies while no dragon is flying. The level must not count as ended yet: the
  // backup comes in first, and the victory follows.
  last.ForceDie();
  EXPECT_FALSE(Battle().IsEndGameLevel);
  UntilState(GameState::PrepareBackup);
  EXPECT_EQ(Battle().typeDragon, TypeDragon::Dragon02);
  game->UntilScreen("UiVictory");
}

TEST_F(BattleFlowJourney, ADefeatIsNotTurnedIntoAWinByALaterKill) {
  EnemyController& last = StartWithLastEnemy();
  // With this count the fall leads to GameOver even though the level is still running, which
  // leaves an enemy to kill after the defeat.
  Battle().data.numberBackup = 100;
  KillDragon();
  UntilState(GameState::GameOver);
  last.ForceDie();
  game->UntilScreen("UiLose");
  // Leaves a late victory enough time to show itself before the check that there is none.
  game->Wait(8);
  EXPECT_FALSE(Battle().isVictory || game->IsOpen("UiVictory"));
}

TEST_F(BattleFlowJourney, AMissedTargetLosesButATryOutOnlyReturnsToTheLobby) {
  // Returning the enemy to the pool takes it out without a kill, so the level ends with its target
  // missed.
  StartWithLastEnemy().RemoveEnemyToPool();
  game->UntilScreen("UiLose");

  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::TRYNOW;
  RunningProfile().typeTryNow = TAB_DRAGON::DRAGON;
  const int coins = RunningProfile().GetCoin();
  StartWithLastEnemy().RemoveEnemyToPool();
  // Coins collected in a try-out must not reach the profile, so the balance is compared with the
  // one read before the battle.
  Battle().data.numberCoinCollect = 50;
  game->UntilScene(LoadingScene::kLoading);
  EXPECT_EQ(RunningProfile().GetCoin(), coins);
}

TEST_F(BattleFlowJourney, TheFirstLevelIsWonWhateverTheShareButTicksNoMissionForIt) {
  for (const int reached : {1, 2}) {
    SCOPED_TRACE(reached);
    EnemyController& last = StartWithLastEnemy();
    // The enemy escapes in both passes, so the destroyed share is the same. The level reached
    // decides: 1 gives a victory without the 60% mission text, 2 gives a defeat that shows it.
    PlayerDataManager::SetLevelReached(reached);
    game->Wait(3);
    last.RemoveEnemyToPool();
    game->Wait(2);
    EXPECT_TRUE(game->Shows(reached == 1 ? "VICTORY" : "DEFEAT"));
    EXPECT_EQ(game->Shows("Destroy 60% of the enemies"), reached != 1);
  }
}

TEST_F(BattleFlowJourney, AMissingLayoutReturnsToTheLobby) {
  PlayerDataManager::SetLevelReached(5);
  RunningProfile().CurrentLevelSelect = 9999;
  game->LoadScene(LoadingScene::kBattle);
  game->UntilScene(LoadingScene::kLoading);
  // The loading scene is still on screen here; CurrentScene already names the scene it leads to.
  EXPECT_EQ(RunningProfile().CurrentScene, LoadingScene::kLobby);
}

TEST_F(BattleFlowJourney, TheLoadingSceneEndsEvenWhenEnteredPausedAndKeepsANewPlayerInLevelOne) {
  game->UntilScene(LoadingScene::kBattle);
  game->Wait(1);
  // At scale 0 game time stands still, so a loading scene that waited on it would never finish.
  // The lobby is asked for, yet a new player ends up in the battle again.
  Time::SetScale(0);
  LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
  game->UntilScene(LoadingScene::kLoading);
  game->UntilScene(LoadingScene::kBattle);
}

TEST_F(BattleFlowJourney, ABagOfOnlyTheOwnDragonGivesItAndThenRefills) {
  StartSandbox();
  IngameData& data = Battle().data;
  PlayerDataManager::SetPercentItemDragonCampaign(4, 0);
  // The bag holds just the dragon being flown, and its chance is set to 0. It is still handed out,
  // as nothing else is left, and that empties the bag.
  data.listIdItemDragon = {4};
  EXPECT_EQ(data.GetIdItemDragon(4), 4);
  std::set<int> drawn;
  for (int draw = 0; draw < kDragonCount; ++draw) drawn.insert(data.GetIdItemDragon(4));
  // As many draws as there are dragons give that many different ids only if the refilled bag holds
  // each dragon once and a draw removes it.
  EXPECT_EQ(drawn.size(), kDragonCount);
}

TEST_F(BattleFlowJourney, AnEndlessRunFliesOnToTheNextLevelWithFreshPools) {
  RunningProfile().CurrentGameMode = GameMode::ENDLESS;
  // A Ref turns null when its enemy is destroyed, which is how the test sees that the old pools
  // are gone.
  const Ref<EnemyController> last = &StartWithLastEnemy();
  last->ForceDie();
  UntilState(GameState::TranferLvlEndless);
  EXPECT_FALSE(last);
  UntilState(GameState::InGame);
  EXPECT_EQ(Hooks<EndlessHooks>().IndexLevel, 2);
  EXPECT_FALSE(Battle().IsEndGameLevel || Battle().mapController->IsWaveEnd);
}

TEST_F(BattleFlowJourney, AMatchSpeedsUpTwiceAndEndsOnceWithItsClock) {
  const Match& match = InstallMatch();
  StartSandbox();
  UntilState(GameState::GameOver, 185);
  // The match is already over, so this death must not report a second ending.
  KillDragon();
  game->Wait(3);
  EXPECT_THAT(match.ratios, testing::ElementsAre(1.5f, 2));
  EXPECT_EQ(match.endings, 1);
}

TEST_F(BattleFlowJourney, ADragonThatFallsBetweenTwoLevelsOfAMatchIsStillMourned) {
  const Match& match = InstallMatch();
  StartWithLastEnemy().ForceDie();
  UntilState(GameState::TranferLvlPvp);
  // Waits well into the transfer, so that the dragon falls while no level is being played.
  game->Wait(2);
  KillDragon();
  game->Wait(3);
  EXPECT_EQ(match.failures, 1);
  EXPECT_TRUE(Battle().FsmController.Is(GameState::GameOver));
}

TEST_F(BattleFlowJourney, ABotEarnsWhatEscapesButNotAnOpenedCrate) {
  InstallMatch();
  StartSandbox();
  // Puts the enemy below the screen and returns what the bot's score gained from that alone.
  const auto fallOut = [this](EnemyController& enemy) {
    const int before = Battle().data.scoreBot;
    enemy.SetPosition({3.5f, -10});
    game->RunFrames(2);
    EXPECT_FALSE(enemy.IsActive());
    return Battle().data.scoreBot - before;
  };
  int earnedByLiving = 0;
  for (int turn = 0; turn < 10; ++turn) {
    EnemyController& opened = *Release("{enemy: Box, x: 3.5, y: -3}").front();
    opened.ForceDie();
    EXPECT_EQ(fallOut(opened), 0);
    earnedByLiving += fallOut(*Release("{enemy: Box, x: 3.5, y: -3}").front());
  }
  // The sum over ten escapes is checked, because a single one may earn nothing.
  EXPECT_GT(earnedByLiving, 0);
}

TEST_F(BattleFlowJourney, AReviveShieldLastsTwoSecondsOfPlayWhateverThePauses) {
  AddSecondDragon();
  StartSandbox();
  game->Wait(0.3f);
  KillDragon();
  UntilState(GameState::PrepareBackup);
  UntilState(GameState::InGame);
  const ShipData& next = *Battle().shipController->shipData;
  game->Wait(1.5f);
  EXPECT_TRUE(next.IsUsingShield());

  game->Tap("btnPause");
  game->UntilScreen("UiPause");
  game->Tap("btnResume");
  UntilState(GameState::InGame);
  // 1.5 seconds before the pause and 0.6 after it make 2.1 seconds of play, just past the shield's
  // two. Time spent in the pause or the countdown would have ended it sooner if it counted.
  game->Wait(0.6f);
  EXPECT_FALSE(next.IsUsingShield());
}

TEST_F(BattleFlowJourney, RemoteSettingsTakeEffectUnlessTheyAreBroken) {
  // The first list is too short, with two entries where five are needed, and the second is not
  // valid JSON, so both keep the built-in values. The third is valid and applies: after 60 seconds
  // level 6 runs at 1.5, while level 5 stays at 1.
  std::ofstream(config.dataDir / "remote-config.json") << Json()
                                                              .Set("hp_base_path_enemy", R"({"config":[9,9]})")
                                                              .Set("config_min_percent_hp_bonus_2", "{oops")
                                                              .Set("config_speed_up_campaign", "true")
                                                              .Dump();
  ZentorRemoteConfig::RemoteConfigServiceInit(true);
  ZentorRemoteConfig::FetchDataNow();
  for (const auto& [level, ratio] : {std::pair{5, 1.0f}, {6, 1.5f}}) {
    StartSandbox(level);
    EXPECT_THAT(Battle().data.InfoBaseHpPathEnemy.config, testing::ElementsAre(0.5f, 2, 5, 8, 8));
    EXPECT_THAT(Battle().data.InfoMinPercentHpBonus2.config, testing::ElementsAre(61, 0.6f));
    game->Wait(60);
    EXPECT_EQ(Battle().data.RatioSpeedBonusLvl, ratio);
  }
}

TEST_F(BattleFlowJourney, AHarderLevelAddsTrapsThatAreNoPartOfItsTotal) {
  using enum TypeModeLevel;
  for (const auto& [difficulty, trap] : {std::pair{Normal, TypeEnemy::Enemy_R1}, {Heroeic, TypeEnemy::Enemy_L1}}) {
    // The layout's own enemy is due at 50 seconds, so whatever appears within 11 must be the added
    // trap. The total stays 1, which is the layout's enemy alone.
    EnterLevel(*game, 2, difficulty, "[{at: 50, enemy: A1}]");
    game->Until([] { return !Battle().listEnemy.empty(); }, "a trap", 11);
    EXPECT_EQ(Battle().listEnemy.front()->typeEnemy, trap);
    EXPECT_EQ(Battle().data.TotalEnemy, 1);
  }
}

}  // namespace
}  // namespace pyre
