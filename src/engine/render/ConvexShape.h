#pragma once

#include <span>

#include "engine/core/Math.h"

namespace pyre {

/// Whether a point lies inside or on the edge of a convex shape, whichever way its corners turn.
inline bool ConvexHolds(std::span<const Vec2> corners, Vec2 point) {
  bool below = false;
  bool above = false;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    const Vec2 from = corners[corner];
    const Vec2 edge = corners[(corner + 1) % corners.size()] - from;
    const float turn = edge.x * (point - from).y - edge.y * (point - from).x;
    below = below || turn < 0;
    above = above || turn > 0;
  }
  return !(below && above);
}

}  // namespace pyre
