/*
 * Flies out a set distance, samples the dragon's position once, and turns toward it with a
 * constant offset until it comes near. `Shot` starts the sequence. `OnDisable` sets the mode to
 * `None`, in which `UpdateMove` does nothing until the next shot.
 */
#include "combat/bullets/BulletParallelHoming.h"

#include "combat/shots/Quarry.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletParallelHoming);

void BulletParallelHoming::Bind(Fields& fields) {
  SkornBullet::Bind(fields);
  fields.Optional("straight", distanceFromStartPos);
}

void BulletParallelHoming::Shot(const BulletMotion& motion) {
  // An angle of 180 is straight down, so a shot at 200 gives an offset of 20.
  angleWithTarget = motion.angle - 180;
  moveSpeed = motion.speed;
  homingSpeed = motion.steering.homingAngleSpeed;
  isLastDir = false;
  cacheInitPos = Position();
  GetNode()->Rotate(angleWithTarget);
  moveMode = MoveMode::InitMove;
}

void BulletParallelHoming::UpdateMove() {
  if (moveMode == MoveMode::None) return;
  if (moveMode == MoveMode::HomingMode) {
    Home();
  } else if (Distance(Position(), cacheInitPos) > distanceFromStartPos) {
    cacheTargetPos = Quarry::Position();
    moveMode = MoveMode::HomingMode;
  }
  GetNode()->Translate(-GetNode()->Up() * (moveSpeed * Delta()));
}

void BulletParallelHoming::Home() {
  constexpr float kReach = 1;
  // Once near the point, the bullet keeps its heading for good; otherwise it would swing round
  // after passing it.
  isLastDir = isLastDir || Distance(Position(), cacheTargetPos) <= kReach;
  if (isLastDir) return;
  // The vector runs from the target to the bullet because flight is along the node's down
  // direction. With the point straight below and an offset of 20, the wanted angle is 20.
  const float cacheTargetAngle = angleWithTarget + HeadingOf(Position() - cacheTargetPos);
  GetNode()->SetAngle(SlerpAngle(GetNode()->Angle(), cacheTargetAngle, Delta() * homingSpeed));
}

void BulletParallelHoming::OnDisable() {
  moveMode = MoveMode::None;
  SkornBullet::OnDisable();
}

}  // namespace pyre
