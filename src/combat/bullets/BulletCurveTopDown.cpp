/*
 * Steers a bullet by turning its node part of the way to a wanted heading at each step, then
 * setting the body's velocity along the node's up axis. `InitFollow` picks the mode and, for those
 * other than `TopDown`, tries to lock on the dragon. `UpdateMove` leaves the heading alone until
 * the bullet is far enough from its enemy.
 */
#include "combat/bullets/BulletCurveTopDown.h"

#include "combat/CombatRules.h"
#include "combat/shots/Quarry.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletCurveTopDown);

void BulletCurveTopDown::Bind(Fields& fields) {
  EnemyBullet::Bind(fields);
  body = Get<Body>();
  fields.Expect(body, "a curving bullet needs a 'body'");
}

void BulletCurveTopDown::InitFollow(ETypeMoveBullet move, float rangeTargetPlayer, float straightDistance) {
  typeMove = move;
  rangeStartFalldown = straightDistance;
  isReachTarget = false;
  tmpLerpStep = kGentleTurn;
  // Cleared before the lock is tried: when `LockOnDragon` returns early, the bullet has no target
  // and, with a sideways shift of 0, curves straight down.
  targetCol = nullptr;
  randomDeltaX = 0;
  if (typeMove == ETypeMoveBullet::TopDown) {
    randomDeltaX = Random::Range(-rangeTargetPlayer, rangeTargetPlayer);
  } else {
    LockOnDragon();
  }
}

void BulletCurveTopDown::LockOnDragon() {
  const Node* dragon = Quarry::DragonNode();
  Collider* collider = dragon ? dragon->Get<Collider>() : nullptr;
  if (!collider || !collider->IsLive() || !Helper::IsCheckEnemyTarget(dragon->Position())) return;
  targetCol = collider;
  targetPosLock = dragon->Position();
}

void BulletCurveTopDown::UpdateMove() {
  if (DistanceFromEnemy() >= rangeStartFalldown) Steer();
  body->velocity = GetNode()->Up() * m_speed;
}

void BulletCurveTopDown::Steer() {
  constexpr float kLookAhead = 3;
  if (!targetCol) {
    // The point moves along with the bullet, so it is never reached and only sets a heading. A
    // shift of 3 against the 3 down settles at 45 degrees off straight down.
    TurnToward(Position() + Vec2{randomDeltaX, -kLookAhead}, kGentleTurn);
  } else if (targetCol->IsLive()) {
    SteerAtTarget();
  } else {
    // This step keeps the heading; the downward curve takes over at the next.
    targetCol = nullptr;
  }
}

void BulletCurveTopDown::SteerAtTarget() {
  constexpr float kSharpestTurn = 0.5f;
  constexpr float kSharpeningPerSecond = 0.5f;
  constexpr float kReach = 1.5f;
  // From 0.15 the turn gains 0.5 per second, so it reaches its cap of 0.5 after 0.7 seconds of
  // steering.
  tmpLerpStep = std::min(tmpLerpStep + Delta() * kSharpeningPerSecond, kSharpestTurn);
  const bool follows = typeMove == ETypeMoveBullet::FollowPlayer;
  // Once set, this holds for the rest of the flight, so the bullet does not turn back after
  // passing the locked point. `FollowPlayer` never sets it and keeps aiming at the collider's
  // present position.
  isReachTarget = isReachTarget || (!follows && Distance(Position(), targetPosLock) <= kReach);
  if (!isReachTarget) TurnToward((follows ? targetCol->Position() : targetPosLock) + targetCol->Offset(), tmpLerpStep);
}

void BulletCurveTopDown::TurnToward(Vec2 point, float fraction) {
  GetNode()->SetAngle(SlerpAngle(GetNode()->Angle(), HeadingOf(point - Position()), fraction));
}

}  // namespace pyre
