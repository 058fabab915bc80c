/*
 * Plays through the screens around a battle: pause, revive offer, defeat, victory, deals, chests
 * and the HUD itself. The fixture brings a battle to one of these screens by changing the battle
 * data, killing the dragon or ending the game, and the tests then tap buttons and compare
 * balances, counters and visible nodes. Ads, shop and gift popups are replaced through hooks that
 * record calls or hold them back. Some tests restart the game between passes while the save stays,
 * so a later pass sees what an earlier one stored.
 */
#include <fstream>
#include <set>

#include "battle/hud/SelectSkillDragonEndlessMode.h"
#include "battle/hud/SkillButtons.h"
#include "battle/hud/UiIngameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/screens/BattleUiHooks.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "online/ads/AdClient.h"
#include "player/ShipController.h"
#include "player/ShipData.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

class BattleScreensJourney : public BattleTest {
 protected:
  static constexpr int kLevel = 2;

  /// A battle in which the player has one dragon and that many gems.
  void Start(int gems = 0, int level = kLevel) {
    StartSandbox(level);
    // Emptying the slot leaves no backup dragon, so a death leads straight to the revive offer.
    Player().SetDataShipEquipOnSlot(1, -1);
    // Adding the difference sets the balance exactly: with 30 gems held and 10 asked for, it adds
    // -20.
    Player().AddGem(gems - Player().GetGem(), "test");
  }

  static Profile& Player() { return RunningProfile(); }

  void Die() {
    // After a revive the dragon is shielded for a while, so a second death has to wait until that
    // is over.
    game->Until([] { return !Battle().shipController->shipData->IsUsingShield(); }, "the revive shield to drop");
    KillDragon();
    game->UntilScreen("UiResqawn");
  }

  void Win(int coins) {
    Battle().data.numberCoinCollect = coins;
    // A full share meets the level's target, so EndGame leads to a victory and not to a defeat.
    Battle().data.percentCompleted = 100;
    Battle().EndGame();
    game->UntilScreen("UiVictory");
  }

  void Lose(int coins) {
    Battle().data.numberCoinCollect = coins;
    Die();
    // Closing the offer declines the revive, and only then does the defeat screen come up.
    game->Tap("btnClose");
    game->UntilScreen("UiLose");
  }

  void WatchVideo() {
    game->Tap("btnVideo");
    // The wait covers the video's length; the reward can be collected once it has finished.
    game->Wait(12);
    game->Tap("btnCollect");
  }

  static bool IsUsable(const char* name) { return Battle().Hud().GetNode()->Find(name)->Get<Button>()->IsUsable(); }
};

TEST_F(BattleScreensJourney, PauseHoldsTheBattleAndResumesThroughTheCountdown) {
  Start();
  // The cooldown starts here, once, and has to survive both rounds of pausing below.
  game->Tap("dragon0");
  for (const bool byBackKey : {false, true}) {
    game->Tap("btnPause");
    game->UntilScreen("UiPause");
    const double pausedAt = Time::Now();
    game->Tap("btnExit");
    // Leaving is asked for and then cancelled, which must bring back the pause screen so that
    // resuming still works.
    game->Tap("Cancel");
    byBackKey ? game->Back() : game->Tap("btnResume");
    const Text& digit = *Battle().Hud().GetNode()->Find("resumeDigit")->Get<Text>();
    for (const char* expected : {"3", "2", "1"}) {
      game->Until([&] { return digit.GetText() == expected; }, expected, 1.1f);
    }
    // The three digits run down while game time stands still, so the battle has not moved on by
    // the time play returns.
    EXPECT_EQ(Time::Now(), pausedAt);
    UntilState(GameState::InGame, 1.1f);
  }

  // The cooldown has outlasted the HUD's being hidden.
  const float cooldown = Battle().shipController->TimeCountDownSkill;
  game->Until([] { return IsUsable("dragon0"); }, "the skill to come back", cooldown);
}

