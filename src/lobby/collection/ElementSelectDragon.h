#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/rules/Unit.h"

namespace pyre {

class Button;
class PriceButton;
class Text;

/// The panel that hangs from the selected card, with the way to equip, unlock or try its unit.
class ElementSelectDragon final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// On the way to a battle (`isFullScreen`) a unit can be equipped, but neither unlocked nor tried.
  void SetUISelect(Unit unit, int editedSlot, bool isFullScreen);
  void SetPostElementSelectDragon(const Node& card);

  Ref<Node> btnEquip;

 private:
  void ShowUnlock(Unit unit);
  void OnClickGotoEvent();

  Ref<Node> drawer;
  Ref<Node> panelEquip;
  Ref<Node> gEquipped;
  Ref<Node> panelUnlock;
  Ref<PriceButton> btnUnlock;
  Ref<Button> btnUnlockByEvent;
  Ref<Text> txtUnlockByEvent;
  Ref<Node> btnUnlockByVideo;
  Ref<Text> txtUnlockByVideo;
  Ref<Node> panelLock;
  Ref<Node> btnTryNow;
  /// Where the event button leads: to the feather event, or else to the 7-day calendar.
  bool isEvent = true;
};

}  // namespace pyre
