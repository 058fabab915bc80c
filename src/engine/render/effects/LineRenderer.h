#pragma once

#include <vector>

#include "engine/render/effects/Ribbon.h"

namespace pyre {

/// A band through points that the game sets: a beam, a warning line, a bolt.
class LineRenderer final : public Ribbon {
 public:
  void Bind(Fields& fields) override;
  void Draw(Painter& painter, const Paint& paint) const override;

  void SetEnds(Vec2 from, Vec2 to) { points.assign({from, to}); }

  std::vector<Vec2> points;
  bool local = false;  ///< Whether the points are in the node's space and not the world's.
};

}  // namespace pyre