TEST_F(BattleScreensJourney, QuittingKeepsTheFeathersButNotTheCoins) {
  Start();
  // Feathers are banked on quitting, 10 + 3 = 13, while the 50 coins collected are dropped.
  PlayerDataManager::SetNumberFeather(10);
  const int coins = Player().GetCoin();
  Battle().data.numberCoinCollect = 50;
  Battle().data.NumberFeather = 3;
  game->Back();
  game->Tap("btnExit");
  game->Tap("uiExitMission/btnExit");
  game->UntilScene(LoadingScene::kLoading);

  // The pause had stopped time; it must run normally again, or the next scene would stand still.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(PlayerDataManager::GetNumberFeather(), 13);
  EXPECT_EQ(Player().GetCoin(), coins);
}

TEST_F(BattleScreensJourney, TheSkillIsBackASecondBeforeItsCooldown) {
  Start();
  game->Tap("dragon0");
  // The button is checked 1.3 seconds before the cooldown ends, when it is still off, and again
  // 0.9 seconds before, when it is on.
  game->Wait(Battle().shipController->TimeCountDownSkill - 1.3f);
  EXPECT_FALSE(IsUsable("dragon0"));
  game->Wait(0.4f);
  EXPECT_TRUE(IsUsable("dragon0"));
}

TEST_F(BattleScreensJourney, ASkillThatIsBackAsTheDragonFliesOffCannotBeCast) {
  Start();
  Battle().data.percentCompleted = 100;
  Battle().EndGame();
  UntilState(GameState::GameOver);
  Battle().Hud().ActiveBtnSKill(true, 0);
  // The handler is called directly, as a tap would need a button that can be reached at this
  // point. The refusal must come from the battle being over and not from the button's look.
  Battle().Hud().GetTransformSkillShip(0)->Get<ElementBtnSkillDragon>()->OnClickBtnSkill();
  EXPECT_FALSE(Battle().shipController->isUsingSkill);
}

TEST_F(BattleScreensJourney, RevivesCostAVideoOrRisingGemsUntilThePlayerCannotPay) {
  const std::vector<int>& prices = Tables().playerData.listDiamondBackup;
  // Enough gems for one paid revive and one too few for the next. The video counts as the first
  // revive, so the paid one costs prices[1] and leaves prices[2] - 1.
  Start(prices[1] + prices[2] - 1);
  Die();
  WatchVideo();
  UntilState(GameState::InGame, 2);

  Die();
  EXPECT_FALSE(game->Shows("Free"));
  game->Tap("btnDiamond");
  UntilState(GameState::InGame, 2);
  EXPECT_EQ(Player().GetGem(), prices[2] - 1);
  EXPECT_EQ(Battle().shipController->Hp, Battle().shipController->HpMax);
  EXPECT_TRUE(IsUsable("dragon0"));

  Die();
  game->Wait(1);
  EXPECT_TRUE(game->Shows("Not enough gems"));
  EXPECT_FALSE(IsUsable("btnDiamond"));
  // The offer runs out by itself when the player neither pays nor closes it; two extra seconds
  // allow for the change of screen.
  game->UntilScreen("UiLose", Tables().playerData.timeCountDownBackup + 2);
}

/// An ad network whose video leaves the game running, and ends when the test says so.
struct SlowAds : AdClient {
  // Reports the video as opened and nothing more, so the caller stays in its waiting state until
  // Finish.
  void Show(AdId kind, std::string_view) override { events(kind, AdEvent::Opened); }
  void Finish() {
    // The reward comes before the closing, so the listener knows about it when the video ends.
    for (const AdEvent event : {AdEvent::Rewarded, AdEvent::Closed}) events(AdId::RewardedVideo, event);
  }
};

