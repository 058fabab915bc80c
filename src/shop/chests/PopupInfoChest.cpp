/*
 * Shows one chest's title, picture, gifts and gem price, and sells that chest. Init sets the chest
 * that a later tap buys; the purchase pays through PayForChest, then hands the gift list to
 * UIShopChestNew.
 */
#include "shop/chests/PopupInfoChest.h"

#include "engine/ui/Ui.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "online/analytics/Analytics.h"
#include "progression/widgets/GiftCells.h"
#include "progression/widgets/PriceButton.h"
#include "shop/chests/UIShopChest.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupInfoChest);

void PopupInfoChest::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtTitle", txtTitle);
  fields.Required("imgChest", imgChest);
  fields.Required("listGifts", listGifts);
  fields.Required("btnBuy", btnBuy);
  fields.Required("titles", titles);
  fields.Required("listSprChests", listSprChests);
  Offer("OnClickBtnBuy", &PopupInfoChest::OnClickBtnBuy);
}

void PopupInfoChest::Init(TypeChest type) {
  _type = type;
  txtTitle->SetText(titles.at(ToInt(type)).Text());
  listSprChests.at(ToInt(type)).ShowOn(*imgChest);
  listGifts->Fill(Tables().shopChests.GiftsOf(type));
  btnBuy->SetPrice({TypeMoney::Diamond, Tables().shopChests.PriceOf(type)});
}

void PopupInfoChest::OnClickBtnBuy() {
  // Closed before PayForChest is tried, since that opens the gem shop when gems are short, and
  // this popup would otherwise still be open along with it.
  if (!btnBuy->GetPrice().IsAffordable()) OnBackPressed();
  if (!PayForChest(_type)) return;
  SoundManager::Instance()->PlaySoundUpgrade();
  UIShopChestNew::ShowReward(Tables().shopChests.GiftsOf(_type), Analytics::open_chest_iap);
}

}  // namespace pyre
