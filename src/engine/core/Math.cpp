/*
 * Does the arithmetic for angles, vectors and transforms. The angle blends take the shortest
 * signed turn from `DeltaAngle`, add some part of it to `from` and wrap the sum into [0, 360).
 * `DirectionOf` and `HeadingOf` convert between headings and vectors.
 */
#include "engine/core/Math.h"

namespace pyre {

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself: -1e-9 wrapped by 360 comes out as
  // 360, which must become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 vector) {
  constexpr float kShortest = 1e-5f;
  const float length = Length(vector);
  return length > kShortest ? vector / length : Vec2{};
}

Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 up = DirectionOf(degrees);
  return Vec2{up.y, -up.x} * vector.x + up * vector.y;
}

Vec2 DirectionOf(float heading) { return {-std::sin(heading * kDegToRad), std::cos(heading * kDegToRad)}; }

float HeadingOf(Vec2 direction) { return WrapAngle(std::atan2(-direction.x, direction.y) * kRadToDeg); }

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped difference is 340, so the turn is -20.
  const float turn = WrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowardsAngle(float from, float to, float maxTurn) {
  return WrapAngle(MoveTowards(from, from + DeltaAngle(from, to), maxTurn));
}

float SlerpAngle(float from, float to, float t) { return WrapAngle(from + DeltaAngle(from, to) * Clamp01(t)); }

float NlerpAngle(float from, float to, float t) {
  // Blends half the turn and doubles the result, as quaternions do. Half a turn is at most 90
  // degrees, so the blended vector never shrinks to zero.
  const Vec2 halfTurn = Lerp(kUp, DirectionOf(DeltaAngle(from, to) / 2), t);
  return WrapAngle(from + 2 * HeadingOf(halfTurn));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {Vec2{}, Vec2{}, Vec2{}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{}};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& local) const {
  const Vec2 size = local.Size();
  // Absolute axes add up the reach of both sides: a unit square turned by 45 degrees gets a box
  // 1.414 wide.
  return Rect::Around(Point(local.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

}  // namespace pyre
