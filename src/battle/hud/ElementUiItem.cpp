/*
 * Runs one pickup cell through its cycle: `SetTypeItem` claims it and sets the icon, `Setup`
 * starts the countdown, and `Reset` frees it. `Setup` relies on the type set before it, both for
 * the icon and for the check of the effect.
 */
#include "battle/hud/ElementUiItem.h"

#include "battle/flow/GameController.h"
#include "engine/ui/Ui.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementUiItem);

void ElementUiItem::Bind(Fields& fields) {
  fields.Required("listSprItemsMove", listSprItemsMove);
  fields.Required("icon", icon);
  fields.Required("imgDisable", imgDisable);
}

void ElementUiItem::SetTypeItem(TypeItem kind, bool isSelected) {
  type = kind;
  IsSelected = isSelected;
  countdown.Kill();
  imgDisable->SetFill(0);
  icon->SetSprite(listSprItemsMove.at(kind));
}

void ElementUiItem::Setup(float timeLive) {
  if (!IsEffectOn()) return Reset();
  SetActive(true);
  countdown.Kill();
  imgDisable->SetFill(0);
  // The flight has already used one second: an effect of 10 seconds fills the cell over 9.
  countdown =
      tween::Fill(imgDisable, 1, timeLive - kFlightSeconds).SetEase(Ease::Linear).OnComplete([this] { Reset(); });
}

void ElementUiItem::Reset() {
  IsSelected = false;
  countdown.Kill();
  SetActive(false);
}

bool ElementUiItem::IsEffectOn() const {
  const ShipData& dragon = *Battle().shipController->shipData;
  switch (type) {
    case TypeItem::Shield:
      return dragon.IsShield();
    case TypeItem::Magnet:
      return dragon.IsMagnet();
    case TypeItem::SpeedUp:
      return dragon.IsSpeedup;
    default:
      // Other kinds have no state to ask the dragon for, so they count as running.
      return true;
  }
}

}  // namespace pyre
