/*
 * Keeps nodes relative to an origin, so moving the whole path needs no new measuring.
 */
#include "engine/motion/Spline.h"

#include <utility>

namespace pyre {

Spline::Spline(std::vector<Vec2> localNodes, bool isClosed, Vec2 position)
    : nodes(std::move(localNodes)), closed(isClosed), origin(position), curve(nodes, closed) {}

void Spline::SetNodeLocalPosition(size_t index, Vec2 position) {
  nodes.at(index) = position;
  // The curve holds its own copy of the nodes and their measured lengths, so it is rebuilt whole.
  curve = CatmullRom(nodes, closed);
}

Vec2 Spline::PositionAt(float share) const { return nodes.empty() ? Vec2(0) : origin + curve.PositionAt(share); }

}  // namespace pyre
