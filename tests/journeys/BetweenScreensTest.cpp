/*
 * Plays through the lobby by tapping named controls, and checks that each detour, to the shop, the
 * map, the quests or the event, ends where the player should come out. The tests first write a
 * shortage or a nearly reached goal to the save, then follow the road that this opens and compare
 * the save with what was paid or given. Balances are read just before the step under test, since
 * earlier purchases and rewards change them too. A second fixture wins real battles to see when
 * the story is told.
 */
#include "engine/data/Localization.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/SavedKey.h"
#include "foundation/save/StoredChests.h"
#include "foundation/screens/LoadingScene.h"
#include "lobby/collection/UISelectDragon.h"
#include "shop/ShopTest.h"
#include "shop/currency/ShopPrompts.h"
#include "shop/deals/DailyDeals.h"
#include "support/BattleTest.h"

// The roads that lead from one area of the lobby into another, and back.
namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BetweenScreensJourney : public ShopTest {
 protected:
  /// As `Offers`, after a page has turned or the shop has scrolled.
  bool Reaches(std::string_view control) {
    game->Wait(1);
    return Offers(control);
  }

  // Stores the quest as the only one, which puts it in row `quest0`, and dates the last reset to
  // now, so that the list counts as fresh when the screen opens.
  void OpenQuestsWith(int id) {
    Save::SetDataIdCurrentQuest(JsonHelper::ToJson(std::vector{id}));
    Save::SetTimeResetQuest(Ago(0));
    game->Tap("btnQuest");
    game->UntilScreen("QuestController", 2);
  }

  void OpenEvent() {
    game->Tap("tabEvent");
    game->Tap("btnEnter");
    game->UntilScreen("UIPopupEventLoop", 2);
  }

  // The star is stored before the lobby is entered, as the soul counts from three stars.
  void OpenSoul() {
    Save::SetStarDragon(0, 3);
    EnterLobby();
    game->Tap("tabCollection");
    game->Tap("btnDragonSoul");
    game->UntilScreen("UIDragonSoul", 2);
  }

  /// Closes the reward that lists chests, and expects their contents to follow it.
  void CollectRewardAndChests() {
    CollectReward();
    // Read between the two rewards, so that coins in the first cannot pass for the contents of the
    // chests.
    const int coins = Save::GetCoin();
    CollectReward();
    EXPECT_GT(Save::GetCoin(), coins);
    EXPECT_FALSE(StoredChests::Take().Any());
  }
};

TEST_F(BetweenScreensJourney, TheBackKeyClosesTheMorningsPopupsFromTheFront) {
  Save::SetTimeLogin7DayReward("");
  EnterLobby(/*mayAnnounceEvent=*/true);
  ASSERT_TRUE(Offers("day0"));
  game->Back();
  EXPECT_TRUE(Offers("btnJoin"));
  game->Back();
  EXPECT_THAT(game->OpenScreens(), IsEmpty());
}

TEST_F(BetweenScreensJourney, EveryQuestsGoButtonLeadsToWhereItIsDone) {
  const std::map<TypeLinkQuest, TAB_DRAGON> collectionTabs{{TypeLinkQuest::UpgradeDragon, TAB_DRAGON::DRAGON},
                                                           {TypeLinkQuest::UpgradePet, TAB_DRAGON::PET},
                                                           {TypeLinkQuest::UpgradeRS, TAB_DRAGON::RUNSTONE}};
  EnterLobby();
  // A quest whose link is neither handled below nor listed in `collectionTabs` makes `at` throw,
  // so a new kind of link cannot slip through unnoticed.
  for (const int id : Profile::ArrIdQuests) {
    SCOPED_TRACE(NameOf(static_cast<TypeQuest>(id)));
    OpenQuestsWith(id);
    game->Tap("quest0/btnGo");
    const TypeLinkQuest link = Tables().dataQuests.listDataQuests.at(id).typeLink;
    if (link == TypeLinkQuest::SelectLevel) {
      EXPECT_TRUE(Reaches("level11"));
    } else if (link == TypeLinkQuest::Go_Shop_Video) {
      EXPECT_TRUE(Reaches("videoFragment/gVideo_On"));
    } else {
      EXPECT_TRUE(Reaches("card0"));
      EXPECT_EQ(Lobby().uiSelectDragon->tab, collectionTabs.at(link));
    }
    game->Back();
    // An assertion, because the next round starts by tapping this button.
    ASSERT_TRUE(Reaches("btnQuest"));
  }
}

