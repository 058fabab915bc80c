#pragma once

#include "combat/bullets/BulletNotSkorn.h"

namespace pyre {

/// A rocket that follows the dragon for a while and then flies straight on, along its node's down direction.
/// Start it with `Init(enemy)`, `SetupInfoBullet` and `Init(x, y)`.
class BulletFollowLimitedTime final : public BulletNotSkorn {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  using BulletNotSkorn::Init;
  /// The damage is a percent of the dragon's full health; a speed of 0 keeps the template's.
  void SetupInfoBullet(float ratioDamg, float followSeconds, float speed);
  /// Coasts to that point at half speed, and ignites there.
  void Init(float x, float y);
  void RotationFollowTarget(Vec2 target);

 private:
  enum class StateMove { MoveForward, MoveFolow, MoveOutScreen };

  void Ignite();

  StateMove stateMove = StateMove::MoveForward;
  float authoredSpeed = 0.5f;
  float speedMove = 0.5f;
  float timeMoveFollow = 0;
  float speedRotate = 50;
  Ref<Node> transAnimation;
  Ref<Node> tranShadow;
  Ref<Node> objTrail;
};

}  // namespace pyre
