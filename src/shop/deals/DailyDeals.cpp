/*
 * Runs a board of daily deals: each cell rolls a gift, saves it, shows it and lets it be taken
 * once per roll. The board decides when to roll again (on a new day, at the end of the midnight
 * countdown or after a video), while the cells load and store their own deals. A cell asks the
 * board for its roll, because the board holds the lists of fragment kinds. Fragments cost coins
 * and the free cell costs nothing, and both ways end in `MarkClaimed`, which saves the claim. The
 * confirmation popup sells through the same helper as the cells.
 */
#include "shop/deals/DailyDeals.h"

#include "engine/core/Random.h"
#include "engine/data/Json.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "online/ads/AdManager.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/Countdown.h"
#include "progression/widgets/ElementUIGift.h"
#include "progression/widgets/PriceButton.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

struct Amounts {
  // The upper bound of the range is exclusive, so the added 1 lets `most` itself be drawn: {1, 5}
  // gives 1 to 5.
  int Draw() const { return Random::Range(least, most + 1); }

  int least;
  int most;
};

constexpr Amounts kFreeCoins{100, 500};
constexpr Amounts kFreeGems{1, 5};
constexpr Amounts kFragments{1, 10};
constexpr Amounts kSpecialFragments{5, 20};
constexpr int kCoinsPerFragment = 500;
/// With more coins than this, the last cell always has its most, and of a dragon.
constexpr int kWealthyCoins = 50'000;
constexpr int kNoon = 12;

std::string Now() { return Clock::ResistantNow().ToString(); }

DataElementGift RollFree() {
  // Draws 0 or 1, and 0 means gems.
  if (Random::Range(0, 2) == 0) return {TypeGift::Gem, kFreeGems.Draw()};
  return {TypeGift::Coin, kFreeCoins.Draw()};
}

DataElementGift RollFragments(const std::vector<TypeGift>& kinds) { return {Random::Pick(kinds), kFragments.Draw()}; }

// Guards against saves that are blank or no longer fit the cell. The limits are shared by kind of
// cell: each fragment cell accepts up to 20, the most of the special roll, and the free cell
// accepts coins or gems up to 500.
bool CouldBeRolled(TypeItemSpecialDeal cell, DataElementGift gift) {
  if (gift.amount <= 0) return false;
  if (cell != TypeItemSpecialDeal::Free) return FragmentOwnerOf(gift.type) && gift.amount <= kSpecialFragments.most;
  return (gift.type == TypeGift::Coin || gift.type == TypeGift::Gem) && gift.amount <= kFreeCoins.most;
}

void SellFragments(const PriceButton& price, const GiftList& gifts, ElementShopDailySpecialDeal& cell) {
  // Payment comes first, and a failed one leaves both the gifts and the cell untouched.
  if (!price.Pay(Analytics::shop_daily_special_deal)) return;
  PresentGifts(gifts, Analytics::shop_daily_special_deal);
  // A cell stores a single gift, so just the first of the list is kept as its claimed deal; the
  // list must not be empty.
  cell.MarkClaimed(gifts.front());
}

}  // namespace

PYRE_BEHAVIOUR(ElementShopDailySpecialDeal);
PYRE_BEHAVIOUR(UIShopDailySpecialDeal);
PYRE_BEHAVIOUR(PopupConfirmDailySpecialDeal);

std::optional<DataElementDailySpecailDeal> DataElementDailySpecailDeal::Load(TypeItemSpecialDeal cell) {
  const Json saved = Json::Parse(Save::GetDataElementDailySpecailDeal(ToInt(cell)));
  const DataElementGift gift{static_cast<TypeGift>(saved["TypeGift"].AsInt()), saved["Amount"].AsInt()};
  // A refused save makes `Init` roll a new deal, as if the cell had never been filled.
  if (!CouldBeRolled(cell, gift)) return std::nullopt;
  return DataElementDailySpecailDeal{gift, saved["IsClaimed"].AsBool()};
}

void DataElementDailySpecailDeal::Store(TypeItemSpecialDeal cell) const {
  const Json saved = Json().Set("TypeGift", ToInt(gift.type)).Set("Amount", gift.amount).Set("IsClaimed", IsClaimed);
  Save::SetDataElementDailySpecailDeal(saved.Dump(), ToInt(cell));
}

void ElementShopDailySpecialDeal::Bind(Fields& fields) {
  fields.Required("type", type);
  fields.Required("icon", icon);
  fields.Required("txtName", txtName);
  fields.Required("btnBuy", btnBuy);
  fields.Required("objBgDisable", objBgDisable);
  Offer("OnClickBtnBuy", &ElementShopDailySpecialDeal::OnClickBtnBuy);
}