TEST_F(BetweenScreensJourney, AClaimedQuestPaysFeathersAndOnlyGemsCutTheWaitShort) {
  const int id = ToInt(TypeQuest::Play_Dragon);
  EnterLobby();
  OpenQuestsWith(id);
  CompleteQuest(id);
  game->Tap("quest0/btnClaim");
  EXPECT_EQ(Save::GetNumberFeather(), Tables().eventLoopConfig.numberFeatherDailyQuest);

  ComeBackAt("2026-03-03 23:59:50");
  Save::SetGem(0);
  game->Tap("btnQuest");
  // Twelve seconds from ten before midnight carry the open screen into the new day.
  game->Wait(12);
  EXPECT_THAT(QuestsInPlay(), IsEmpty()) << "yesterday's midnight brings nothing";

  game->Tap("btnNextQuest");
  ASSERT_TRUE(Reaches("gems0/btnBuy"));
  game->Tap("gems0/btnBuy");
  game->Back();
  // Read after the purchase, so that the difference is the price of the next quest alone.
  const int gems = Save::GetGem();
  game->Tap("btnNextQuest");
  EXPECT_EQ(QuestsInPlay().size(), 1);
  EXPECT_EQ(Save::GetGem(), gems - Tables().dataQuests.gemNextQuest);
}

TEST_F(BetweenScreensJourney, TheEventsRowsLeadToTheMapAndTheQuests) {
  EnterLobby();
  const struct {
    const char* row;
    const char* there;
    const char* afterwards;
  } roads[] = {{"campaign/btnGo", "level11", "btnPlay"}, {"quests/btnGo", "btnChest", "btnEnter"}};
  for (const auto& [row, there, afterwards] : roads) {
    // Going back from the map ends at `btnPlay` and not in the event, so each round opens the
    // event anew from its tab.
    OpenEvent();
    game->Tap(row);
    EXPECT_TRUE(Reaches(there));
    game->Back();
    EXPECT_TRUE(Reaches(afterwards));
  }
}

TEST_F(BetweenScreensJourney, AChestBoughtFromTheEventReachesItsMilestoneOnTheWayBack) {
  Save::SetGem(0);
  EnterLobby();
  // One feather short, so that the milestone can only be reached by what the chest brings.
  Save::SetNumberFeather(FeatherEvent().Milestones().front().rate - 1);
  OpenEvent();
  game->Tap("chests/btnGo");
  ASSERT_TRUE(Reaches("price0"));
  game->Tap("price0");
  game->Tap("frame/btnBuy");
  ASSERT_TRUE(Reaches("gems2/btnBuy"));
  game->Tap("gems2/btnBuy");
  // A single step back from the gems leads to the event again, where its chest row is tapped a
  // second time.
  game->Back();

  game->Tap("chests/btnGo");
  game->Wait(1.2f);
  game->Tap("price0");
  game->Tap("frame/btnBuy");
  CollectReward();
  game->Back();
  game->Tap("gBottom/btnBack");
  CollectReward();
  EXPECT_TRUE(Save::IsReceiveRewardEventLoop(0));
  EXPECT_THAT(game->OpenScreens(), ElementsAre("UIPopupEventLoop"));

  game->Tap("chests/btnGo");
  // Moves the clock to the event's end while the shop still covers it.
  Clock::Advance(FeatherEvent().GetRemainTime());
  game->Wait(1);
  game->Back();
  EXPECT_TRUE(Reaches("tabHome")) << "an event that ended under the shop does not come back";
}

