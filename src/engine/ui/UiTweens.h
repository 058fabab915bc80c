/*
 * Declares tweens that carry a rectangle's position or size, an image's fill or a group's alpha to
 * a target over some seconds.
 */
#pragma once

#include "engine/motion/Tween.h"

namespace pyre {

class CanvasGroup;
class Image;
class RectTransform;

namespace tween {

Tween AnchoredMove(RectTransform* rect, Vec2 to, float seconds);
Tween Size(RectTransform* rect, Vec2 to, float seconds);
Tween Fill(Image* image, float to, float seconds);
Tween Fade(CanvasGroup* group, float toAlpha, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float toAlpha, float seconds);

}  // namespace tween
}  // namespace pyre