void ElementShopDailySpecialDeal::Init(const UIShopDailySpecialDeal& controller, bool isReset) {
  const auto saved = DataElementDailySpecailDeal::Load(type);
  // The saved deal is kept with its claimed mark, while a fresh roll starts unclaimed. Storing at
  // once means that opening the board again shows the same roll rather than another.
  deal = saved && !isReset ? *saved : DataElementDailySpecailDeal{controller.Roll(type)};
  deal.Store(type);
  ShowDeal();
}

void ElementShopDailySpecialDeal::MarkClaimed(DataElementGift gift) {
  // The gift arrives by value, so a caller may pass the gift of this very deal while it is being
  // overwritten.
  deal = {gift, true};
  deal.Store(type);
  ShowDeal();
}

void ElementShopDailySpecialDeal::ShowDeal() {
  const auto [kind, amount] = deal.gift;
  const DataGift& looks = Tables().dataUI.GetInfoGift(kind);
  icon->SetInfo(deal.IsClaimed ? looks.iconDisable : looks.icon, ShownNumber(amount), kind, false);
  txtName->SetKey(looks._strName.key);
  // Fragments are priced by the piece: 10 of them cost 10 * 500 = 5,000 coins. The free cell gets
  // an empty price.
  btnBuy->SetPrice(type == TypeItemSpecialDeal::Free ? Price() : Price{TypeMoney::Coin, amount * kCoinsPerFragment});
  btnBuy->SetActive(!deal.IsClaimed);
  objBgDisable->SetActive(deal.IsClaimed);
}

void ElementShopDailySpecialDeal::OnClickBtnBuy() {
  SoundManager::Instance()->PlaySoundButton();
  // The gift is copied into a new list, which stays whole when the sale replaces `deal`.
  if (type != TypeItemSpecialDeal::Free) return SellFragments(*btnBuy, {deal.gift}, *this);
  GrantInFlight(deal.gift, Analytics::shop_daily_special_deal, Position());
  MarkClaimed(deal.gift);
}

void UIShopDailySpecialDeal::Bind(Fields& fields) {
  fields.Required("listElements", listElements);
  fields.Required("btnVideoReset", btnVideoReset);
  fields.Required("objDisVideo", objDisVideo);
  fields.Required("txtTimeReset", txtTimeReset);
  const auto requireFragments = [&fields](std::string_view key, std::vector<TypeGift>& kinds) {
    fields.Required(key, kinds);
    const auto isFragment = [](TypeGift kind) { return FragmentOwnerOf(kind).has_value(); };
    // An empty list would leave the roll nothing to pick from. A kind without an owner would be
    // refused by `CouldBeRolled` on the next load, so the cell would lose its deal whenever the
    // board is opened.
    fields.Expect(!kinds.empty() && std::ranges::all_of(kinds, isFragment), "each list needs the fragments of units");
  };
  requireFragments("listFragmentDragons", listFragmentDragons);
  requireFragments("listFragmentPets", listFragmentPets);
  requireFragments("listFragmentRSs", listFragmentRSs);
  Offer("OnClickBtnVideoReset", &UIShopDailySpecialDeal::OnClickBtnVideoReset);
}

void UIShopDailySpecialDeal::Init() {
  // The video is offered again either when the noon rule says so or when the saved flag still
  // allows it. The time is saved anew on rearming, as the next check measures from it.
  const bool isRearmed = Helper::IsResetFollowHour(Save::GetTimeVideoShopDailySpecialDeal(), kNoon);
  if (isRearmed) Save::SetTimeVideoShopDailySpecialDeal(Now());
  SetVideoAvailable(isRearmed || Save::IsShowVideoResetShopDailySpecialDeal());

  if (Helper::CheckNewDay(Save::GetTimeShopDailySpecialDeal(), /*isUnbiasedTime=*/true)) {
    ResetAll();
  } else {
    // On the same day the saved flag can still ask for new deals; `InitCells` clears it, so that
    // one request rolls the board once.
    InitCells(Save::IsResetShopDailySpecialDeal());
  }
  CheckResetShop();
}

void UIShopDailySpecialDeal::InitCells(bool isReset) {
  for (const auto& cell : listElements) cell->Init(*this, isReset);
  Save::SetResetShopDailySpecialDeal(false);
}

