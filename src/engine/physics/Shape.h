#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace pyre {

/// A turned box with rounded corners, in world space. That one form is all three colliders: a circle has no core, a
/// capsule's core is a line, and a box has no radius.
struct Shape {
  Vec2 center{0};
  /// The unit direction of the core's own x axis.
  Vec2 axis{1, 0};
  Vec2 halfCore{0};
  float radius = 0;

  static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }

  Rect Bounds() const {
    const Vec2 lean = glm::abs(axis);
    const Vec2 reach = lean * halfCore.x + Vec2(lean.y, lean.x) * halfCore.y + radius;
    return {center - reach, center + reach};
  }

  bool Overlaps(const Shape& other) const;

  /// The point of the shape nearest to `point`; the point itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const;

  /// How far a circle travels from `origin` along the unit `direction` before it touches: 0 when it starts in touch.
  std::optional<float> Sweep(Vec2 origin, float circleRadius, Vec2 direction) const;
};

}  // namespace pyre
