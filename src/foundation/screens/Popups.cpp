/*
 * Implements the shared popup kinds on top of UICanvas, along with two plain behaviours that never
 * enter the screen stack. Bind connects each one to its template's fields, and the other methods
 * rely on those references being set.
 */
#include "foundation/screens/Popups.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"

namespace pyre {

PYRE_BEHAVIOUR(UICanvasPopup);
PYRE_BEHAVIOUR(UIPopup);
PYRE_BEHAVIOUR(BasePopup);
PYRE_BEHAVIOUR(PopupCheckUnlock);
PYRE_BEHAVIOUR(ButtonRegion);

void UICanvasPopup::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnBG", btnBG);
}

void UICanvasPopup::OnCreate() { btnBG->onClick.Add(this, &UICanvasPopup::OnClickBG); }

void UIPopup::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("PopupContainer", PopupContainer);
  // Optional fields keep the defaults from the header when a template leaves them out.
  fields.Optional("scaleVector", scaleVector);
  fields.Optional("time", time);
}

void UIPopup::ShowPopup() {
  // This class's Show ignores the second argument and passes true on, so the main panel is hidden
  // despite the false.
  Show(true, false);
  PopupContainer->SetLocalScale(scaleVector);
  // Grows from 0.65 to full size in 0.25 seconds by default; OutBack overshoots a little before it
  // settles.
  tween::Scale(PopupContainer, 1, time).SetEase(Ease::OutBack);
}

void BasePopup::Bind(Fields& fields) { fields.Optional("isDestroy", isDestroy); }

void BasePopup::Show(bool isShow) {
  // A destroyed popup cannot be shown again, so callers must not keep a pointer to it.
  if (!isShow && isDestroy) return GetNode()->Destroy();
  SetActive(isShow);
}

void PopupCheckUnlock::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtUnlock", txtUnlock);
  fields.Required("txtRequirementUnlock", txtRequirementUnlock);
  fields.Required("imgIcon", imgIcon);
}

void PopupCheckUnlock::InitInfo(const std::string& strUnlock, const std::string& strRequirementUnlock,
                                const Sprite* spr) {
  txtUnlock->SetText(strUnlock);
  txtRequirementUnlock->SetText(strRequirementUnlock);
  imgIcon->SetSprite(spr);
}

void ButtonRegion::Bind(Fields& fields) {
  fields.Required("objActive", objActive);
  fields.Required("objDisAtive", objDisAtive);
}

void ButtonRegion::ChangeState(bool isActive) {
  for (Node* node : objActive) node->SetActive(isActive);
  for (Node* node : objDisAtive) node->SetActive(!isActive);
}

}  // namespace pyre
