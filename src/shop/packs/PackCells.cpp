/*
 * Fills the small cells in which an offer shows its gifts, taking pictures from the UI table by
 * gift type and the amounts from the caller. The popups call SetLayout again whenever a pack is
 * shown, so a cell keeps no state besides its widgets.
 */
#include "shop/packs/PackCells.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementGiftPack);
PYRE_BEHAVIOUR(ElementBonusPack);
PYRE_BEHAVIOUR(ElementGiftBigSaleHalloween);
PYRE_BEHAVIOUR(ElementGiftPackDragon);

void ElementGiftPack::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("txtAmount", txtAmount);
}

void ElementGiftPack::SetLayout(TypeGift type, int amount) {
  Tables().dataUI.GetInfoGift(type).icon.ShowOn(*icon);
  txtAmount->SetText(amount);
}

void ElementBonusPack::Bind(Fields& fields) {
  ElementGiftPack::Bind(fields);
  fields.Required("txtName", txtName);
}

void ElementBonusPack::SetLayout(TypeGift type, int amount) {
  // The base sets the ordinary icon, which the last line replaces with the shop's larger set; in
  // the reverse order the ordinary one would win.
  ElementGiftPack::SetLayout(type, amount);
  if (type == TypeGift::Gem) txtName->SetKey("lb_gem");
  if (type == TypeGift::Coin) txtName->SetKey("lb_coin");
  Tables().dataUI.GetInfoGift(type).iconShopPack.ShowOn(*icon);
}

void ElementGiftBigSaleHalloween::Bind(Fields& fields) { fields.Required("txtAmount", txtAmount); }

void ElementGiftBigSaleHalloween::SetLayout(int amount) { txtAmount->SetText(amount); }

void ElementGiftPackDragon::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtCount", txtCount);
  fields.Required("objCountText", objCountText);
}

void ElementGiftPackDragon::SetLayout(TypeGift type, int amount) {
  Tables().dataUI.GetInfoGift(type).icon.ShowOn(*imgIcon);
  // The count is visible just for fragments. A whole companion hides it, though its text is set
  // all the same.
  objCountText->SetActive(FragmentOwnerOf(type).has_value());
  txtCount->SetText(amount);
}

}  // namespace pyre
