/*
 * Plays the campaign as a player would, from the lobby's map through the set-up screen into a
 * battle and back, and checks what each step costs, pays and leaves in the save. A test first
 * writes progress and stock through Save or the running profile and then enters the lobby, so the
 * map opens on that state. From there it acts mainly by tapping named controls and waiting for a
 * screen or a scene, where scene 1 is the lobby and scene 2 the battle. Checks made after Restart
 * show what outlived the run, not just what was in memory.
 */
#include <fstream>

#include "battle/level/LevelController.h"
#include "dev/Autopilot.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/GameConstants.h"
#include "lobby/campaign/CampaignRules.h"
#include "lobby/campaign/UISelectLevelMap.h"
#include "progression/RewardsTest.h"

namespace pyre {
namespace {

using enum TypeModeLevel;
using enum TypeAdvancedTech;

/// The last level of a family whose battle is not in the game yet, or 0 once all are.
int LastUnwritten(const std::string& family, int count) {
  // Counting down makes the first miss the highest one: with 159 and 160 both absent the answer is
  // 160.
  for (int level = count; level > 0; --level) {
    if (!LevelController::Find(family + std::to_string(level))) return level;
  }
  return 0;
}

class CampaignJourney : public RewardsTest {
 protected:
  static Node& OnMap(std::string_view path) { return *Ref(Lobby().uiSelectLevelMap->GetNode()->Find(path)); }
  static int Energy() { return RunningProfile().GetEnergy(); }
  static int Gems() { return RunningProfile().GetGem(); }

  // Both ends are included, so Win(21, 30, Normal) completes ten levels.
  static void Win(int first, int last, TypeModeLevel difficulty) {
    for (int level = first; level <= last; ++level) Save::SetSuccessLevel(level, difficulty, true);
  }

  // The level has to be chosen before the lobby is entered. Passing -1 chooses none, and the map
  // then settles on the level reached.
  void OpenMapAt(int level) {
    RunningProfile().CurrentLevelSelect = level;
    EnterLobby();
    game->Tap("btnPlay");
  }

