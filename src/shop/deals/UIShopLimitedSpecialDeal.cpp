/*
 * Runs the rotating deal: it decides whether the saved offer still stands, which pack it shows and
 * when the next slot takes over. The save holds the start time, each slot's pack and whether it
 * was taken; this object holds the slot, the kind and the cell on show. Init reads the slot and
 * calls CheckShowPack, which either spawns the cell or goes to ShowNewPack, which moves the
 * rotation on and comes back through Init. Advertise reads whether the event and seasonal sections
 * are active, so those should be settled first.
 */
#include "shop/deals/UIShopLimitedSpecialDeal.h"

#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "lobby/home/DealButtons.h"
#include "lobby/home/UIMainLobby.h"
#include "progression/widgets/Countdown.h"
#include "shop/deals/DealCells.h"
#include "shop/deals/DealRotation.h"
#include "shop/deals/SaleSections.h"
#include "shop/packs/PackPopups.h"
#include "shop/packs/PackRules.h"
#include "shop/page/UIShopIapNew.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

// Reads the saved start time at each call. The countdown is given this function rather than a
// fixed span.
TimeSpan TimeLeft() { return TimeSpan::FromSeconds(Helper::GetTimeRemainingShowPack(Save::GetTimeLoginShowPack())); }

void BeginOfferNow() { Save::SetTimeShowPack(Clock::ResistantNow().ToString()); }

// Tells an unlock that comes from buying the dragon pack itself from one gained in another way.
// The popup raises IsBuyIap when its button is pressed.
bool IsDragonPackGranting() {
  const Ref<PopupPackDragon5> popup = Lobby().popupPackDragon5;
  return popup && popup->IsShow() && popup->IsBuyIap;
}

}  // namespace

PYRE_BEHAVIOUR(UIShopLimitedSpecialDeal);

void UIShopLimitedSpecialDeal::Bind(Fields& fields) {
  fields.Required("listPrefabPacks", listPrefabPacks);
  fields.Required("txtTimeRefresh", txtTimeRefresh);
}

void UIShopLimitedSpecialDeal::OnCreate() {
  Save::Instance()->actionUnlockDragon.Add(this, &UIShopLimitedSpecialDeal::UnlockSucess);
}

void UIShopLimitedSpecialDeal::Init() {
  currentSlot = DealRotation::CurrentSlot();
  // An offer counts as unseen while no start time is saved or while its notice is still flagged.
  const bool isUnseen = Save::GetTimeLoginShowPack().empty() || Save::IsNotiOfferIAP();
  if (isUnseen && !IsTaken()) Lobby().tabViewController->ActiveNotiNewOfferIAP(true);
  CheckShowPack(DealRotation::KindOfSlot(currentSlot));
}

bool UIShopLimitedSpecialDeal::IsTaken() const { return Save::IsBuySlotPack(currentSlot); }

void UIShopLimitedSpecialDeal::CheckShowPack(TypePackXSpecialDeal type) {
  typePackX = type;
  // A missing or unreadable start time begins the day now, before TimeLeft is worked out from it.
  if (!DateTime::Parse(Save::GetTimeLoginShowPack())) BeginOfferNow();
  if (TimeLeft() <= TimeSpan()) {
    // The new start time must be saved before ShowNewPack, which returns here through Init; with
    // the old one the offer would be found expired again, without end.
    BeginOfferNow();
    Save::SetIdDragonSale(DealRotation::kNoDragon);
    ForgetChosenFragments();
    return ShowNewPack();
  }
  // A taken offer makes way at once, unless the rules say to wait; then it stays until the
  // countdown ends.
  if (IsTaken() && !Helper::IsWaitTimeRefreshNewDealPack()) return ShowNewPack();

  txtTimeRefresh->Follow(TimeLeft, [this] { Init(); });
  SpawnPack(PackOnOffer());
}

