/*
 * Fills and runs two shop popups: one shows a coin pack with its gem price and hands the sale to
 * its offer cell, the other names a missing resource and sends the player to the shop that sells
 * it.
 */
#include "shop/currency/ShopPrompts.h"

#include "engine/ui/Ui.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "online/analytics/AnalyticsNames.h"
#include "shop/currency/CurrencyOffers.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupConfirmBuyCoin);
PYRE_BEHAVIOUR(PopupNotEnoughResource);

void PopupConfirmBuyCoin::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listObjCoins", listObjCoins);
  fields.Required("offer", offer);
  Offer("OnClickBuy", &PopupConfirmBuyCoin::OnClickBuy);
}

void PopupConfirmBuyCoin::Init(const InfoPackCoin& infoData) {
  // Pack numbers count from 1 and the pictures from 0, so pack 3 shows the picture at index 2.
  ShowOnly(listObjCoins, infoData.ID - 1);
  offer->Show({infoData.PriceGem, {TypeGift::Coin, infoData.AmountCoin}});
}

void PopupConfirmBuyCoin::OnClickBuy() {
  // Closes the popup first when the gems fall short; the sale is called on both paths.
  if (!offer->IsAffordable()) OnBackPressed();
  offer->Sell(Analytics::shop_coin);
}

void PopupNotEnoughResource::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtButton", txtButton);
  fields.Required("pictures", pictures);
  fields.Required("txtWhy", txtWhy);
  Offer("OnClickBuy", &PopupNotEnoughResource::OnClickBuy);
}

void PopupNotEnoughResource::SetInfo(TypeEnoughResource missing, const std::string& why) {
  type = missing;
  if (why.empty()) {
    txtWhy->SetKey("lb_shop_not_enough");
  } else {
    txtWhy->SetText(why);
  }
  // The pictures must stand in the order of the enum, as its number is their index.
  ShowOnly(pictures, ToInt(type));
  const bool isOnSale = type >= TypeEnoughResource::Coin && type <= TypeEnoughResource::Fragment;
  txtButton->SetKey(isOnSale ? "btn_shop_buy" : "btn_shop_close");
}

void PopupNotEnoughResource::OnClickBuy() {
  OnBackPressed();
  // Reads the kind kept by `SetInfo`, which has to run before the popup is used, or `Coin` stands
  // in.
  switch (type) {
    case TypeEnoughResource::Coin:
      return Lobby().OpenUIShopCoin();
    case TypeEnoughResource::Gem:
      return Lobby().OpenUIShopGem();
    case TypeEnoughResource::Energy:
      return Lobby().OpenPopupShopEnergy();
    case TypeEnoughResource::Fragment:
      return Lobby().OpenUIShopChest(actionOpenShop, actionCloseShop);
  }
}

}  // namespace pyre