TEST_F(BetweenScreensJourney, VipAndMilestoneChestsOpenAfterTheirRewardOrAfterQuitting) {
  const auto& levels = Tables().configDataVip.PointVip;
  Save::SetVipPoint(levels.back().pointVip);
  Save::SetNumberFeather(4200);
  EnterLobby();
  OpenEvent();
  CollectRewardAndChests();
  game->Back();

  game->Tap("tabHome");
  game->Tap("btnVip");
  game->Tap("gClaimGiftOn");
  CollectRewardAndChests();
  game->Tap("btnPrevious");
  game->Tap("gClaimGiftOn");
  // The second gift's reward is still uncollected here. Leaving now must not lose its chests: the
  // first return pays them, and the one an hour later finds nothing more to pay.
  const int coins = Save::GetCoin();

  ComeBackAt("2026-03-04 11:00:00");
  CollectReward();
  EXPECT_GT(Save::GetCoin(), coins);
  ComeBackAt("2026-03-04 12:00:00");
  EXPECT_THAT(game->OpenScreens(), IsEmpty());
}

TEST_F(BetweenScreensJourney, TheVipPageShowsThePointsOfAPackTakenFromIt) {
  Save::SetVipPoint(Tables().configDataVip.PointVip[8].pointVip);
  EnterLobby();
  game->Tap("btnVip");
  game->Wait(1);
  game->Tap("btnAdd");
  ASSERT_TRUE(Reaches("gems0/btnBuy"));
  game->Tap("gems0/btnBuy");
  game->Back();
  game->Wait(0.5f);
  // The points are read after the purchase, and the slash ties the number to the page's progress
  // text rather than to the same digits elsewhere.
  EXPECT_TRUE(game->Shows(ShownNumber(Save::GetVipPoint()) + "/"));
}

TEST_F(BetweenScreensJourney, TheSoulScreensShortagesOpenTheShopAndComeBack) {
  Save::SetCoin(0);
  Save::SetGem(50);
  // One stone pays for the first upgrade, so the second runs short of stones instead of coins.
  Save::SetSoulStone(1);
  OpenSoul();
  game->Tap("row0/btnUpgrade");
  ASSERT_TRUE(Reaches("coins0/btnBuy"));
  game->Tap("coins0/btnBuy");
  game->Tap("gBottom/btnBack");
  game->Tap("row0/btnUpgrade");
  EXPECT_EQ(Save::GetLevelDragonSoul(0, TypeVy::VY_POWER), 1);

  game->Tap("row0/btnUpgrade");
  game->Tap("gemShop/btnBuy");
  ASSERT_TRUE(Reaches("gems5/btnBuy"));
  game->Tap("gems5/btnBuy");
  game->Back();
  game->Tap("gemShop/btnBuy");
  // Exactly 500, as the stone held at the start went into the first upgrade: 1 - 1 + 500.
  EXPECT_EQ(Save::GetSoulStone(), 500);
  game->Back();
  game->Back();
  EXPECT_TRUE(Reaches("btnDragonSoul"));
}

TEST_F(BetweenScreensJourney, TheGiftBoxGoesFromHomeToTheMapAndAfterAnHourOnToTheResults) {
  EnterLobby();
  const int gems = Save::GetGem();
  WatchVideo("travelling");
  CollectReward();
  EXPECT_EQ(Save::GetGem(), gems + 10);
  EXPECT_FALSE(Offers("travelling"));

  Restart("2026-03-04 10:59:50");
  EnterLobby();
  game->Tap("btnPlay");
  EXPECT_TRUE(Offers("travelling"));
  // The restart left ten seconds of the hour, so this wait runs past its end with the map open,
  // and the box has to vanish from a screen already showing.
  game->Wait(20);
  EXPECT_FALSE(Offers("travelling"));
  EXPECT_EQ(SavedKeyCatalog::Read("ID_GIFTBOX"), "2");
}

