#pragma once

#include <vector>

#include "engine/render/effects/Ribbon.h"

namespace pyre {

/// A band that follows its node, from where it is now back to where it was `time` seconds ago.
class TrailRenderer final : public Ribbon {
 public:
  void Bind(Fields& fields) override;
  void OnDisable() override { Clear(); }
  void OnLateFrame() override;
  void Draw(Painter& painter, const Paint& paint) const override;

  /// Forgets the way so far, so that a jump leaves no streak.
  void Clear();

  float time = 0.3f;
  Vec2 drift{};  ///< World units a second at which the trail is carried off, as the land scrolls.

 private:
  void TrimTail();

  /// Newest first.
  std::vector<Vec2> points;
  std::vector<double> moments;
};

}  // namespace pyre
