/*
 * Plays the currency shops as a user would: a test puts amounts into Save, enters the lobby, taps
 * controls by their paths and then reads Save and the screen. Values that are read at the start
 * have to be set before EnterLobby. Time moves only as far as the tests need it, through waits,
 * ComeBackAt or the Clock, which is how midnights, absences and a clock set back are reached.
 */
#include "foundation/save/JsonHelper.h"
#include "foundation/save/SavedKey.h"
#include "online/ads/AdClient.h"
#include "progression/gifts/Gifting.h"
#include "shop/ShopTest.h"
#include "shop/currency/ShopPrompts.h"

namespace pyre {
namespace {

using testing::ElementsAre;

class ShopJourney : public ShopTest {
 protected:
  /// The gem cell that shows the discount's seal, or -1.
  static int DiscountedCell() {
    // Goes through the cells from 0 and returns the first with an active seal, so -1 also means
    // that the discount has been used.
    for (int cell = 0; cell < 6; ++cell) {
      if (Shop().GetNode()->Find("gems" + std::to_string(cell) + "/gNotiDiscount")->IsActiveSelf()) return cell;
    }
    return -1;
  }

  bool Reaches(std::string_view control) {
    // The second gives a screen that is just opening the time to appear before the control is
    // looked for.
    game->Wait(1);
    return Offers(control);
  }
};

TEST_F(ShopJourney, TheGemDiscountMovesDailyAndIsTakenOnce) {
  EnterLobby();
  // The order is read from the save after the lobby has opened, so the test follows whatever order
  // was stored. The first discount stands at index 1.
  const auto order = JsonHelper::FromJson<int>(SavedKeyCatalog::Read("List_Id_Sale"));
  ASSERT_EQ(DiscountedCell(), order.at(1));

  game->Tap("Shop");
  VisitSection("uiShopGem");
  const std::string button = "gems" + std::to_string(order[1]) + "/btnBuy";
  const int before = Save::GetGem();
  game->Tap(button);
  const int doubled = Save::GetGem() - before;
  EXPECT_EQ(DiscountedCell(), -1);
  game->Tap(button);
  // The first purchase gave twice the normal amount and the second the normal one. If the first
  // gave 200, the second gives 100 and the total is 300.
  EXPECT_EQ(Save::GetGem(), before + doubled + doubled / 2);

  ComeBackAt("2026-03-04 23:59:57");
  // Coming back on the same day does not bring a used discount back.
  EXPECT_EQ(DiscountedCell(), -1);
  // Four seconds from 23:59:57 cross midnight while the shop is open, so the step must happen
  // without a new start.
  game->Wait(4);
  EXPECT_EQ(DiscountedCell(), order[2]) << "one step at midnight";
  ComeBackAt("2026-03-07 10:00:00");
  EXPECT_EQ(DiscountedCell(), 5);
  ComeBackAt("2026-03-09 10:00:00");
  EXPECT_EQ(DiscountedCell(), order[4]);
  ComeBackAt("2026-03-10 10:00:00");
  // The saved index is back at 1, where the test began.
  EXPECT_EQ(SavedKeyCatalog::Read("Index_Sale"), "1");
}

TEST_F(ShopJourney, GemsBuyEnergyAndCoinsUntilTheyRunShort) {
  // 69 gems pay for the coins and one lot of energy, 60 together, and leave 9. That is too little
  // for a second lot, so the last tap leads to the gem shop.
  Save::SetGem(69);
  Save::SetCoin(0);
  Save::SetEnergy(90);
  EnterLobby();
  Lobby().OpenUIShopCoin();
  game->Wait(1.2f);
  game->Tap("coins0/btnBuy");
  EXPECT_EQ(Save::GetCoin(), 10'000);

  Lobby().OpenPopupShopEnergy();
  game->Wait(0.5f);
  EXPECT_TRUE(game->Shows("Next point in 0"));
  game->Tap("energy0/btnBuy");
  game->Wait(3);
  EXPECT_TRUE(game->Shows("Your energy is full"));
  // Read from the save rather than fixed, since only a lower bound is checked.
  const int energy = Save::GetEnergy();
  EXPECT_GE(energy, 120);
  EXPECT_TRUE(game->Shows(std::to_string(energy) + "/100"));
  game->Tap("energy0/btnBuy");
  EXPECT_TRUE(Reaches("gems0/btnBuy"));
  EXPECT_EQ(Save::GetGem(), 9);

  ComeBackAt("2026-03-05 10:00:00");
  // The energy is above the 100 shown as full, and a night away neither cuts it down to 100 nor
  // adds to it.
  EXPECT_EQ(Save::GetEnergy(), energy) << "a bought surplus is kept";
}

TEST_F(ShopJourney, UnderAPassEnergyIsNotSold) {
  Save::SetPurchaseSuccess7D(true);
  Save::SetTimeClaimRewardPremium7D(Ago(0));
  Save::SetGem(100);
  EnterLobby();
  Lobby().OpenPopupShopEnergy();
  game->Wait(0.5f);
  for (const char* row : {"energy0/btnBuy", "energy1/btnBuy"}) {
    // Click is called on the button itself, so the check does not depend on whether a tap could
    // reach it.
    Lobby().GetNode()->Find(row)->Get<Button>()->Click();
  }
  EXPECT_EQ(Save::GetGem(), 100);
  EXPECT_TRUE(game->Shows("endless energy"));
}

TEST_F(ShopJourney, ASetBackClockNeitherTakesEnergyNorFreesTheVideo) {
  Save::SetEnergy(10);
  Save::SetTimeEnergy(Ago(0));
  EnterLobby();
  Lobby().OpenPopupShopEnergy();
  WatchVideo("btnVideo");
  game->Wait(0.5f);
  EXPECT_EQ(Save::GetEnergy(), 25);
  // The text stops before the last digit, so any time left from 01:59:50 to 01:59:59 fits.
  EXPECT_TRUE(game->Shows("01:59:5"));

  // Three days back: the energy must stay at 25 and the video must stay locked.
  ComeBackAt("2026-03-01 15:00:00");
  Lobby().OpenPopupShopEnergy();
  EXPECT_FALSE(Offers("btnVideo"));
  EXPECT_EQ(Save::GetEnergy(), 25);

  Clock::SetDeviceClock(*DateTime::Parse("2026-03-04 12:00:30"));
  game->Suspend(1);
  EXPECT_TRUE(Offers("btnVideo"));
  // With the clock forward again the two hours are over and 40 points have come back, 25 + 40 =
  // 65.
  EXPECT_EQ(Save::GetEnergy(), 25 + 40);
}

TEST_F(ShopJourney, EveryShortageLeadsToItsShopAndBack) {
  // Everything is at zero, so each attempt to play or buy meets a shortage.
  Save::SetGem(0);
  Save::SetCoin(0);
  Save::SetEnergy(0);
  Save::SetTimeEnergy(Ago(0));
  EnterLobby();

  game->Tap("btnPlay");
  game->Tap("level11");
  game->Tap("btnPlay");
  game->UntilScreen("PopupShopEnergy", 2);
  game->Tap("energy1/btnBuy");
  EXPECT_TRUE(Reaches("gems0/btnBuy"));
  // The energy popup is gone from the stack and the level map lies under the shop, which is where
  // Back then leads.
  EXPECT_THAT(game->OpenScreens(), ElementsAre("UISelectModeLevelMap", "UIShopIapNew"));
  game->Tap("gBottom/btnBack");
  EXPECT_TRUE(Offers("modeEasy"));
  Lobby().CloseAllPopup();

  VisitSection("uiShopChest");
  game->Tap("price3");
  game->Wait(0.5f);
  game->Tap("btnBuy");
  EXPECT_TRUE(Reaches("gems0/btnBuy"));
  Lobby().CloseAllPopup();

  const std::pair<TypeEnoughResource, const char*> prompts[] = {{TypeEnoughResource::Coin, "coins0/btnBuy"},
                                                                {TypeEnoughResource::Gem, "gems0/btnBuy"},
                                                                {TypeEnoughResource::Energy, "energy0/btnBuy"},
                                                                {TypeEnoughResource::Fragment, "price0"}};
  for (const auto& [missing, control] : prompts) {
    // The same prompt is opened for each resource in turn; its Buy button has to lead to the shop
    // of the resource it was given.
    game->Open(PathPrefabs::POPUP_NOT_ENOUGH_RESOURCE)->Get<PopupNotEnoughResource>()->SetInfo(missing);
    game->Tap("Buy");
    EXPECT_TRUE(Reaches(control)) << control;
    Lobby().CloseAllPopup();
  }

  Lobby().OpenUIDragonSoul(TypeDragon::Dragon01);
  game->Wait(0.5f);
  OpenShopFor(TypeMoney::Coin);
  EXPECT_TRUE(Reaches("coins0/btnBuy"));
  game->Back();
  // The shop was opened over the dragon screen, so Back returns there and not to the lobby.
  EXPECT_THAT(game->OpenScreens(), ElementsAre("UIDragonSoul"));
}

TEST_F(ShopJourney, VideosAreCountedInTheirWindowsAndFillTheChest) {
  // Each limit is the number of videos for one row: one for fragments, none for money, which
  // therefore offers nothing, and one for the chest.
  SetRemote(R"({"count_shop_video_fragment": 1, "count_shop_video_money": 0, "count_shop_video_chest": 1})");
  // One short of 30, so a single video fills the chest and the counter shows 0/30 again.
  Save::SetCountVideoChest(29);
  EnterLobby();
  game->Tap("Free");
  EXPECT_FALSE(Reaches("videoMoney/gVideo_On"));

  Hooks<AdClient>().hasVideo = false;
  Hooks<AdClient>().hasInterstitial = false;
  game->Tap("videoFragment/gVideo_On");
  game->Wait(2.5f);
  EXPECT_TRUE(game->Shows("no video right now"));
  game->Back();

  Hooks<AdClient>().hasVideo = true;
  WatchVideo("videoFragment/gVideo_On");
  CollectReward();
  EXPECT_GE(Save::GetFragmentAllPet(), 1);
  WatchVideo("videoChest/gVideo_On");
  CollectReward();
  EXPECT_TRUE(game->Shows("0/30"));
  EXPECT_TRUE(game->Shows("Pet Chest"));
  EXPECT_FALSE(Offers("gVideo_On"));

  // The chest's window ends after two hours; the fragment row stays closed and is counted anew
  // after midnight.
  Clock::Advance(TimeSpan::FromHours(2));
  EXPECT_TRUE(Offers("videoChest/gVideo_On"));
  EXPECT_FALSE(Offers("videoFragment/gVideo_On"));
  ComeBackAt("2026-03-05 00:00:05");
  EXPECT_EQ(SavedKeyCatalog::Read("Video_Shop_Fragment"), "0");
}

}  // namespace
}  // namespace pyre