TEST_F(BetweenScreensJourney, TheScreensThatNoButtonOpensYetWorkToo) {
  EnterLobby();
  game->Open("rewards/giftBox/worldScore");
  WatchVideo("worldScore");
  CollectReward();
  EXPECT_FALSE(Offers("worldScore"));

  // Just enough gems for one chest, so the purchase goes through without a detour to the gems.
  Save::SetGem(Tables().shopChests.PriceOf(TypeChest::SPECIAL_CHEST));
  game->Open("00 UI/01 Lobby/UIShopIAP");
  game->Tap("UIShopIAP/price3");
  CollectReward();
  game->Back();

  Lobby().OpenPopupPack(IdPack::SUPPLY_PACK_X2_COIN, {}, /*isShowStart=*/true);
  game->Tap("btnGoShop");
  game->Wait(1);
  EXPECT_EQ(Lobby().tabViewController->currentIndexChooser, TabViewController::kShop);
  EXPECT_THAT(game->OpenScreens(), IsEmpty());
}

TEST_F(BetweenScreensJourney, TheConfirmationsSellWhatTheyShowOrLeadToTheShop) {
  Save::SetGem(50);
  Save::SetCoin(0);
  EnterLobby();
  Lobby().OpenPopupConfirmBuyCoin({.ID = 2, .AmountCoin = 3000, .PriceGem = 50});
  game->Tap("frame/btnBuy");
  // The first tap spent all 50 gems on 3000 coins. The confirmation stays open, and a second tap
  // finds no gems left, so it leads to the shop and adds no coins.
  game->Tap("frame/btnBuy");
  EXPECT_TRUE(Reaches("gems0/btnBuy"));
  EXPECT_EQ(Save::GetCoin(), 3000);

  // The last cell belongs to `Item_Last`, whose saved deal is checked below. Its price of 3000
  // takes exactly the coins bought above.
  auto* cell = Shop().GetNode()->GetAllInChildren<ElementShopDailySpecialDeal>().back();
  Lobby().OpenPopupConfirmDailySpecialDeal(cell, {{TypeGift::Fragment_Pet02, 6}}, 3000);
  game->Tap("frame/btnBuy");
  CollectReward();
  EXPECT_EQ(Save::GetCoin(), 0);
  EXPECT_EQ(Save::GetFragmentPet(ToInt(TypePet::Pet02)), 6);
  EXPECT_TRUE(DataElementDailySpecailDeal::Load(TypeItemSpecialDeal::Item_Last).value().IsClaimed);
}

class StoryAfterBattleJourney : public BattleTest {
 protected:
  // Sets the share destroyed to 100 before ending the battle, so that it counts as a victory
  // whatever the dragon has shot down.
  void WinAndGoOn() {
    Battle().data.percentCompleted = 100;
    Battle().EndGame();
    game->UntilScreen("UiVictory");
    game->Wait(10);
    game->Tap("btnNext");
  }
};

TEST_F(StoryAfterBattleJourney, SwitchedOnItIsToldOnceAfterANewPlayersFirstVictory) {
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the restart reads it.
  std::ofstream(config.dataDir / "remote-config.json") << R"({"on_off_intro_config": true})";
  Restart();
  // `Existing` is asked first, as there may be no battle to look into while the game is still
  // loading.
  game->Until([] { return GameController::Existing() && Battle().isActionIngame; }, "the first battle");
  game->Tap(Vec2(360, 300));
  game->Wait(1);
  WinAndGoOn();
  game->UntilScene(LoadingScene::kIntro, 10);
  game->Wait(2);
  game->Tap("btnSkip");
  game->UntilScene(LoadingScene::kLobby, 10);
  game->Tap("gBtnBack");
  EXPECT_TRUE(PlayerDataManager::GetStateTutorial(StepTut::Go_Lobby_1)) << "the tutorial goes on after it";

  StartSandbox(1);
  WinAndGoOn();
  // After the second victory the lobby follows directly. Were the story told again, nobody would
  // skip it here and the wait would have to outlast it.
  game->UntilScene(LoadingScene::kLobby, 10);
}

}  // namespace
}  // namespace pyre
