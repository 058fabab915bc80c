#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace pyre {

/// The screen that the game is laid out on. Screen points are its pixels from the lower left corner, y up.
inline constexpr Vec2 kScreenSize{720, 1280};
inline constexpr Vec2 kFieldHalfSize{4.05f, 7.2f};
inline constexpr Rect kField{{-kFieldHalfSize.x, -kFieldHalfSize.y}, kFieldHalfSize};
inline constexpr float kPixelsPerUnit = kScreenSize.y / (2 * kFieldHalfSize.y);
inline constexpr float kUnitsPerPixel = 1 / kPixelsPerUnit;

/// The one view of the field, fixed at the origin. A service.
class Camera {
 public:
  static Vec2 ScreenToWorld(Vec2 screenPoint) { return screenPoint * kUnitsPerPixel - kFieldHalfSize; }
  static Vec2 WorldToScreen(Vec2 worldPoint) { return (worldPoint + kFieldHalfSize) * kPixelsPerUnit; }

  /// Displaces the picture of the world only: not the interface, nor any position that the game reads.
  Vec2 shakeOffset{};
  Color background{0.106f, 0.063f, 0.2f, 1};
};

}  // namespace pyre