void UIShopDailySpecialDeal::ResetAll() {
  // `Reset` goes through `InitCells`, so the pending reset flag is cleared here too. The time
  // saved last is the one that `Init` tests for a new day.
  Reset();
  SetVideoAvailable(true);
  Save::SetTimeShopDailySpecialDeal(Now());
}

void UIShopDailySpecialDeal::CheckResetShop() {
  // Covers a board that stays open past midnight: when the countdown ends, the deals are rolled
  // and the countdown is started again for the following midnight.
  txtTimeReset->For(NextMidnight() - Clock::Now(), [this] {
    ResetAll();
    Save::SetTimeVideoShopDailySpecialDeal(Now());
    CheckResetShop();
  });
}

void UIShopDailySpecialDeal::SetVideoAvailable(bool isAvailable) {
  // The saved flag, the button and its disabled look are changed together here, so that they
  // cannot drift apart.
  Save::SetShowVideoResetShopDailySpecialDeal(isAvailable);
  btnVideoReset->SetInteractable(isAvailable);
  objDisVideo->SetActive(!isAvailable);
}

void UIShopDailySpecialDeal::OnClickBtnVideoReset() {
  // Nothing is rolled until the callback runs. The new deals are unclaimed, so cells that were
  // already taken open again. The time of the daily reset is left alone, and the next midnight
  // still rolls the board.
  OfferVideo(this, Analytics::video_reset_daily_special_deal, [this] {
    Reset();
    SetVideoAvailable(false);
    Save::SetTimeVideoShopDailySpecialDeal(Now());
  });
  SoundManager::Instance()->PlaySoundButton();
}

DataElementGift UIShopDailySpecialDeal::Roll(TypeItemSpecialDeal cell) const {
  switch (cell) {
    case TypeItemSpecialDeal::Free:
      return RollFree();
    case TypeItemSpecialDeal::Item_FragmentDragon:
      return RollFragments(listFragmentDragons);
    case TypeItemSpecialDeal::Item_FragmentPet:
      return RollFragments(listFragmentPets);
    case TypeItemSpecialDeal::Item_FragmentRS:
      return RollFragments(listFragmentRSs);
    case TypeItemSpecialDeal::Item_Random:
      return RollAnyFragments();
    // `Item_Last` lands here, as the one cell with the larger amounts.
    default:
      return RollSpecial();
  }
}

DataElementGift UIShopDailySpecialDeal::RollAnyFragments() const {
  // A list is picked before a kind, so a longer list is no likelier to be chosen. Pointers keep
  // the lists from being copied.
  return RollFragments(*Random::Pick(std::array{&listFragmentDragons, &listFragmentPets, &listFragmentRSs}));
}

DataElementGift UIShopDailySpecialDeal::RollSpecial() const {
  // At exactly 50,000 coins the ordinary roll still applies. Above that the cell holds 20 dragon
  // fragments, which cost 20 * 500 = 10,000 coins.
  if (RunningProfile().GetCoin() > kWealthyCoins) return {Random::Pick(listFragmentDragons), kSpecialFragments.most};
  // Just the kind is taken from the ordinary roll; its amount of 1 to 10 is dropped for one of 5
  // to 20.
  return {RollAnyFragments().type, kSpecialFragments.Draw()};
}

void PopupConfirmDailySpecialDeal::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listSprIcon", listSprIcon);
  fields.Required("txtAmount", txtAmount);
  fields.Required("txtTitle", txtTitle);
  fields.Required("btnBuy", btnBuy);
  Offer("OnClickBtnBuy", &PopupConfirmDailySpecialDeal::OnClickBtnBuy);
}

// The cell is remembered because the sale marks it as claimed. The icon, amount and title come
// from the first gift, so the list needs at least one entry, and `price` is what the button will
// charge.
void PopupConfirmDailySpecialDeal::Init(ElementShopDailySpecialDeal* cell, const GiftList& gifts, int price) {
  elementShopDailySpecialDeal = cell;
  data = gifts;
  const DataGift& looks = Tables().dataUI.GetInfoGift(data.at(0).type);
  for (const auto& image : listSprIcon) looks.icon.ShowOn(*image);
  txtAmount->SetText(data.front().amount);
  txtTitle->SetText(looks.strName());
  btnBuy->SetPrice({TypeMoney::Coin, price});
}

void PopupConfirmDailySpecialDeal::OnClickBtnBuy() {
  OnBackPressed();
  SellFragments(*btnBuy, data, *elementShopDailySpecialDeal);
}

}  // namespace pyre