TEST_F(BattleScreensJourney, TheOfferWaitsForAVideoButOnceDeclinedIgnoresItsReward) {
  InstallHooks<AdClient>(std::make_unique<SlowAds>());
  Start();
  Die();
  game->Tap("btnVideo");
  // The offer's countdown must not run out while the video is open, however long that takes.
  game->Wait(30);
  ASSERT_TRUE(game->IsOpen("UiResqawn"));

  game->Tap("btnClose");
  static_cast<SlowAds&>(Hooks<AdClient>()).Finish();
  game->UntilScreen("UiLose");
  // The reward arrives after the offer was declined, so it must neither revive the dragon nor
  // count as a revive.
  EXPECT_EQ(Battle().data.NumberResqawn, 0);
}

TEST_F(BattleScreensJourney, ADefeatPaysItsCoinsOnce) {
  Start();
  const int coins = Player().GetCoin();
  Lose(40);
  game->Wait(15);
  // Staying on the screen for 15 seconds must not pay the 40 coins a second time.
  EXPECT_EQ(Player().GetCoin(), coins + 40);

  WatchVideo();
  game->Wait(1);
  EXPECT_TRUE(game->Shows("160"));
  EXPECT_FALSE(IsUsable("UiLose/btnVideo"));
  game->Tap("btnNext");
  game->UntilScene(LoadingScene::kLoading);
  // The video raises the total to 160, four times the 40 collected. As 40 were paid already, it
  // adds 120 and not 160.
  EXPECT_EQ(Player().GetCoin(), coins + 160);
  EXPECT_FALSE(PlayerDataManager::GetSuccessLevel(kLevel, TypeModeLevel::Easy));
}

TEST_F(BattleScreensJourney, AVictoryPaysItsRewardsTheFirstTimeOnly) {
  constexpr int kRatedLevel = 5;
  // The reward table counts levels from 0, so level 5 is read at index 4.
  const GiftList rewards = Tables().DataRewardCampaign.GetRewardCampain(kRatedLevel - 1, TypeModeLevel::Easy).dictGifts;
  for (const bool isFirst : {true, false}) {
    Start(0, kRatedLevel);
    const int coins = Player().GetCoin();
    Win(25);
    game->Wait(10);
    EXPECT_EQ(game->Shows("already won"), !isFirst);
    EXPECT_EQ(Player().IsShowRate, isFirst);
    game->Tap("btnNext");
    game->UntilScene(LoadingScene::kLoading);

    // The 25 collected coins are paid on both wins, while the table's coins and gems come with the
    // first one alone. The balance is read again in each pass, so the sums don't pile up.
    EXPECT_EQ(Player().GetCoin(), coins + 25 + (isFirst ? AmountOf(rewards, TypeGift::Coin) : 0));
    EXPECT_EQ(Player().GetGem(), isFirst ? AmountOf(rewards, TypeGift::Gem) : 0);
    EXPECT_EQ(PlayerDataManager::GetLevelReached(), kRatedLevel + 1);
    EXPECT_EQ(GameManager::Instance()->currentScreenLobby, TypeScreenLooby::SELECT_LEVEL);
    Restart();
  }
}

/// Notes the deal buttons that are shown and pressed.
struct DealLog : BattleShopHooks {
  // The text belongs to the caller and must outlive the hooks, as the returned actions write to it
  // as well.
  explicit DealLog(std::string& notes) : log(notes) {}
  Action ActiveBtnLimitedDeal(Node*, TypePackLimitedDeal, IdPack, int) override { return Note("limited"); }
  Action ActiveBtnEventDeal(Node*, TypePackEventDeal, IdPack) override { return Note("event"); }
  // Writes the deal's name when its button is set up, and "press-" with the name when the returned
  // action runs, so the log tells showing from opening.
  Action Note(const std::string& deal) {
    log += deal + " ";
    return [this, deal] { log += "press-" + deal; };
  }
  std::string& log;
};

