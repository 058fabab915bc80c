/*
 * Builds tweens for interface properties by handing the general To a getter and a setter bound to
 * one target. The public functions differ only in the pair of accessors they pass to Property.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace pyre::tween {
namespace {

template <class Target, class Value, class Get, class Set>
Tween Property(Target* target, Get get, Set set, Value to, float seconds) {
  // Value is deduced from the destination, so the getter's result is converted to that same type.
  return To(target, std::function<Value()>(std::bind_front(get, target)), to, std::bind_front(set, target), seconds);
}

}  // namespace

Tween AnchoredMove(RectTransform* rect, Vec2 to, float seconds) {
  return Property(rect, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween Size(RectTransform* rect, Vec2 to, float seconds) {
  return Property(rect, &RectTransform::GetSize, &RectTransform::SetSize, to, seconds);
}

Tween Fill(Image* image, float to, float seconds) {
  return Property(image, &Image::GetFill, &Image::SetFill, to, seconds);
}

Tween Fade(CanvasGroup* group, float toAlpha, float seconds) {
  return Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

// Dereferences the group, so it must refer to something.
Tween Fade(const Ref<CanvasGroup>& group, float toAlpha, float seconds) { return Fade(&*group, toAlpha, seconds); }

}  // namespace pyre::tween