  void OpenSetUp(int level) {
    OpenMapAt(level);
    game->Tap("level" + std::to_string(level));
    game->UntilScreen("UISelectModeLevelMap", 2);
  }
};

TEST_F(CampaignJourney, PaysForALevelPlaysItAndReturnsToTheMap) {
  Win(1, 1, Easy);
  Save::SetLevelDragon(0, 5);
  Save::SetBooster(ATK, 2);
  Save::SetBooster(HP, 1);
  OpenSetUp(1);
  // Level 1 is won on Easy alone, which opens Normal but not the difficulty above it, so the
  // screen names the missing win and withholds the play button.
  game->Tap("modeHeroeic");
  EXPECT_TRUE(game->Shows("Win on Normal"));
  EXPECT_FALSE(Offers("btnPlay"));
  game->Tap("modeNormal");
  game->Tap("boosterATK");
  const int energyBefore = Energy();
  // The energy is taken at this tap, before the battle scene has loaded.
  game->Tap("btnPlay");
  EXPECT_EQ(Energy(), energyBefore - Tables().dataGameConfig.energyNormal);
  game->UntilScene(2);
  EXPECT_TRUE(RunningProfile().GetSelectedAdvancedTech(ATK));

  Autopilot pilot(*game);
  pilot.immortal = true;
  ASSERT_EQ(pilot.Play().result, "victory");
  game->Until([] { return static_cast<bool>(FindReachableControl("btnNext")); }, "the result's buttons");
  game->Tap("btnNext");
  game->UntilScene(1);
  game->UntilScreen("UISelectLevelMap", 2);
  EXPECT_TRUE(OnMap("level1/lit1").IsActiveSelf());
  EXPECT_FALSE(RunningProfile().GetSelectedAdvancedTech(ATK));

  const int coins = RunningProfile().GetCoin();
  // This is a lower bound, so coins from other sources in the battle do not break it. Index 0
  // stands for level 1.
  EXPECT_GE(coins, AmountOf(Tables().DataRewardCampaign.GetRewardCampain(0, Normal).dictGifts, TypeGift::Coin));
  Restart();
  EXPECT_EQ(RunningProfile().GetCoin(), coins);
  // Two ATK boosters were held and one went into the battle; the HP booster was never chosen and
  // must still be there.
  EXPECT_EQ(Save::GetBooster(ATK), 1);
  EXPECT_EQ(Save::GetBooster(HP), 1);
}

TEST_F(CampaignJourney, TheMapFollowsProgress) {
  // Levels come ten to a zone, so reaching 10 stays in zone 0 and leaves 15 of the 16 zones
  // walled, while 11 enters zone 1 and leaves 14. Reaching 161 is one past the last zone's levels,
  // so no wall remains.
  for (const auto& [reached, walls] : {std::pair{1, 15}, {10, 15}, {11, 14}, {161, 0}}) {
    SCOPED_TRACE(reached);
    Save::SetLevelReached(reached);
    OpenMapAt(-1);
    int walled = 0;
    int active = 0;
    for (int zone = 0; zone < 16; ++zone) {
      Node& page = OnMap("zone" + std::to_string(zone));
      walled += page.Find("imgWall")->IsActiveSelf();
      active += page.IsActiveSelf();
    }
    EXPECT_EQ(walled, walls);
    // The summit counts as a page beside the zones, which keeps the sum at three even at the top
    // of the map.
    EXPECT_EQ(active + OnMap("summit").IsActiveSelf(), 3);
    // There is no level 161 to aim at, so with everything won the goal and its arrow move to the
    // coming-soon mark.
    const std::string goal = reached == 161 ? "lvlComingSoon" : "level" + std::to_string(reached);
    EXPECT_TRUE(Offers(goal));
    EXPECT_NEAR(glm::distance(OnMap("arrowLevel").Position(), OnMap(goal).Position()), 0, 0.01f);
  }
  // The last pass of the loop left the map open at 161, which is what puts this control within
  // reach.
  game->Tap("lvlComingSoon");
  EXPECT_TRUE(game->IsOpen("DialogBehaviour"));
}

// A battle can be refused because it does not exist yet or because the energy is short. Either way
// the energy and the boosters must be left as they were.
TEST_F(CampaignJourney, ABattleThatCannotStartCostsNothing) {
  Save::SetLevelReached(kLastCampaignLevel);
  Save::SetBooster(HP, 1);
  const int energy = Energy();
  const auto expectComingSoon = [this](std::string_view button) {
    game->Tap(button);
    EXPECT_TRUE(game->IsOpen("DialogBehaviour")) << button;
    game->Back();
  };
  const int unwritten = LastUnwritten(Helper::Path_LevelMap, kLastCampaignLevel);
  // With no unwritten level left the map is still opened, since the boss part below starts from
  // it.
  OpenMapAt(unwritten > 0 ? unwritten : kLastCampaignLevel);
  if (unwritten > 0) {
    game->Tap("level" + std::to_string(unwritten));
    game->UntilScreen("UISelectModeLevelMap", 2);
    game->Tap("boosterHP");
    expectComingSoon("btnPlay");
    // Leaving the set-up must also drop the booster chosen there, or it would carry over into the
    // next battle.
    game->Back();
    EXPECT_FALSE(RunningProfile().GetSelectedAdvancedTech(HP));
  }
  if (const int level = LastUnwritten(Helper::Path_LevelBossMode, CountOf<TypeBossMode>())) {
    // The list opens where the last boss chosen lies, once the day's first visit has begun it again at the first.
    game->Tap("bossMode");
    game->UntilScreen("UISelectLevelBoss");
    game->Back();
    game->Wait(1);
    Save::SetLevelSelectingModeBoss(level);
    game->Tap("bossMode");
    const std::string boss = "boss" + std::to_string(level);
    game->Tap(boss);
    expectComingSoon("btnPlay");
  }
  EXPECT_EQ(Energy(), energy);

  // Adding the difference leaves exactly 1 energy whatever was held: from 30 it adds -29. That is
  // too little for level 1, so the scene stays 1.
  RunningProfile().AddEnergy(1 - energy);
  OpenSetUp(1);
  game->Tap("boosterHP");
  game->Tap("btnPlay");
  game->Wait(1);
  EXPECT_EQ(game->Scene(), 1);
  EXPECT_EQ(Energy(), 1);
  EXPECT_EQ(Save::GetBooster(HP), 1);
}

// Both requests are made before the first has had time to show its screen, so the second must be
// dropped along with its callbacks. The later visit through the map has callbacks of its own and
// leaves both counts at 1.
TEST_F(CampaignJourney, TwoRequestsOpenTheSetUpOnce) {
  OpenMapAt(3);
  int openings = 0;
  int closings = 0;
  for (int request = 0; request < 2; ++request) {
    Lobby().OpenUISelectModeLevelMap([&] { ++closings; }, [&] { ++openings; });
  }
  game->UntilScreen("UISelectModeLevelMap", 2);
  game->Back();
  game->Tap("level3");
  game->Back();
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(Offers("level3"));
}

TEST_F(CampaignJourney, TheSetUpStillOpensAfterALoadThatCameToNothing) {
  OpenMapAt(3);
  // This is a reference to the manager's own field, so the assignments below change the state the
  // lobby sees.
  TypeScreenGame& screen = GameManager::Instance()->currentScreen;
  screen = TypeScreenGame::LOADING;
  game->Tap("level3");
  game->Wait(0.2f);
  // The refused tap must leave nothing behind, neither a screen nor a mark that one is being
  // opened, or the next tap would be ignored.
  ASSERT_FALSE(Lobby().uiSelectModeLevelMap);

  screen = TypeScreenGame::LOBBY;
  game->Tap("level3");
  game->UntilScreen("UISelectModeLevelMap", 2);
}

TEST_F(CampaignJourney, AZoneChestPaysOnce) {
  Save::SetLevelReached(31);
  // Zone 2 holds levels 21 to 30. Normal is complete and Easy lacks level 30, so the Easy chest
  // just shows its contents and the Normal one pays.
  Win(21, 30, Normal);
  Win(21, 29, Easy);
  const int coins = RunningProfile().GetCoin();
  OpenMapAt(24);
  game->Tap("zone2/chestEasy");
  game->UntilScreen("PopupReward", 2);
  game->Back();
  game->Tap("zone2/chestNormal");
  CollectReward();

  Restart();
  const GiftList& chest = Tables().zoneChests.at(Normal).dataGift;
  // The sum has no share for the Easy chest, which proves that looking into it paid nothing.
  EXPECT_EQ(RunningProfile().GetCoin(), coins + AmountOf(chest, TypeGift::Coin) + 100);
  EXPECT_EQ(BoostersHeld(), AmountOf(chest, TypeGift::Booster_Random));
  ClaimCalendars();
  OpenMapAt(24);
  EXPECT_FALSE(OnMap("zone2/chestNormal").Get<Button>()->IsInteractable());
}

TEST_F(CampaignJourney, GemsBuyASlotAndBoosters) {
  Save::SetLevelReached(2);
  RunningProfile().SetHonorCache();
  // Tops the gems up to exactly the price of slot 1 plus 30, whatever was held. The slot and then
  // the booster pack use up both parts, so slot 2 can't be paid for later.
  RunningProfile().AddGem(Tables().honorConfig.GetGemUnlockDragonNest(1) + 30 - Gems(), "test");
  OpenSetUp(2);
  game->Tap("nest2");
  game->UntilScreen("PopupCheckUnlockDragonNest", 2);
  game->Back();
  game->Tap("nest1");
  game->Tap("btnUnlock");
  game->Tap("boosterHP");
  game->Tap("btnBuyMore");
  EXPECT_FALSE(RunningProfile().GetSelectedAdvancedTech(HP));

  // The same control that offered the unlock now leads to choosing a dragon.
  game->Tap("nest1");
  game->UntilScreen("UISelectDragon", 2);
  game->Back();
  game->Tap("nest2");
  game->Tap("btnUnlock");

  Restart();
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(Save::GetUnlockDragonNest(1));
  EXPECT_FALSE(Save::GetUnlockDragonNest(2));
  EXPECT_EQ(Save::GetBooster(HP), 5);
}

TEST_F(CampaignJourney, EachShortageLeadsToTheShopAndBackToTheSetUp) {
  Save::SetGem(0);
  Save::SetEnergy(0);
  Save::SetTimeEnergy(Ago(0));
  OpenSetUp(12);
  for (const auto& [offer, price] : {std::pair("nest2", "btnUnlock"), {"boosterHP", "btnBuyOne"}, {"btnPlay", "10"}}) {
    SCOPED_TRACE(offer);
    game->Tap(offer);
    game->Tap(price);
    // The pairs hold plain character pointers, so the view is needed to compare the text and not
    // the addresses.
    if (std::string_view(offer) == "boosterHP") {
      game->Wait(0.5f);
      ASSERT_TRUE(game->IsOpen("PopupNotEnoughResource")) << "the shop opens only once the player knows why";
      game->Tap("PopupNotEnoughResource/btnBuy");
    }
    game->UntilScreen("UIShopIapNew", 2);
    game->Back();
    // The energy shortage goes through a popup that stays open beneath the shop and needs a back
    // press of its own.
    if (game->IsOpen("PopupShopEnergy")) game->Back();
    EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UISelectModeLevelMap"));
    EXPECT_TRUE(Offers("btnPlay"));
  }
}

TEST_F(CampaignJourney, AVideoGivesABoosterForOneBattleAndThenRests) {
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the restart reads it.
  std::ofstream(config.dataDir / "remote-config.json") << R"({"timeresetvideo_playwithitem": 40})";
  Restart("2026-03-04 10:00:00");
  const int energy = Energy();
  OpenSetUp(1);
  WatchVideo("btnPlayWithItem");
  game->Back();
  EXPECT_EQ(Energy(), energy - Tables().dataGameConfig.energyEasy);
  EXPECT_FALSE(Offers("btnGem"));
  game->Tap("btnStart");
  game->UntilScene(2);
  EXPECT_GE(RunningProfile().typeAdvancedTech_Video, 0);

  // Entering the lobby again clears the video's booster, and -1 means that none is held.
  OpenSetUp(1);
  EXPECT_EQ(RunningProfile().typeAdvancedTech_Video, -1);
  EXPECT_FALSE(Offers("btnPlayWithItem"));
  game->Wait(40);
  EXPECT_TRUE(Offers("btnPlayWithItem"));
}

TEST_F(CampaignJourney, MidnightClearsTheDaysBossWins) {
  // Eight seconds are left before midnight, and the login a minute earlier makes the win belong to
  // the same day. The waits of 0.5 and 9 seconds end at least 1.5 seconds into the new day, so the
  // countdown reads 23:59:58 or a little less, which the cut-off text below allows for.
  Restart("2026-03-04 23:59:52");
  Save::SetTimeLoginModeBoss(Ago(60));
  Save::SetSuccessLevelBossMode(1, Easy, true);
  OpenMapAt(1);
  game->Tap("bossMode");
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("2/3"));
  game->Wait(9);
  EXPECT_FALSE(game->Shows("2/3"));
  EXPECT_TRUE(game->Shows("23:59:5"));
}

}  // namespace
}  // namespace pyre