TEST_F(BattleScreensJourney, EveryThirdResultOffersADealWhateverTheRemoteTextIs) {
  struct Case {
    const char* remote;
    int counter;
    const char* deals;
    int counterAfter;
  };
  // The counter picks an entry of the list and starts over at its end. With [0,0,1] and 3, the
  // first entry, 0, is used: nothing opens and the counter becomes 1. With [1] and 0 a deal opens
  // at once. An empty list or broken text falls back to every third result, so 2 opens a deal and
  // becomes 3.
  const Case cases[] = {{R"({"config":[0,0,1]})", 3, "event limited ", 1},
                        {R"({"config":[1]})", 0, "event limited press-event", 1},
                        {R"({"config":[]})", 2, "event limited press-event", 3},
                        {"{broken", 2, "event limited press-event", 3}};
  for (const auto& [remote, counter, deals, counterAfter] : cases) {
    SCOPED_TRACE(remote);
    std::string log;
    Start();
    InstallHooks<BattleShopHooks>(std::make_unique<DealLog>(log));
    std::ofstream(config.dataDir / "remote-config.json") << Json().Set("popup_sale_defeat_config", remote).Dump();
    ZentorRemoteConfig::RemoteConfigServiceInit(true);
    ZentorRemoteConfig::FetchDataNow();
    // Both packs must exist in the profile, or there would be no deal to show.
    Player().InfoSpecialDealPack.emplace();
    Player().InfoEventDealPack.emplace();
    PlayerDataManager::SetNumberLoseCampaign(counter);
    Lose(0);
    EXPECT_EQ(log, "event limited ") << "the defeat is seen first";
    game->Wait(2);

    EXPECT_EQ(log, deals);
    EXPECT_EQ(PlayerDataManager::GetNumberLoseCampaign(), counterAfter);
    EXPECT_FALSE(IsUsable("UiLose/btnVideo")) << "there are no coins to multiply";
    EXPECT_FALSE(game->Shows("+0"));
    Restart();
  }
}

/// Keeps the list that the reward popup is given.
struct GiftLog : BattleGiftHooks {
  explicit GiftLog(GiftList& shown) : gifts(shown) {}
  // Copies the list into the caller's variable, so the test can read it without a popup on screen.
  void InitGift(UICanvas&, const GiftList& listed, int, const std::string&) override { gifts = listed; }
  GiftList& gifts;
};

TEST_F(BattleScreensJourney, AVictoryOnItsTurnOffersTheEventDeal) {
  Start();
  Player().InfoSpecialDealPack.emplace();
  Player().InfoEventDealPack.emplace().IdPack = IdPack::ROYAL_GOLD_PACK_X2;
  // A victory moves the same counter as a defeat, and with two results behind it this one is due
  // to open a deal.
  PlayerDataManager::SetNumberLoseCampaign(2);
  Win(0);
  game->UntilScreen("PopupRoyalGoldPack");
  game->Wait(1);
  // Going back closes the popup alone; the victory screen stays, and the deal must not open again.
  game->Back();
  game->Wait(1);
  EXPECT_TRUE(game->IsOpen("UiVictory"));
  EXPECT_FALSE(game->IsOpen("PopupRoyalGoldPack"));
}

