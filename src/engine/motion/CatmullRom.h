#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pyre {

/// The cubic from `from` to `to` with the given slopes at its ends, at `t` from 0 to 1.
template <class T>
T Hermite(const T& from, const T& leaving, const T& to, const T& arriving, float t) {
  const T span = to - from;
  return from + t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * span)));
}

/// A smooth curve through points, measured so that it can be travelled at an even speed.
class CatmullRom {
 public:
  CatmullRom() = default;
  CatmullRom(std::vector<Vec2> points, bool closed);

  float Length() const { return distances.empty() ? 0 : distances.back(); }

  /// The position after `share` (0 to 1) of the length. A curve without points gives the origin.
  Vec2 PositionAt(float share) const;

  /// The share of the length at which the curve passes the point `index`.
  float ShareAtPoint(size_t index) const;

 private:
  int SegmentCount() const;
  Vec2 ControlPoint(int index) const;
  /// `along` counts segments: 1.5 is half way from the second point to the third.
  Vec2 Evaluate(float along) const;

  std::vector<Vec2> points;
  /// The length covered at evenly spaced samples of each segment.
  std::vector<float> distances;
  bool closed = false;
};

}  // namespace pyre
