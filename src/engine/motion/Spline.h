#pragma once

#include <vector>

#include "engine/motion/CatmullRom.h"

namespace pyre {

/// An authored flight path: movable nodes round an origin, read by the share of its length. Copy it to shift it for
/// one follower; share it (`std::shared_ptr`) for a whole wave.
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec2> localNodes, bool closed = false, Vec2 origin = Vec2(0));

  bool IsClosed() const { return closed; }
  Vec2 Origin() const { return origin; }
  /// Moves the whole path.
  void SetOrigin(Vec2 position) { origin = position; }

  size_t NodeCount() const { return nodes.size(); }
  const std::vector<Vec2>& LocalNodes() const { return nodes; }
  Vec2 NodePosition(size_t index) const { return origin + nodes.at(index); }
  void SetNodePosition(size_t index, Vec2 position) { SetNodeLocalPosition(index, position - origin); }
  void SetNodeLocalPosition(size_t index, Vec2 position);

  float Length() const { return curve.Length(); }

  /// The world position after `share` (clamped to 0..1) of the length; (0, 0) when there are no nodes.
  Vec2 PositionAt(float share) const;

 private:
  std::vector<Vec2> nodes;
  bool closed = false;
  Vec2 origin{0};
  CatmullRom curve;
};

}  // namespace pyre
