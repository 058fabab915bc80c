#pragma once

#include "foundation/ids/BattleIds.h"

namespace pyre {

/// Anything that a bullet can hurt. A bullet looks for it on the node of the collider that it touches.
class IHealth {
 public:
  virtual ~IHealth() = default;

  virtual void HP(float damage) = 0;
  /// The effect that a bullet shows where it hits.
  virtual TypeEffectExploision GetTypeBulletImpact() = 0;
};

}  // namespace pyre
