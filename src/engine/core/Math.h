#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// Angles are degrees, counter-clockwise. A heading of 0 points up the screen and 180 down.
namespace pyre {

/// glm leaves a plain `Vec2 v;` unset: write `Vec2 v{};`.
using Vec2 = glm::vec2;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
/// Stops at both ends.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The nearest integer; a half goes to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
/// The unit vector of a heading, and the heading of a vector.
Vec2 DirectionOf(float heading);
float HeadingOf(Vec2 direction);

inline float WrapAngle(float degrees) { return degrees >= 0 && degrees < 360 ? degrees : Repeat(degrees, 360); }
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float from, float to, float maxTurn);
/// The spherical blend of two rotations: an even turn, the shortest way.
float SlerpAngle(float from, float to, float t);
/// The normalised-linear blend of two rotations: slower at both ends of a wide turn.
float NlerpAngle(float from, float to, float t);

/// An upright rectangle; its edges count as inside.
struct Rect {
  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  Vec2 min{};
  Vec2 max{};
};

/// Where a space's two axes and its origin lie in another.
struct Affine {
  Vec2 Vector(Vec2 local) const { return x * local.x + y * local.y; }
  Vec2 Point(Vec2 local) const { return origin + Vector(local); }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
  /// A space squashed flat has no inverse; everything then maps to zero.
  Affine Inverse() const;
  /// The upright rectangle around a transformed one.
  Rect Bounds(const Rect& local) const;

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};
};

}  // namespace pyre
