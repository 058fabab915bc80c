/*
 * Exercises the lobby around its home page: moving between tabs, opening and closing screens, what
 * entering the lobby settles, and the greetings that open by themselves. Much of this happens on
 * entry, so tests write the save or the manager's fields first and call EnterLobby after that.
 * Entering twice within one test tells what is done once a run from what is done at each visit.
 * The list of open screens is the main evidence, and an empty list means that the player is back
 * on a plain page.
 */
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/DialogBehaviour.h"
#include "lobby/LobbyTest.h"
#include "lobby/TabViewController.h"
#include "lobby/home/UIMainLobby.h"

namespace pyre {
namespace {

class LobbyJourney : public LobbyTest {
 protected:
  static int Page() { return Lobby().tabViewController->currentIndexChooser; }
  static bool IsOnHome(std::string_view path) { return Lobby().uiMainLobby->GetNode()->Find(path)->IsActive(); }
};

TEST_F(LobbyJourney, TabsSwipesAndTheBackKeyLeadHomeAndOut) {
  EnterLobby();
  game->Tap("tabShop");
  EXPECT_EQ(Page(), TabViewController::kShop);
  // The shop is already on view, so the new offer counts as seen and must not be saved as a
  // notice.
  Lobby().tabViewController->ActiveNotiNewOfferIAP(true);
  EXPECT_FALSE(Save::IsNotiOfferIAP());

  game->Back();
  game->Wait(1);
  EXPECT_EQ(Page(), TabViewController::kHome);
  game->Drag({600, 800}, {100, 800}, 0.2f);
  game->Wait(1);
  EXPECT_EQ(Page(), TabViewController::kVideoShop);

  game->Back();
  // The first press returns to the home page. The second has nowhere left to go and asks about
  // leaving, and a third takes the question away.
  game->Back();
  EXPECT_TRUE(game->IsOpen("DialogBehaviour"));
  game->Back();
  EXPECT_THAT(game->OpenScreens(), testing::IsEmpty());
}

TEST_F(LobbyJourney, EveryHomeButtonOpensAScreenThatTheBackKeyCloses) {
  EnterLobby();
  for (const char* button : {"btnAvatar", "btnDailyGift", "btn7dayLogin", "btnSetting", "btnVip", "btnHonor",
                             "btnQuest", "btnPlay", "slot2", "slot3", "deal-STARTER_PACK", "btnEnergy"}) {
    game->Tap(button);
    game->Wait(0.5f);
    EXPECT_EQ(game->OpenScreens().size(), 1u) << button;
    game->Back();
    game->Wait(0.5f);
    // This one is an assertion because a screen left open would cover the home page and make the
    // remaining buttons fail as well.
    ASSERT_THAT(game->OpenScreens(), testing::IsEmpty()) << button;
  }
}

TEST_F(LobbyJourney, StartRaisesOldStarsOnceAndDropsBoosters) {
  const int dragon = ToInt(TypeDragon::Dragon07);
  Save::SetUnlockDragon(dragon, true);
  Save::SetStarDragon(dragon, 5);
  RunningProfile().SetSelectedAdvancedTech(TypeAdvancedTech::HP, true);
  RunningProfile().typeAdvancedTech_Video = 1;
  EnterLobby();
  // The entry lifts this dragon from 5 stars to 7. Put back to 5, it stays there on the second
  // entry, so the raise happens once.
  EXPECT_EQ(Save::GetStarDragon(dragon), 7);
  EXPECT_FALSE(RunningProfile().GetSelectedAdvancedTech(TypeAdvancedTech::HP));
  EXPECT_EQ(RunningProfile().typeAdvancedTech_Video, -1);

  Save::SetStarDragon(dragon, 5);
  // Coming back from a try-out makes the lobby open on the collection page instead of home.
  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::TRYNOW;
  EnterLobby();
  EXPECT_EQ(Save::GetStarDragon(dragon), 5);
  EXPECT_EQ(Page(), TabViewController::kCollection);
}

TEST_F(LobbyJourney, CloseAllStopsAtAScreenThatStaysOpen) {
  // Ignores the back key, so a loop that pressed it until nothing was open would never end.
  struct Stubborn final : UICanvas {
    void OnBackPressed() override {}
  };
  EnterLobby();
  Node::Create("stubborn")->Add<Stubborn>()->Show(true, true);
  Lobby().OpenPoppCheckUnlock("Locked", "Later", nullptr);
  Lobby().OpenPoppCheckUnlock("Locked", "Later", nullptr);
  game->Wait(0.2f);
  // Two requests for the same popup give one popup, which makes two screens with the stubborn one.
  // The home page is hidden beneath them.
  EXPECT_EQ(game->OpenScreens().size(), 2u);
  EXPECT_FALSE(Lobby().uiMainLobby->IsActive());

  Lobby().CloseAllPopup();
  // The size is asserted because the next line uses the top screen without a check.
  ASSERT_EQ(game->OpenScreens().size(), 1u);
  GameManager::Instance()->TopScreen()->Show(false, true);
  EXPECT_TRUE(Lobby().uiMainLobby->IsActive());
}

TEST_F(LobbyJourney, TheArenaWantsTheBackendAndTheHiddenControlIsNothingToAPlayer) {
  EnterLobby();
  game->Tap("btnPlayWS");
  game->Tap("modes/ws");
  EXPECT_TRUE(game->Shows("Check your connection")) << "no backend: the online modes cannot be entered";
  game->Back();
  game->Back();  // the choice of battle

  // Clicked directly, since it is not a control that a player would find and tap.
  Button& hidden = *Lobby().GetNode()->Find("btnHack")->Get<Button>();
  for (const int taps : {9, 10}) {
    for (int tap = 0; tap < taps; ++tap) hidden.Click();
    game->Wait(2.5f);
    EXPECT_FALSE(game->IsOpen("DialogBehaviour")) << taps << " taps";
    EXPECT_FALSE(game->IsOpen("Hack")) << "the tester's panel is for testers";
  }
}

TEST_F(LobbyJourney, OneLimitedDealShowsAtATimeWithItsDiscount) {
  EnterLobby();
  UIMainLobby& home = *Lobby().uiMainLobby;
  home.ActiveBtnLimitedDeal(TypePackLimitedDeal::Supply_Pack, IdPack::SUPPLY_PACK_X2_COIN, 0, true);
  home.ActiveBtnLimitedDeal(TypePackLimitedDeal::Gold_Pack, IdPack::ROYAL_GOLD_PACK_X4, 1, false);
  // The second deal must replace the first, whichever side of the screen it is on. The label
  // follows the new pack, where four times the goods for the price makes 1 - 1/4, or 75 percent
  // off.
  EXPECT_FALSE(IsOnHome("deal-Supply_Pack"));
  EXPECT_TRUE(IsOnHome("transSaleRight/deal-Gold_Pack"));
  EXPECT_EQ(home.GetNode()->Find("deal-Gold_Pack/txtPercent")->Get<Text>()->GetText(), "-75%");
}

TEST_F(LobbyJourney, PassesPayOnEachOfTheirDaysAndThenEnd) {
  const struct {
    int day;
    bool isShortOwned;
    // The days lie on both sides of each end: the short pass still pays on day 6 and is over on
    // day 7, the long one pays on day 29 and is over on day 30.
    bool isLongOwned;
  } cases[] = {{6, true, true}, {7, false, true}, {29, false, true}, {30, false, false}};
  for (const auto& [day, isShortOwned, isLongOwned] : cases) {
    const std::string bought = Ago(day * TimeSpan::kSecondsPerDay);
    // All the values are written again for each case, so nothing that an earlier case paid or
    // ended is carried over.
    Save::SetPurchaseSuccess7D(true);
    Save::SetTimePurchasePremium7D(bought);
    // The last claim is set to the day of purchase, so a payment is due. The count goes from 1 to
    // 2 even after 29 days, because missed days are not made up.
    Save::SetTimeClaimRewardPremium7D(bought);
    Save::SetCountPremium7D(1);
    Save::SetPurchaseSuccess30D(true);
    Save::SetTimePurchasePremium30D(bought);
    Save::SetTimeClaimRewardPremium30D(bought);
    Save::SetCountPremium30D(1);
    EnterLobby();
    game->Wait(2);
    // Closes whatever greeted the player, since the home page is hidden while a screen is open and
    // the checks below look at it.
    Lobby().CloseAllPopup();
    game->Wait(1);

    SCOPED_TRACE(day);
    EXPECT_EQ(Save::GetPurchaseSuccess7D(), isShortOwned);
    EXPECT_EQ(Save::GetCountPremium7D(), isShortOwned ? 2 : 1);
    EXPECT_EQ(Save::GetPurchaseSuccess30D(), isLongOwned);
    EXPECT_EQ(Save::GetCountPremium30D(), isLongOwned ? 2 : 1);
    EXPECT_EQ(IsOnHome("gPremium30D"), isLongOwned);
    EXPECT_EQ(game->Shows("Max"), isLongOwned);
  }
}

TEST_F(LobbyJourney, TheCalendarsOpenInTurnOnceARun) {
  Save::SetTimeLogin("");
  Save::SetTimeLogin7DayReward("");
  EnterLobby();
  const GameManager& manager = *GameManager::Instance();
  EXPECT_TRUE(manager.isAutoShown7Day);
  // The daily calendar has to wait until the seven-day one is closed.
  EXPECT_FALSE(manager.isAutoShownDaily);
  game->Back();
  game->Wait(0.5f);
  EXPECT_TRUE(manager.isAutoShownDaily);

  Save::SetTimeLogin("");
  Save::SetToday7DayReward(7);
  EnterLobby();
  // Both calendars have opened by themselves in this run, so nothing opens now. The unclaimed
  // daily gift is left to its badge, and the finished seven-day calendar has lost its button.
  EXPECT_THAT(game->OpenScreens(), testing::IsEmpty());
  EXPECT_TRUE(IsOnHome("btnDailyGift/badge"));
  EXPECT_FALSE(IsOnHome("btn7dayLogin"));
}

/// The screens that greet the player one after another, each closed with the back key, and whether two were ever
/// open at once.
struct Greetings {
  std::vector<std::string> screens;
  bool wereStacked = false;
};

TEST_F(LobbyJourney, AWeekendsGreetingsComeOneAtATimeAndNoneIsLost) {
  // This date is a Saturday.
  Restart("2026-03-07 10:00:00");
  Save::SetTimeLogin("");
  Save::SetTimeLogin7DayReward("");
  Save::SetPurchaseSuccess7D(true);
  Save::SetTimePurchasePremium7D(Ago(TimeSpan::kSecondsPerDay));
  Save::SetTimeClaimRewardPremium7D(Ago(TimeSpan::kSecondsPerDay));
  const auto greet = [&] {
    Greetings seen;
    EnterLobby(true);
    // The limit keeps a greeting that came back after each press from holding the test for ever.
    for (int round = 0; round < 12; ++round) {
      game->Wait(1);
      const std::vector<std::string> open = game->OpenScreens();
      // A second without any screen ends the visit, so each greeting must follow the last within
      // that time.
      if (open.empty()) break;
      seen.wereStacked = seen.wereStacked || open.size() > 1;
      seen.screens.push_back(open.back());
      game->Back();
    }
    return seen;
  };

  // The first sale is on the first visit; each of the others waits for a visit of its own.
  const Greetings first = greet();
  // The order matters as much as the contents. The pass was bought a day earlier, and its payment
  // is the gift shown after the calendars.
  EXPECT_THAT(first.screens, testing::ElementsAre("UI7DayLogin", "UIDailyGift", "PopupReceiveGift",
                                                  "UiPopupIntroEventLoop", "PopupSupplyPack"));
  EXPECT_FALSE(first.wereStacked);
  EXPECT_EQ(Save::GetCountPremium7D(), 1);
  for (const char* sale : {"PopupBigSale", "PopupBigSaleHalloween"}) {
    const Greetings later = greet();
    EXPECT_THAT(later.screens, testing::ElementsAre(sale));
    EXPECT_FALSE(later.wereStacked);
  }
  // With each sale shown once, a fourth visit in the same run greets the player with nothing.
  EXPECT_THAT(greet().screens, testing::IsEmpty());
}

TEST_F(LobbyJourney, AClaimedGiftIsShownBeforeTheNextGreeting) {
  Save::SetTimeLogin("");
  Save::SetTimeLogin7DayReward("");
  EnterLobby();
  ASSERT_THAT(game->OpenScreens(), testing::ElementsAre("UI7DayLogin"));
  game->Tap("btnClaim");
  game->Wait(1);
  // Claiming closes the calendar and shows the gift alone; the daily calendar must not slip in
  // above it or be skipped.
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("PopupReceiveGift"));
  game->Back();
  game->Wait(1);
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UIDailyGift"));
}

TEST_F(LobbyJourney, GreetingsWaitUnderTheReopenedMap) {
  Save::SetTimeLogin("");
  // Makes the lobby reopen the map on entry, as after a battle. The greeting is held back, not
  // dropped, and comes once the map is closed.
  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::SELECT_LEVEL;
  EnterLobby();
  game->Wait(1);
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UISelectLevelMap"));
  game->Back();
  game->Wait(1);
  EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("UIDailyGift"));
}

}  // namespace
}  // namespace pyre