TEST_F(BattleScreensJourney, ChestsOpenIntoOneListOfRealGifts) {
  GiftList gifts;
  Start();
  InstallHooks<BattleGiftHooks>(std::make_unique<GiftLog>(gifts));
  UiIngameController& hub = *Battle().uiIngame;
  // No chests and a pack without gifts must leave the screen empty instead of opening a popup with
  // nothing in it.
  hub.OpenRewardsChest(0, 0, 0, 0);
  hub.OpenPopupPack(IdPack::FEATHER_1, {});
  game->Wait(0.5f);
  EXPECT_THAT(game->OpenScreens(), testing::IsEmpty());

  hub.OpenRewardsChest(2, 0, 0, 1);
  game->Wait(0.5f);
  // Adds up what one special chest and two rune stone chests hold of a type, which matches the 2
  // and the 1 passed above.
  const auto held = [&chests = Tables().shopChests](TypeGift type) {
    return AmountOf(chests.listGiftSpecialChest, type) + 2 * AmountOf(chests.listGiftRSChest, type);
  };
  EXPECT_EQ(AmountOf(gifts, TypeGift::Coin), held(TypeGift::Coin));
  GiftList stones = gifts;
  std::erase_if(stones, [](const DataElementGift& gift) {
    // Gifts that are no fragments get an empty UnitId. Its kind must differ from RUNSTONE, or
    // coins would be kept among the stones.
    return FragmentOwnerOf(gift.type).value_or(UnitId()).kind != TAB_DRAGON::RUNSTONE;
  });
  ASSERT_EQ(stones.size(), 2);
  EXPECT_NE(stones[0].type, stones[1].type);
  // The random fragments are split evenly over two different stones: 20 in all would give 10 of
  // each.
  EXPECT_EQ(stones[0].amount, held(TypeGift::Fragment_RS_Random) / 2);
}

TEST_F(BattleScreensJourney, EachModeShowsItsOwnPartsOfTheHud) {
  const std::pair<GameMode, const char*> layouts[] = {
      {GameMode::CAMPAIGN, "gGroupHp gCoin gTarget gGroupItem btnPause booster0 "},
      {GameMode::ENDLESS, "gGroupHp gCoin gGroupItem btnPause booster0 infoEndlessIngame "},
      {GameMode::BOSS_MODE, "gGroupHp gCoin gGroupItem btnPause booster0 "},
      {GameMode::WORLD_SCORE, "btnPause booster0 "},
      {GameMode::PVP, "gGroupItem uiPvpIngame1vs1 "}};
  Start();
  Player().SetSelectedAdvancedTech(TypeAdvancedTech::ATK, true);
  for (const auto& [mode, expected] : layouts) {
    Player().CurrentGameMode = mode;
    // Init runs again on the same HUD for each mode, so it has to hide what the previous mode
    // showed as well as show its own parts.
    Battle().uiIngame->Init();
    std::string shown;
    // The expected texts must follow the order of this list and end in a space, because that is
    // how the shown names are joined.
    for (const std::string part : {"gGroupHp", "gCoin", "gTarget", "gGroupItem", "btnPause", "booster0", "booster1",
                                   "infoEndlessIngame", "uiPvpIngame1vs1"}) {
      if (Battle().Hud().GetNode()->Find(part)->IsActive()) shown += part + " ";
    }
    EXPECT_EQ(shown, expected) << NameOf(mode);
  }
}

TEST_F(BattleScreensJourney, TheEndlessChoiceOffersThreeOtherSkills) {
  Start();
  for (int round = 0; round < 10; ++round) {
    Battle().Hud().ActiveUiSelectSkillDragonEndless(true);
    const auto cells = FindAllInScene<ElementSkillDragonEndless>();
    // Starts with the skill already active: four entries after adding three cells prove that the
    // offers differ from it and from each other.
    std::set<int> skills{PlayerDataManager::GetIdSkillActiveDragonEndlessMode()};
    for (const auto* cell : cells) skills.insert(ToInt(cell->Type()));
    EXPECT_EQ(skills.size(), 4);

    game->Tap("choice1");
    EXPECT_EQ(PlayerDataManager::GetIdSkillActiveDragonEndlessMode(), ToInt(cells.at(1)->Type()));
    EXPECT_EQ(FindInScene<ElementSkillDragonEndless>(), nullptr);
  }
}

TEST_F(BattleScreensJourney, TheCameraShakesAndSettles) {
  Start();
  // The offset must be visible three frames after the event and have died away a second later.
  EventManager::Instance().Raise(EventShakingCamera());
  game->RunFrames(3);
  EXPECT_GT(Length(Service<Camera>().shakeOffset), 0.02f);
  game->Wait(1);
  EXPECT_LT(Length(Service<Camera>().shakeOffset), 0.001f);
}

}  // namespace
}  // namespace pyre
