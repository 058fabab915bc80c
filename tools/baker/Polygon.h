#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace pyre {

/// A point of a picture, in pixels from its top left.
using Point = std::array<double, 2>;

/// Positive when `o`, `a`, `b` turn as the corners of a convex hull do.
inline double Cross(const Point& o, const Point& a, const Point& b) {
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

/// Positive for corners that turn as a convex hull's do.
inline double SignedArea(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Point& a = polygon[index];
    const Point& b = polygon[(index + 1) % polygon.size()];
    twice += a[0] * b[1] - b[0] * a[1];
  }
  return twice / 2;
}

/// The part of a convex shape where `depth` of a point, which changes linearly across it, is not negative.
template <class Depth>
std::vector<Point> CutAlong(const std::vector<Point>& shape, const Depth& depth) {
  std::vector<Point> kept;
  for (std::size_t index = 0; index < shape.size(); ++index) {
    const Point& from = shape[index];
    const Point& to = shape[(index + 1) % shape.size()];
    if (depth(from) >= 0) kept.push_back(from);
    if ((depth(from) >= 0) != (depth(to) >= 0)) {
      const double share = depth(from) / (depth(from) - depth(to));
      kept.push_back({from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share});
    }
  }
  return kept;
}

}  // namespace pyre
