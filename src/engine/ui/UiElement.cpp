/*
 * Links interface elements to their rectangle and to the canvases and groups above them, which are
 * found by walking up the parents.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/Canvas.h"

namespace pyre {

void UnsettleLayout(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    // Goes on past the first canvas, since UiSystem starts a layout only from root canvases.
    if (Canvas* canvas = at->Get<Canvas>()) canvas->Unsettle();
  }
}

RectTransform* UiElement::GetRect() const {
  if (!rect) rect = &RectTransform::Of(*GetNode());
  return rect;
}

void Control::Bind(Fields& fields) {
  fields.Optional("interactable", interactable);
  fields.Optional("reach", reach);
}

bool Control::IsUsable() const {
  if (!interactable || !IsLive()) return false;
  for (const Node* at = GetNode(); at; at = at->Parent()) {
    const CanvasGroup* group = at->Get<CanvasGroup>();
    if (group && !group->IsInteractable()) return false;
  }
  return true;
}

}  // namespace pyre