IdPack UIShopLimitedSpecialDeal::PackOnOffer() {
  auto id = static_cast<IdPack>(Save::GetIdPackSpecialDeal(currentSlot));
  if (id == IdPack::NONE || !DealRotation::IsRightPack(typePackX, id)) {
    const DealRotation::Pick pick = DealRotation::GetIdPack(currentSlot, typePackX);
    // The pick may be of another kind than the one asked for. SpawnPack chooses its template by
    // typePackX, so the kind is updated before the id is returned.
    typePackX = pick.type;
    return pick.id;
  }
  if (DealRotation::CellOfKind(typePackX) == TypePackLimitedDeal::Dragon_Pack) {
    DealRotation::EnsureDragonOnSale(currentSlot);
  }
  if (Helper::IsBigSale()) {
    id = DealRotation::GetIdPackBigSale(id);
    // Saved back so that the slot's entry names the pack actually on show.
    Save::SetIdPackSpecialDeal(currentSlot, ToInt(id));
  }
  return id;
}

void UIShopLimitedSpecialDeal::ShowNewPack() {
  Lobby().tabViewController->ActiveNotiNewOfferIAP(true);
  // A newcomer's path turns on the event deal, not on the first slot's own pack.
  const int decidingSlot = currentSlot == 0 ? ElementBtnLimitedDeal::kEventSlot : currentSlot;
  DealRotation::CheckShowNextPack(currentSlot, Save::IsBuySlotPack(decidingSlot));
  // Read again, because the call above may have moved the rotation to another slot.
  currentSlot = DealRotation::CurrentSlot();
  DealRotation::GetIdPack(currentSlot, DealRotation::KindOfSlot(currentSlot));
  Init();
}

void UIShopLimitedSpecialDeal::OnObtained() {
  if (!Helper::IsWaitTimeRefreshNewDealPack()) return ShowNewPack();
  if (PackDeal) PackDeal->DisableBtn(true);
}

void UIShopLimitedSpecialDeal::SpawnPack(IdPack id) {
  RemoveCell();
  const auto type = DealRotation::CellOfKind(typePackX);
  // A kind without a cell leaves the section empty, with the old cell and its record already
  // removed.
  if (!type) return;
  PackDeal = listPrefabPacks.at(*type).Instantiate<ElementLimitedSpecialDeal>(GetNode());
  PackDeal->Init(id, currentSlot, *type);
  Advertise(*type, id);
}

/// The other deals come first: for the light on the shop page, and for the home page's two places.
void UIShopLimitedSpecialDeal::Advertise(TypePackLimitedDeal type, IdPack id) const {
  const UIShopIapNew& shop = *Lobby().uiShopIAP;
  const bool hasEventDeal = shop.uiShopEventPack->IsActiveSelf();
  const bool hasSeasonalDeal = shop.UiShopBigSaleDeal->IsActiveSelf();
  PackDeal->ActiveFxLight(!hasEventDeal && !hasSeasonalDeal);
  // With both other deals active the home page has no place left. With just the seasonal deal,
  // isPosLeft is false; without it, true.
  if (!IsTaken() && !(hasEventDeal && hasSeasonalDeal)) {
    Lobby().uiMainLobby->ActiveBtnLimitedDeal(type, id, currentSlot, /*isPosLeft=*/!hasSeasonalDeal);
  }
  RunningProfile().InfoSpecialDealPack = {IsTaken(), type, id, currentSlot, Helper::IsBigSale()};
}

/// Nothing may go on offering the pack that leaves.
void UIShopLimitedSpecialDeal::RemoveCell() {
  RunningProfile().InfoSpecialDealPack.reset();
  if (!PackDeal) return;
  Lobby().uiMainLobby->DisableBtnLimitedDeal(PackDeal->type);
  PackDeal->GetNode()->Destroy();
}

/// Unlocking the dragon on sale in another way takes its pack off the shelf.
void UIShopLimitedSpecialDeal::UnlockSucess(int type, TAB_DRAGON tab) {
  if (tab != TAB_DRAGON::DRAGON || type != Save::GetIdDragonSale() || IsDragonPackGranting() || IsTaken()) return;
  // Marked before CheckShowPack, which looks at this mark to decide whether to move on.
  Save::SetBuySlotPack(currentSlot, true);
  if (DealRotation::CellOfKind(typePackX) == TypePackLimitedDeal::Dragon_Pack) CheckShowPack(typePackX);
}

}  // namespace pyre
