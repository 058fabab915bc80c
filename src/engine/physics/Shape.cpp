/*
 * Tests rounded boxes against one another, a point or a moving circle. Each test works in a core's
 * own frame, where the core is an upright box about the origin, and treats the radius as an
 * allowed distance from it, so circles, capsules and boxes share the same code. Overlaps compares
 * cores first and corners after, while Sweep casts a ray at the enlarged core.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pyre {
namespace {

constexpr float kMiss = std::numeric_limits<float>::infinity();

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }
Vec2 ToLocal(const Shape& shape, Vec2 offset) {
  return {glm::dot(offset, shape.axis), glm::dot(offset, Across(shape.axis))};
}
Vec2 ToWorld(const Shape& shape, Vec2 local) {
  return shape.center + shape.axis * local.x + Across(shape.axis) * local.y;
}

std::array<Vec2, 4> Corners(Vec2 half) { return {half, Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y)}; }

// The gap is how far the point lies past the half size on each axis, or zero within it. With a
// half core of (3, 1), the local point (5, -2) has the gap (2, 1); its square, 5, is within a
// reach of 3 but not of 2.
bool IsNearCore(const Shape& shape, Vec2 point, float reach) {
  const Vec2 gap = glm::max(glm::abs(ToLocal(shape, point - shape.center)) - shape.halfCore, Vec2(0));
  return glm::dot(gap, gap) <= reach * reach;
}

/// Whether a side of `shape`'s core has all of `other`'s core beyond it.
bool Separates(const Shape& shape, const Shape& other) {
  // The radius is left at zero, so that Bounds measures the core alone. This tries only the axes
  // of `shape`, which is why Overlaps asks in both orders.
  const Shape local{ToLocal(shape, other.center - shape.center), ToLocal(shape, other.axis), other.halfCore};
  return !local.Bounds().Overlaps({-shape.halfCore, shape.halfCore});
}

bool HasCornerNear(const Shape& shape, const Shape& other, float reach) {
  return std::ranges::any_of(Corners(shape.halfCore),
                             [&](Vec2 corner) { return IsNearCore(other, ToWorld(shape, corner), reach); });
}

float RayToBox(Vec2 origin, Vec2 direction, Vec2 half) {
  // Starting at zero makes a box behind the origin a miss, since its `leave` is negative.
  float enter = 0;
  float leave = kMiss;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to these sides never crosses them, and dividing by zero could give NaN for an
    // origin on a side.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return kMiss;
      continue;
    }
    const float first = (-half[axis] - origin[axis]) / direction[axis];
    const float second = (half[axis] - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave ? enter : kMiss;
}

float RayToCircle(Vec2 toCenter, Vec2 direction, float radius) {
  const float along = glm::dot(toCenter, direction);
  const float aside = glm::dot(toCenter, Across(direction));
  if (along <= 0 || std::abs(aside) > radius) return kMiss;
  // Steps back from the point nearest the centre by half the chord: for a centre at (5, 3), a
  // radius of 5 and the direction (1, 0), that is 5 - 4 = 1.
  return along - std::sqrt(radius * radius - aside * aside);
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
  const float reach = radius + other.radius;
  if (halfCore == Vec2(0)) return IsNearCore(other, center, reach);
  if (other.halfCore == Vec2(0)) return IsNearCore(*this, other.center, reach);
  if (!Separates(*this, other) && !Separates(other, *this)) return true;
  // Two boxes that lie apart are nearest at a corner of one of them.
  return reach > 0 && (HasCornerNear(*this, other, reach) || HasCornerNear(other, *this, reach));
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  const Vec2 onCore = ToWorld(*this, glm::clamp(ToLocal(*this, point - center), -halfCore, halfCore));
  const float distance = glm::distance(onCore, point);
  // Here the distance exceeds the radius, so it is not zero when divided by.
  return distance <= radius ? point : onCore + (point - onCore) * (radius / distance);
}

std::optional<float> Shape::Sweep(Vec2 origin, float circleRadius, Vec2 direction) const {
  const float reach = radius + circleRadius;
  // Must come first: RayToCircle would give a negative distance for an origin inside a corner's
  // circle.
  if (IsNearCore(*this, origin, reach)) return 0.0f;
  // The circle's centre is a ray against the core grown by both radii: a cross of two boxes, and four round corners.
  const Vec2 from = ToLocal(*this, origin - center);
  const Vec2 heading = ToLocal(*this, direction);
  float nearest =
      std::min(RayToBox(from, heading, halfCore + Vec2(reach, 0)), RayToBox(from, heading, halfCore + Vec2(0, reach)));
  for (const Vec2 corner : Corners(halfCore)) nearest = std::min(nearest, RayToCircle(corner - from, heading, reach));
  if (nearest == kMiss) return std::nullopt;
  return nearest;
}

}  // namespace pyre
