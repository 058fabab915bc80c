/*
 * Checks how the shop picks, sells and replaces its deals over days, weekends and restarts. Most
 * tests prepare Save and the remote settings, enter the lobby so that the deals are worked out,
 * and then compare the running profile, the visible sections and the saved state. Remote settings
 * and saved values have to be in place before EnterLobby to count for that visit. The calendar
 * matters throughout, as midnight moves the deals on and the weekend opens sales.
 */
#include <set>

#include "engine/data/Localization.h"
#include "foundation/save/SavedKey.h"
#include "shop/ShopTest.h"
#include "shop/deals/DailyDeals.h"
#include "shop/deals/DealCells.h"
#include "shop/deals/DealRotation.h"
#include "shop/deals/SaleSections.h"
#include "shop/deals/UIShopLimitedSpecialDeal.h"

namespace pyre {
namespace {

using ShopDealsJourney = ShopTest;
using Kind = TypePackXSpecialDeal;
using testing::AnyOf;
using testing::ElementsAre;

constexpr const char* kSaturday = "2026-03-07 10:00:00";

TEST_F(ShopDealsJourney, AFortnightOfDealsFollowsWhatWasTaken) {
  using enum TypePackLimitedDeal;
  // One row for each of fourteen days: the slot and kind expected that day, and whether the player
  // buys. Buying changes what follows: slot 2 left alone is followed by 3, but slot 2 bought is
  // followed by 5. The slot alone does not fix the kind either, as 8 is a dragon pack on one day
  // and a supply pack on another.
  const struct {
    int slot;
    TypePackLimitedDeal cell;
    bool isTaken;
  } days[] = {{0, Supply_Pack, true},    {2, Supply_Pack, false},  {3, Supply_Pack, true},    {5, Dragon_Pack, false},
              {8, Dragon_Pack, false},   {9, Dragon_Pack, true},   {1, Fragment_Pack, false}, {4, Fragment_Pack, true},
              {2, Supply_Pack, true},    {5, Dragon_Pack, false},  {8, Supply_Pack, false},   {9, Supply_Pack, false},
              {10, Fragment_Pack, true}, {1, Fragment_Pack, false}};
  std::set<int> dragonsOffered;
  EnterLobby();
  for (const auto& [slot, cell, isTaken] : days) {
    // Puts the game's date into the message of any failure in this round.
    SCOPED_TRACE(Clock::Now().ToString());
    const auto deal = RunningProfile().InfoSpecialDealPack.value();
    EXPECT_EQ(deal.CurrentSlot, slot);
    EXPECT_EQ(deal.TypePack, cell);
    EXPECT_FALSE(deal.IsBought);
    // Read before the purchase, so that the unlock is checked for the dragon that was on offer.
    const int dragon = Save::GetIdDragonSale();
    if (cell == Dragon_Pack) {
      // insert reports false for a dragon already in the set, so each dragon day has to bring one
      // not offered before.
      EXPECT_TRUE(dragonsOffered.insert(dragon).second);
    }
    if (isTaken) {
      VisitSection("uiShopPack");
      game->Tap("uiShopPack/btnBuy");
      TakeOffer();
      EXPECT_TRUE(Save::IsBuySlotPack(slot));
      EXPECT_FALSE(Offers("uiShopPack/btnBuy"));
      if (cell == Dragon_Pack) {
        EXPECT_TRUE(Save::GetUnlockDragon(dragon));
      }
    }
    Clock::Advance(TimeSpan::FromDays(1));
    game->Wait(0.3f);
  }

  // The last row left slot 1 untaken, which leads to slot 4 just as it did the first time.
  ASSERT_EQ(Save::GetIdSlotPackSpecialDeal(), 4);
  ComeBackAt("2026-04-15 10:00:00");
  // Weeks away move the deal by a single step, from 4 to 7, and not by one step for each day.
  EXPECT_EQ(Save::GetIdSlotPackSpecialDeal(), 7) << "an absence is one step";
}

TEST_F(ShopDealsJourney, AnOpenOfferEndsAtMidnight) {
  ComeBackAt("2026-03-04 23:59:56");
  VisitSection("uiShopPack");
  game->Tap("uiShopPack/btnBuy");
  // Four seconds from 23:59:56 reach midnight while the offer is open.
  game->Wait(4);
  // A control that is not found is judged by a default UiItem, so a closed offer and a disabled
  // button both pass.
  EXPECT_FALSE(FindReachableControl("btnBuy").value_or(UiItem()).usable);
  EXPECT_EQ(Save::GetIdSlotPackSpecialDeal(), 2);
  EXPECT_FALSE(Save::IsBuySlotPack(2));
}

TEST_F(ShopDealsJourney, TheDragonTriedMostIsOfferedUntilItIsUnlocked) {
  // Slot 5 is a dragon pack in the fortnight above, so the lobby has to choose a dragon.
  Save::SetIdSlotPackSpecialDeal(5);
  // Dragons 5 and 7 tie at three tries and 7 was tried later, so it wins. Dragon 4 was tried last
  // of all but only once.
  for (const auto& [dragon, tries, secondsAgo] : {std::tuple{4, 1, 1}, {5, 3, 900}, {7, 3, 60}}) {
    Save::SetNumberTryShip(dragon, tries);
    Save::SetTimeTryShip(dragon, Ago(secondsAgo));
  }
  EnterLobby();
  EXPECT_EQ(Save::GetIdDragonSale(), 7);
  EXPECT_EQ(Save::GetNumberTryShip(5), 0);

  Save::SetUnlockDragon(7, true);
  // The dragon is unlocked without buying the deal, and the deal must still end as bought.
  Save::Instance()->actionUnlockDragon(7, TAB_DRAGON::DRAGON);
  Lobby().OnDragonBought();
  EXPECT_TRUE(RunningProfile().InfoSpecialDealPack->IsBought);
  EXPECT_FALSE(Shop().uiShopEventPack->IsActiveSelf()) << "a five-star dragon ends the starter pack";
}

TEST_F(ShopDealsJourney, KindsGiveTheirPacksAndSaleDaysTheLargest) {
  game->SkipBoot();
  // Each call picks anew, so two calls for the same kind can give different packs.
  const auto pick = [](Kind kind) { return ToInt(DealRotation::GetIdPack(0, kind).id); };
  const int first = pick(Kind::FRAGMENT_PACK_X3);
  EXPECT_THAT(first, AnyOf(22, 25));
  // The second pick must be the other of the two: 22 is followed by 25 or 25 by 22, and the sum is
  // 47 either way.
  EXPECT_EQ(first + pick(Kind::FRAGMENT_PACK_X3), 22 + 25);
  EXPECT_THAT(pick(Kind::DRAGON_PACK_X2_R5), AnyOf(27, 30));
  EXPECT_EQ(pick(Kind::ROYAL_GOLD_PACK_X5), 36);
  EXPECT_EQ(Save::GetIdsDragonSlod(), "");
  EXPECT_EQ(pick(static_cast<Kind>(3)), 18);

  // With these four dragons marked as sold and the replacement setting at 3, the dragon kind gives
  // pack 34.
  Save::SetIdsDragonSold(R"({"Ids":[4,5,7,9]})");
  SetRemote(R"({"shop_pack_replace_dragon_pack": 3})");
  EXPECT_EQ(pick(Kind::DRAGON_PACK_X3_R5), 34);
  Clock::Set(*DateTime::Parse(kSaturday));
  EXPECT_THAT(pick(Kind::SUPPLY_PACK_X2), AnyOf(17, 20));
  EXPECT_FALSE(DealRotation::IsRightPack(Kind::SUPPLY_PACK_X2, IdPack::SUPPLY_PACK_X4_COIN));
}

TEST_F(ShopDealsJourney, WithoutTheWaitTheNextDealComesAtOnce) {
  // With the wait switched off, the purchase itself moves slot 1 to 2 and the button is there
  // again on the same day.
  SetRemote(R"({"wait_time_refresh_new_deal_pack": false})");
  Save::SetIdSlotPackSpecialDeal(1);
  EnterLobby();
  VisitSection("uiShopPack");
  game->Tap("uiShopPack/btnBuy");
  TakeOffer();
  EXPECT_EQ(Save::GetIdSlotPackSpecialDeal(), 2);
  EXPECT_TRUE(Offers("uiShopPack/btnBuy"));
}

TEST_F(ShopDealsJourney, TheWeekendSalesOpenOnceAndSellOut) {
  ComeBackAt(kSaturday);
  // Each entry into the lobby shows the next sale alone, and the fourth finds none left to show.
  for (const char* sale : {"PopupSupplyPack", "PopupBigSale", "PopupBigSaleHalloween"}) {
    EXPECT_THAT(game->OpenScreens(), ElementsAre(sale)) << "one sale a visit";
    EnterLobby();
  }
  EXPECT_TRUE(game->OpenScreens().empty());

  // The same section sells three gem packs one after another, so the amount shown must change
  // after each purchase.
  for (const int gems : {2000, 4400, 900}) {
    VisitSection("uiShopEventPack");
    EXPECT_TRUE(game->Shows(ShownNumber(gems)));
    const int before = Save::GetGem();
    game->Tap("uiShopEventPack/btnBuy");
    TakeOffer();
    EXPECT_EQ(Save::GetGem(), before + gems);
  }
  VisitSection("UiShopBigSaleDeal");
  game->Tap("UiShopBigSaleDeal/btnBuy");
  TakeOffer();
  // Both sections close only once their packs are sold out.
  EXPECT_FALSE(Shop().uiShopEventPack->IsActiveSelf());
  EXPECT_FALSE(Shop().UiShopBigSaleDeal->IsActiveSelf());

  EnterLobby();
  EXPECT_EQ(RunningProfile().InfoEventDealPack->TypePack, TypePackEventDeal::STARTER_PACK);
  EXPECT_TRUE(Shop().uiShopEventPack->IsActiveSelf());
  // Sunday brings the gem sale back, although it was sold out on Saturday.
  ComeBackAt("2026-03-08 10:00:00");
  EXPECT_EQ(RunningProfile().InfoEventDealPack->TypePack, TypePackEventDeal::BIG_SALE_GEM);
  EXPECT_TRUE(Shop().UiShopBigSaleDeal->IsActiveSelf());
}

TEST_F(ShopDealsJourney, DealsWithNoCellAreSkippedAtTheStart) {
  // Saturday is the day on which the sales would otherwise open, so an empty screen list shows
  // that they were skipped.
  Restart(kSaturday);
  ClaimCalendars();
  SetRemote(R"({"shop_pack_special_deal_config": {"config": [14,3,6,6,2,9,6,2,9,9,2]},
                "big_sale_event_gem": {"dates": [1]}, "config_big_sale_deal": {"dates": [6], "packages": [1]}})");
  EnterLobby();
  EXPECT_TRUE(game->OpenScreens().empty());
  EXPECT_FALSE(Shop().uiShopPack->PackDeal);
  EXPECT_FALSE(Shop().UiShopBigSaleDeal->EventBigSale);
}

TEST_F(ShopDealsJourney, RubbishInTheSaveAndTheSettingsFallsBackToDefaults) {
  Restart(kSaturday);
  ClaimCalendars();
  // Each setting is readable JSON with unusable content: a list with a single entry, a level of
  // 99, and sale days without packages.
  SetRemote(R"({"shop_pack_special_deal_config": {"config": [0]}, "lvl_show_popup_big_sale": 99,
                "shop_gem_x2_config": {"dates": [6], "packages": []},
                "config_big_sale_deal": {"dates": [6], "packages": []}})");
  for (const char* key : {"TIME_RESET_SHOPIAP", "TIME_LOGIN_SHOP_PACK", "List_Id_Sale", "IdsDragonSold",
                          "DataElementDailySpecailDeal1", "timeResetVideoCoin", "timeResetVideoChest"}) {
    // Text that cannot be parsed goes into keys that hold dates, lists and records, and 77 goes
    // into those that hold an index or a slot.
    SavedKeyCatalog::Write(key, "{rubbish");
  }
  for (const char* key : {"IdSlotPackSpecialDeal", "Index_Sale", "ID_VIDEO_CHEST"}) SavedKeyCatalog::Write(key, "77");
  Save::SetTimeShopDailySpecialDeal(Ago(0));
  Save::SetResetShopDailySpecialDeal(false);
  EnterLobby();
  EXPECT_EQ(RunningProfile().InfoSpecialDealPack->TypePack, TypePackLimitedDeal::Supply_Pack);
  // The reset time falls back to the last second before the current day, Saturday the 7th.
  EXPECT_EQ(Save::GetTimeResetShopIAP(), "2026-03-06 23:59:59");
  EXPECT_TRUE(DateTime::Parse(Save::GetTimeLoginShowPack()));
  EXPECT_TRUE(DataElementDailySpecailDeal::Load(TypeItemSpecialDeal::Item_FragmentDragon));

