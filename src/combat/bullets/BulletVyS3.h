#pragma once

#include "combat/bullets/EnemyBullet.h"
#include "engine/motion/Tween.h"

namespace pyre {

/// Pops out a little way, then falls ever faster. Here an angle of 0 points right, and 90 up.
class BulletVyS3 final : public EnemyBullet {
 public:
  void Init(Behaviour* enemy) override;
  void UpdateMove() override;

  /// Outside play, holds the pop until play goes on.
  void HoldPopUnlessInPlay();
  /// The direction of an angle, stretched upward or downward by chance.
  static Vec2 DegreeToVector2(float degree);

 private:
  Tween pop;
  bool isMoveStraight = false;
  float tmpSpeed = 0;
};

}  // namespace pyre
