/*
 * Takes the lobby to its shop page, offers the big sales, and opens the popups that sell or
 * confirm a purchase. The gem and coin entries share one routine that chooses between a screen
 * over the others and the lobby's tab, while the chest entry goes to the screen directly. Deal
 * events are passed on to the section of uiShopIAP that holds the deal. BindShop must have filled
 * uiShopIAP before the page's other methods run, as they use it unchecked.
 */
#include "foundation/profile/Profile.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "shop/currency/PopupShopEnergy.h"
#include "shop/currency/ShopPrompts.h"
#include "shop/deals/DailyDeals.h"
#include "shop/deals/DealCells.h"
#include "shop/deals/SaleSections.h"
#include "shop/deals/UIShopLimitedSpecialDeal.h"
#include "shop/page/UIShopIapNew.h"
#include "shop/page/UIShopIosReview.h"

namespace pyre {
namespace {

/// Over open screens the shop opens as one more; with none, the tab bar turns to it.
void GoToSection(LobbyController& lobby, TypeGoIap section, Action onOpen, Action onClose) {
  UIShopIapNew& shop = *lobby.uiShopIAP;
  if (GameManager::Instance()->TopScreen() && !shop.IsShow()) {
    lobby.OpenUIShopIAP(std::move(onOpen), std::move(onClose));
  }
  shop.Move(section);
  // Asked again, since the opening above may have changed the answer. Turning the tab, or moving a
  // shop already on show, runs neither onOpen nor onClose.
  if (!shop.IsShow()) lobby.tabViewController->OnChooseElementFromSelection(TabViewController::kShop);
}

/// A sale may be on while its section has no cell for it.
bool OpenOfferOf(DealCell* cell) {
  if (cell) cell->OnClickBtnBuy();
  // The result tells OfferBigSale whether there was an offer to open, so a null cell lets it go on
  // to the next sale.
  return cell;
}

}  // namespace

void LobbyController::BindShop(Fields& fields) { fields.Required("uiShopIAP", uiShopIAP); }

void LobbyController::SetUpShop() { uiShopIAP->Init(); }

// Opens at most one offer in a call, asking in the order start, gem, Halloween. An open gate does
// not end the search by itself: the section must also have a cell.
void LobbyController::OfferBigSale() {
  Profile& profile = RunningProfile();
  // Each gate is taken only when it is asked, so a sale that was not asked for this time greets on a later visit.
  if (profile.IsShowBigSaleStart() && OpenOfferOf(uiShopIAP->uiShopPack->PackDeal)) return;
  if (profile.IsShowBigSaleGem() && OpenOfferOf(uiShopIAP->uiShopEventPack->eventPack)) return;
  if (profile.IsShowBigSaleHalloween()) OpenOfferOf(uiShopIAP->UiShopBigSaleDeal->EventBigSale);
}

void LobbyController::OnShopPageShown() {
  if (const auto cell = uiShopIAP->uiShopEventPack->eventPack) cell->PlayAnimationBgIcon();
  if (const auto cell = uiShopIAP->UiShopBigSaleDeal->EventBigSale) cell->PlayAnimationBgIcon();
  uiShopIAP->SetLayoutPriceIAP();
}

void LobbyController::OnLimitedDealObtained() { uiShopIAP->uiShopPack->OnObtained(); }

void LobbyController::OnEventDealSoldOut() { uiShopIAP->uiShopEventPack->DisableShop(); }

void LobbyController::OnSeasonalDealObtained() { uiShopIAP->UiShopBigSaleDeal->DisableShop(); }

void LobbyController::OnDragonBought() {
  uiShopIAP->uiShopEventPack->CheckShowPack(TypePackEventDeal::STARTER_PACK);
  uiShopIAP->uiShopPack->CheckShowPack(uiShopIAP->uiShopPack->typePackX);
}

// The popup may not have been created yet, and then there is nothing to update. An empty time
// means that energy is full, which is how UITopLobby reports it.
void LobbyController::ShowEnergyCountdown(const std::optional<std::string>& time) {
  if (!popupShopEnergy) return;
  if (time) {
    popupShopEnergy->SetTime(*time);
  } else {
    popupShopEnergy->SetMaxEnergy();
  }
}

void LobbyController::OpenUIShopIAP(Action actionOpen, Action actionClose) {
  ShowPageAsScreen(*uiShopIAP, popupIAPTranform, std::move(actionOpen), std::move(actionClose));
}

void LobbyController::OpenUIShopGem(Action actionOpen, Action actionClose) {
  GoToSection(*this, TypeGoIap::GoShopGem, std::move(actionOpen), std::move(actionClose));
}

void LobbyController::OpenUIShopCoin(Action actionOpen, Action actionClose) {
  GoToSection(*this, TypeGoIap::GoShopCoin, std::move(actionOpen), std::move(actionClose));
}

// Opens the shop as a screen even when no other screen is open, where the gem and coin entries
// would turn the tab.
void LobbyController::OpenUIShopChest(Action actionOpen, Action actionClose) {
  OpenUIShopIAP(std::move(actionOpen), std::move(actionClose));
  uiShopIAP->Move(TypeGoIap::GoShopChest);
}

void LobbyController::OpenPopupShopEnergy() {
  OpenCached(popupShopEnergy, PathPrefabs::POPUP_SHOP_ENERGY, popupTranform1,
             [](PopupShopEnergy& popup) { popup.Show(true, false); });
}

void LobbyController::OpenPopupNotEnoughResource(TypeEnoughResource missing, std::string why, Action actionOpenShop,
                                                 Action actionCloseShop) {
  OpenCached(popupNotEnoughResource, PathPrefabs::POPUP_NOT_ENOUGH_RESOURCE, popupTranform2,
             [=](PopupNotEnoughResource& popup) {
               // The actions are set anew at each opening, so that a kept popup does not run those
               // of an earlier call.
               popup.actionOpenShop = actionOpenShop;
               popup.actionCloseShop = actionCloseShop;
               popup.SetInfo(missing, why);
               popup.Show(true, false);
             });
}

void LobbyController::OpenPopupConfirmBuyCoin(const InfoPackCoin& data) {
  OpenCached(popupConfirmBuyCoin, PathPrefabs::POPUP_CONFIRM_BUY_COIN, popupTranform1,
             [data](PopupConfirmBuyCoin& popup) {
               popup.Init(data);
               popup.Show(true, false);
             });
}

void LobbyController::OpenPopupConfirmDailySpecialDeal(ElementShopDailySpecialDeal* element, const GiftList& data,
                                                       int price) {
  OpenCached(popupConfirmDailySpecialDeal, PathPrefabs::POPUP_CONFIRM_DAILY_SPECIAL_DEAL, popupTranform1,
             [cell = Ref(element), data, price](PopupConfirmDailySpecialDeal& popup) {
               popup.Init(cell, data, price);
               popup.Show(true, false);
             });
}

void LobbyController::OpenShopIosReview() {
  OpenCached(popupShopIosReview, PathPrefabs::POPUP_SHOP_REVIEW_IOS, popupTranform1,
             [](UIShopIosReview& popup) { popup.Show(true, false); });
}

}  // namespace pyre
