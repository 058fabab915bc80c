#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace pyre {

/// The points of a flight path or a formation. Content gives a list of points, or a name from content/tables/paths/
/// (`swoop`; `-swoop` for its mirror image), or `{use: swoop, shift: [0, -2], scale: [1, 0.5], reverse: true}`, or
/// lines of text in which each `o` is a place.
struct Route {
  Route Mirrored() const { return Scaled({-1, 1}); }
  Route Scaled(Vec2 factor) const;
  Route Shifted(Vec2 offset) const;
  /// Shifted so that its first point lies at `start`.
  Route From(Vec2 start) const { return Shifted(start - listPos.at(0)); }
  /// From point to point; the curve through them is a little longer.
  float Length() const;

  std::vector<Vec2> listPos;
};

void ReadValue(const Data& data, Route& route, Fields& context);

}  // namespace pyre
