/*
 * Drives the popup of a pack offer from opening to purchase, and lets the battle's screens open
 * the same offers through hooks. Init shows the pack, fixes the end of the offer and starts the
 * countdown. A press while the offer stands goes to IapController, which grants the pack and calls
 * OnPurchaseSucess; that lists the contents, records the deal as bought, closes the popup and runs
 * the opener's action after a pause. Derived popups replace single steps, such as the layout, the
 * time left or the record to mark.
 */
#include "shop/packs/BasePopupPack.h"

#include "battle/screens/BattleUiHooks.h"
#include "engine/data/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/home/DealButtons.h"
#include "progression/widgets/Countdown.h"
#include "progression/widgets/GiftCells.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackCells.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

constexpr float kPauseBeforeSuccess = 0.2f;

class ShopInBattle final : public BattleShopHooks {
 public:
  void InitPack(UICanvas& popup, IdPack pack, Action onObtained) override {
    // The canvas must be a BasePopupPack; for another type the cast throws std::bad_cast.
    auto& offer = dynamic_cast<BasePopupPack&>(popup);
    offer.Init(pack, false);
    offer.actionSucess = std::move(onObtained);
  }

  Action ActiveBtnLimitedDeal(Node* row, TypePackLimitedDeal kind, IdPack pack, int slot) override {
    return AddBattleDealButton(row, NameOf(kind), pack, slot);
  }

  Action ActiveBtnEventDeal(Node* row, TypePackEventDeal kind, IdPack pack) override {
    return AddBattleDealButton(row, NameOf(kind), pack, ElementBtnLimitedDeal::kEventSlot);
  }

  Action ActiveBtnSaleSpecialEvents(Node* row, TypePackBigSaleDeal kind, IdPack pack) override {
    return AddBattleDealButton(row, NameOf(kind), pack, ElementBtnLimitedDeal::kSeasonalSlot);
  }
};

}  // namespace

void InstallBattleShopHooks() { InstallHooks<BattleShopHooks>(std::make_unique<ShopInBattle>()); }

void BasePopupPack::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnBuy", btnBuy);
  fields.Required("btnGoShop", btnGoShop);
  fields.Required("objPriceSale", objPriceSale);
  fields.Required("objBigSale", objBigSale);
  fields.Required("txtXValue", txtXValue);
  fields.Required("txtPercent", txtPercent);
  fields.Required("txtTimeRefresh", txtTimeRefresh);
  // Optional because a popup that overrides ShowContents may have no such list. The base
  // ShowContents does need it.
  fields.Optional("listRewards", listRewards);
  Offer("OnClickBuy", &BasePopupPack::OnClickBuy);
  Offer("OnClickGoShop", &BasePopupPack::OnClickGoShop);
}

void BasePopupPack::Init(IdPack pack, bool isShowStart) {
  // Comes first because it sets `id`, which SecondsOnOffer uses.
  ShowPack(pack);
  const TimeSpan left = TimeSpan::FromSeconds(SecondsOnOffer());
  // Kept as a moment, so that a press is checked against the clock and not just against the
  // button's state. With 90 seconds left at 12:00:00 the offer ends at 12:01:30, and a press at
  // exactly that time is refused.
  offerEnd = Clock::ResistantNow() + left;
  isObtained = false;
  txtTimeRefresh->For(left, [this] { UpdateBuyButton(); });
  UpdateBuyButton();
  objBigSale->SetActive(Helper::IsBigSale());
  btnGoShop->SetActive(isShowStart);
  objPriceSale->SetActive(!isShowStart);
}

void BasePopupPack::ShowPack(IdPack pack) {
  id = pack;
  if (const auto value = ValueOf(id)) {
    txtXValue->SetKey(value->badgeKey);
    txtPercent->SetText(Format("{0}%", value->percent));
  }
  ShowContents();
}

void BasePopupPack::ShowContents() {
  const GiftList& contents = ContentsOf(id);
  listRewards->Resize(static_cast<int>(contents.size()));
  for (int index = 0; index < std::ssize(contents); ++index) {
    // IapController applies the same conversion when it grants, so the list goes by the same rule
    // as the grant.
    const DataElementGift gift = AsOffered(contents[index]);
    listRewards->Cell<ElementGiftPack>(index).SetLayout(gift.type, gift.amount);
  }
}

float BasePopupPack::SecondsOnOffer() const {
  return Helper::GetTimeRemainingShowPack(PlayerDataManager::GetTimeLoginShowPack(), id);
}

bool BasePopupPack::IsOnOffer() const { return !isObtained && Clock::ResistantNow() < offerEnd; }

void BasePopupPack::UpdateBuyButton() { btnBuy->SetInteractable(IsOnOffer()); }

void BasePopupPack::OnClickBuy() {
  if (!IsOnOffer()) return;
  // Set before Buy, which grants the pack and runs OnPurchaseSucess before it returns. A second
  // press then finds the offer closed.
  isObtained = true;
  UpdateBuyButton();
  IapController::Buy(id, this, &BasePopupPack::OnPurchaseSucess);
}

void BasePopupPack::OnClickGoShop() {
  OnBackPressed();
  Lobby().GoShopIAP();
}

void BasePopupPack::OnPurchaseSucess(IdPack idpack, bool) {
  IapController::ShowContents(idpack);
  SetupBoughtPack();
  OnBackPressed();
  if (actionSucess) Timers::After(this, kPauseBeforeSuccess, actionSucess, TimeBase::Real);
}

// Unlike OnPurchaseSucess, this runs actionSucess at once, without waiting for the list to be
// closed.
void BasePopupPack::CloseAfterClaim() {
  SetupBoughtPack();
  IapController::ShowContents(id, [popup = Ref(this)] {
    // The popup may be gone by the time the player closes the list.
    if (!popup) return;
    const auto close = [popup] { popup->Show(false, true); };
    Timers::After(popup, IapController::kPauseBeforeChests, close, TimeBase::Real);
  });
  if (actionSucess) actionSucess();
}

void BasePopupPack::SetupBoughtPack() {
  // The record is empty while no rotating deal is on show, and then there is nothing to mark.
  if (auto& deal = RunningProfile().InfoSpecialDealPack) deal->IsBought = true;
}

}  // namespace pyre