  // The list is emptied while the section is open, so the press finds nothing to sell and must
  // close the section.
  RunningProfile().ListIdPackGemSales().clear();
  Shop().uiShopEventPack->eventPack->OnClickBtnBuy();
  EXPECT_FALSE(Shop().uiShopEventPack->IsActiveSelf());
}

TEST_F(ShopDealsJourney, TheDailyBoardSellsEachCellOnceARoll) {
  // Loads the cell from the save on every call, so each check sees what is stored at that moment.
  // The cell must exist, as the result is dereferenced at once.
  const auto saved = [](int cell) {
    return *DataElementDailySpecailDeal::Load(static_cast<TypeItemSpecialDeal>(cell));
  };
  Save::SetCoin(60'000);
  EnterLobby();
  const DataElementGift special = saved(5).gift;
  EXPECT_EQ(special.amount, 20);

  // One coin short of the 10'000 that the cell costs, so the tap leads to the coin shop and the
  // cell stays unclaimed.
  Save::SetCoin(9'999);
  VisitSection("uiShopDailySpecialDeal");
  game->Tap("deal5/btnBuy");
  game->Wait(1.2f);
  EXPECT_TRUE(Offers("coins0/btnBuy"));
  EXPECT_FALSE(saved(5).IsClaimed);

  Save::SetCoin(10'000);
  VisitSection("uiShopDailySpecialDeal");
  game->Tap("deal5/btnBuy");
  CollectReward();
  EXPECT_EQ(Save::GetCoin(), 0);
  EXPECT_EQ(Save::GetFragmentDragon(FragmentOwnerOf(special.type)->type), 20);
  // No coins are left here, so the gems are the whole wealth. Cell 0 gives either coins or gems,
  // and the sum of both rises by its amount in either case.
  const int wealth = Save::GetGem();
  game->Tap("deal0/btnBuy");
  EXPECT_EQ(Save::GetCoin() + Save::GetGem(), wealth + saved(0).gift.amount);

  ComeBackAt("2026-03-04 11:00:00");
  VisitSection("uiShopDailySpecialDeal");
  EXPECT_FALSE(Offers("deal5/btnBuy"));
  // The video makes the sold cells available again and is then itself withdrawn for a while.
  WatchVideo("btnVideoReset");
  EXPECT_TRUE(Offers("deal5/btnBuy"));
  EXPECT_FALSE(Save::IsShowVideoResetShopDailySpecialDeal());

  ComeBackAt("2026-03-04 12:30:00");
  VisitSection("uiShopDailySpecialDeal");
  // At 12:30 the video can be used a second time, after the reset at 11:00.
  WatchVideo("btnVideoReset");
  game->Tap("deal0/btnBuy");
  ComeBackAt("2026-03-04 23:59:58");
  EXPECT_FALSE(Save::IsShowVideoResetShopDailySpecialDeal());
  // Two seconds reach midnight: the video is offered again and cell 0, bought at 12:30, is
  // unclaimed on the new board.
  game->Wait(2);
  EXPECT_TRUE(Save::IsShowVideoResetShopDailySpecialDeal());
  EXPECT_FALSE(saved(0).IsClaimed);
}

}  // namespace
}  // namespace pyre
