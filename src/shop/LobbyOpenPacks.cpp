/*
 * Opens the lobby's sale-pack, chest-info and premium popups, and the rewards of stored chests. A
 * pack id is matched against inclusive enum ranges, and the range it falls in picks the popup, its
 * cache and its prefab path. Packs and chest info go through OpenCached with a step that fills and
 * shows the popup; premium goes through OpenFresh and is filled after the call.
 */
#include "foundation/rules/OfferRules.h"
#include "foundation/save/StoredChests.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "shop/chests/PopupInfoChest.h"
#include "shop/chests/UIShopChest.h"
#include "shop/packs/PopupBigSale.h"
#include "shop/premium/PopupPremium.h"
#include "shop/premium/UIShopPremium.h"

namespace pyre {

void LobbyController::CheckConsumeIAP() {
  const StoredChests chests = StoredChests::Take();
  if (chests.Any()) UIShopChestNew::OpenRewardsChest(chests.rune, chests.pet, chests.dragon, chests.king);
}

void LobbyController::OnPassEnded(IdPack) { UIShopPremium::FollowSavedPasses(); }

void LobbyController::OpenPopupPack(IdPack idPack, Action actionSuccess, bool isShowStart) {
  using enum IdPack;
  using namespace PathPrefabs;
  tabViewController->ActiveNotiNewOfferIAP(false);
  // The notice is switched off before this test, so it goes out even when the starter pack is
  // refused.
  if (idPack == STARTER_PACK && !Helper::IsCanShowPack(idPack)) return;

  const auto present = [=](BasePopupPack& popup) {
    popup.Show(true, false);
    popup.Init(idPack, isShowStart && idPack != STARTER_PACK);
    popup.actionSucess = actionSuccess;
  };
  // Both ends of a range count, so the ids of a family must stay together in IdPack: a new id put
  // between two of them would open their popup. An id in no range opens nothing.
  const auto offer = [&](IdPack first, IdPack last, auto& cache, const char* path) {
    if (idPack >= first && idPack <= last) OpenCached(cache, path, popupTranform1, present);
  };
  offer(STARTER_PACK, STARTER_PACK, popupStarterPack, POPUP_STARTER_PACK);
  offer(SUPPLY_PACK_X2_COIN, SUPPLY_PACK_X4_GEM, popupSupplyPack, POPUP_SUPPLY_PACK);
  offer(FRAGMENT_PACK_X2_COIN, FRAGMENT_PACK_X4_GEM, popupFragmentPack, POPUP_FRAGMENT_PACK);
  offer(DRAGON_PACK_X2_COIN_R5, DRAGON_PACK_X4_GEM_R5, popupPackDragon5, POPUP_DRAGON_PACK_5);
  offer(ROYAL_GOLD_PACK_X2, ROYAL_GOLD_PACK_X5, popupRoyalGoldPack, POPUP_ROYAL_GOLD_PACK);
  offer(BIG_SALE_GEM_1, BIG_SALE_GEM_3, popupBigSaleGem, POPUP_BIG_SALE_GEM);
  offer(BIG_SALE_HALLOWEEN, BIG_SALE_HALLOWEEN, popupBigSaleHalloween, POPUP_BIG_SALE_HALLOWEEN);
}

void LobbyController::OpenPopupInfoChest(TypeChest type) {
  OpenCached(popupInfoChest, PathPrefabs::POPUP_INFO_CHEST, popupTranform2, [type](PopupInfoChest& popup) {
    popup.Init(type);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupPremium() {
  auto& popup = OpenFresh<PopupPremium>(PathPrefabs::POPUP_PREMIUM, popupTranform1);
  popup.InitInfo();
  popup.Show(true, false);
}

}  // namespace pyre
