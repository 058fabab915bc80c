/*
 * Fills in one reward's icon and amount and remembers its kind for the tap that explains it.
 */
#include "battle/screens/ElementGift.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementGift);

void ElementGift::Bind(Fields& fields) {
  fields.Optional("iconGift", iconGift);
  fields.Required("txtAmount", txtAmount);
  Offer("OnClickInfoGift", &ElementGift::OnClickInfoGift);
}

void ElementGift::SetLayout(TypeGift kind, int amount) {
  type = kind;
  if (iconGift) Tables().dataUI.GetInfoGift(kind).icon.ShowOn(*iconGift);
  txtAmount->SetText(amount);
}

void ElementGift::OnClickInfoGift() {
  // The popup belongs to the battle's interface, so outside a battle a tap does nothing.
  if (GameController::Existing()) Battle().uiIngame->OpenPopupInfo(type, false);
}

}  // namespace pyre
