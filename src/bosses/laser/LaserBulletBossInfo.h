#pragma once

#include "combat/bullets/lasers/Laser.h"

namespace pyre {

/// A boss's straight beam, from its own node through `posDir`. Its owner shows it, harmless, as a warning, and then
/// switches its damage on; while that is on it hurts the dragon in ticks of a tenth of a second, along 20 units of a
/// sweep `radius` either side (half a unit unless its owner narrows it). Hidden, it does nothing. Its tick clock runs
/// on from one attack to the next.
class LaserBulletBossInfo final : public Laser {
 public:
  static constexpr float kReach = 20;
  static constexpr float kHalfWidth = 0.5f;

  void Bind(Fields& fields) override;
  void OnFrame() override;

  /// `atk` is what ten ticks deal. It hides the beam.
  void InitInfo(float atk);
  void ActiveLase(bool isActive);
  void ActiveAttack(bool isActive) { isAttacking = isActive; }
  /// The next contact burns at once, whenever the last tick was.
  void BurnAtFirstContact() { MakeTickDue(); }

  Ref<Node> posDir;
  bool isAttacking = false;
  float radius = kHalfWidth;

 protected:
  void CheckRaycastCollide() override;
};

}  // namespace pyre
