/*
 * Fills two sections of the shop page with sale packs and passes the same offers on to the home
 * page's buttons and the running profile. The first section shows the gem sale or the starter
 * pack, the second a seasonal pack. Both look up a template by the kind of deal, instantiate a
 * cell from it and write a record of the offer to the profile. The first also reads whether the
 * second is active to set its light, so the seasonal section's state should be settled before.
 */
#include "shop/deals/SaleSections.h"

#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "lobby/LobbyController.h"
#include "lobby/home/DealButtons.h"
#include "lobby/home/UIMainLobby.h"
#include "shop/deals/DealCells.h"
#include "shop/deals/DealRotation.h"
#include "shop/deals/UIShopLimitedSpecialDeal.h"
#include "shop/page/UIShopIapNew.h"

namespace pyre {
namespace {

constexpr int kEventSlot = ElementBtnLimitedDeal::kEventSlot;
constexpr int kSeasonalSlot = ElementBtnLimitedDeal::kSeasonalSlot;
constexpr int kMostStarsOfANewcomer = 3;

}  // namespace

PYRE_BEHAVIOUR(UIShopLimitedEventDeal);
PYRE_BEHAVIOUR(UIShopBigSaleDeal);

void UIShopLimitedEventDeal::Bind(Fields& fields) { fields.Required("listPrefabPackEvent", listPrefabPackEvent); }

void UIShopLimitedEventDeal::Init() {
  TypePack = Helper::IsBigSaleEventGem() ? TypePackEventDeal::BIG_SALE_GEM : TypePackEventDeal::STARTER_PACK;
  CheckShowPack(TypePack);
}

// Init has already fixed the kind on offer, so a call for the other kind changes nothing.
void UIShopLimitedEventDeal::CheckShowPack(TypePackEventDeal type) {
  if (type != TypePack) return;
  if (type == TypePackEventDeal::STARTER_PACK) return SetActive(CheckShowStarterPack());

  const std::vector<IdPack>& onSale = Helper::GetIdSaleBigGems();
  if (onSale.empty()) return DisableShop();
  SpawnElementPack(type, onSale.front());
  RunningProfile().InfoEventDealPack = {false, type, onSale.front(), kEventSlot};
}

bool UIShopLimitedEventDeal::CheckShowStarterPack() {
  constexpr auto kType = TypePackEventDeal::STARTER_PACK;
  constexpr auto kPack = IdPack::STARTER_PACK;
  // A result of 3 from MostDragonStars still qualifies; 4 does not, whatever IsCanShowPack says.
  const bool isEligible = DealRotation::MostDragonStars() <= kMostStarsOfANewcomer && Helper::IsCanShowPack(kPack);
  if (isEligible) {
    SpawnElementPack(kType, kPack);
  } else {
    Lobby().uiMainLobby->DisableBtnEventDeal(kType);
    // With this section hidden, the light passes to the rotating deal, which may not have a cell
    // yet.
    if (const auto rotating = Lobby().uiShopIAP->uiShopPack->PackDeal) rotating->ActiveFxLight(true);
  }
  RunningProfile().InfoEventDealPack = {!isEligible, kType, kPack, kEventSlot, Helper::IsBigSale()};
  return isEligible;
}

void UIShopLimitedEventDeal::SpawnElementPack(TypePackEventDeal type, IdPack id) {
  // CheckShowPack can run repeatedly, and without this the old cell would stay beside the new one.
  if (eventPack) eventPack->GetNode()->Destroy();
  eventPack = listPrefabPackEvent.at(type).Instantiate<ElementLimitedEventDeal>(GetNode());
  eventPack->Init(id, kEventSlot, type);
  eventPack->ActiveFxLight(!Lobby().uiShopIAP->UiShopBigSaleDeal->IsActiveSelf());
  Lobby().uiMainLobby->ActiveBtnEventDeal(type, id);
}

void UIShopLimitedEventDeal::SetPrice() {
  if (eventPack) eventPack->SetPrice();
}

void UIShopBigSaleDeal::Bind(Fields& fields) { fields.Required("listPrefabPackEvent", listPrefabPackEvent); }

void UIShopBigSaleDeal::Init() {
  // The cast relies on the rule's numbers matching the values of TypePackBigSaleDeal.
  const auto season = static_cast<TypePackBigSaleDeal>(Helper::TypePackBigSaleSpecialEvent());
  if (season == TypePackBigSaleDeal::BIG_SALE_HALLOWEEN) {
    SpawnElementPack(season, IdPack::BIG_SALE_HALLOWEEN);
  } else if (season != TypePackBigSaleDeal::BIG_SALE_NOEL) {
    DisableShop();
  }
}

void UIShopBigSaleDeal::SpawnElementPack(TypePackBigSaleDeal type, IdPack id) {
  // `at` throws if the map has no template for this kind.
  EventBigSale = listPrefabPackEvent.at(type).Instantiate<ElementBigSaleDeal>(GetNode());
  EventBigSale->Init(id, kSeasonalSlot, type);
  Lobby().uiMainLobby->ActiveBtnBigSaleSpecialEvent(type, id);
  RunningProfile().InfoBigSaleSpecialEventPack = {false, type, id, kSeasonalSlot};
}

}  // namespace pyre
