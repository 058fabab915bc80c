#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class ShipData : public Behaviour {
 public:
  void SetAnimation(TypeAniDragon type);
  void ActiveShieldRivive(bool isActive);

  /// What the enemies' flames must reach.
  Ref<Collider> ColHitLaze;
  void ActiveShieldItem(bool isActive);
  bool IsShield() const;
  bool IsMagnet() const;

  bool IsSpeedup = false;
  Ref<Node> FxMagnet;
  Ref<Node> FxSpeedUp;
};

}  // namespace pyre
