/*
 * Fills reward cells with an icon and an amount, and explains a kind of reward on a tap.
 * ElementUIGift::Show finds the icon in the tables and goes through SetInfo, which also keeps the
 * kind and the backdrop flag for ExplainGift to use at the tap. The pack's cell only displays,
 * while the lobby's icon explains a kind fixed by its template.
 */
#include "progression/widgets/ElementUIGift.h"

#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/GameData.h"
#include "progression/gifts/Gifting.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementUIGift);
PYRE_BEHAVIOUR(ElementUIGiftPack);
PYRE_BEHAVIOUR(ElementPopupInfo);

void ElementUIGift::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtQuantity", txtQuantity);
  fields.Optional("claimed", claimed);
  Offer("OnClickButtonGift", &ElementUIGift::OnClickButtonGift);
}

void ElementUIGift::Show(const DataElementGift& gift, bool hidesBackdrop) {
  SetInfo(Tables().dataUI.GetInfoGift(gift.type).icon, ShownNumber(gift.amount), gift.type, hidesBackdrop);
}

void ElementUIGift::SetInfo(const SpriteRef& spr, const std::string& value, TypeGift kind, bool hidesBackdrop) {
  spr.ShowOn(*imgIcon);
  txtQuantity->SetText(value);
  type = kind;
  isHideBG = hidesBackdrop;
}

void ElementUIGift::SetClaimed(bool isClaimed) {
  // The mark is optional: in a template without one this does nothing.
  if (claimed) claimed->SetActive(isClaimed);
}

void ElementUIGift::OnClickButtonGift() { ExplainGift(type, isHideBG); }

void ElementUIGiftPack::Bind(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtQuantity", txtQuantity);
  fields.Required("objBgAmount", objBgAmount);
}

void ElementUIGiftPack::SetInfo(const SpriteRef& spr, int value, bool isShowAmount) {
  spr.ShowOn(*imgIcon);
  // A single item with `isShowAmount` false gets neither number nor plate; five items get both
  // whatever the flag says.
  const bool showsAmount = isShowAmount || value > 1;
  txtQuantity->SetText(showsAmount ? ShownNumber(value) : "");
  objBgAmount->SetActive(showsAmount);
}

void ElementPopupInfo::Bind(Fields& fields) {
  fields.Required("type", type);
  Offer("ShowInfo", &ElementPopupInfo::ShowInfo);
}

void ElementPopupInfo::ShowInfo() {
  // On any other screen the tap is ignored.
  if (GameManager::Instance()->currentScreen == TypeScreenGame::LOBBY) ExplainGift(type);
}

}  // namespace pyre
