/*
 * Flies a carrier bullet until its moment to burst, then spawns a fan of pieces around the
 * direction to the target. The `Init` taking the enemy must come first, because it records the
 * start point that the subclasses aim or measure from. `isMoving` gates both frame methods: the
 * second `Init` sets it, and bursting or disabling clears it.
 */
#include "combat/bullets/SplitBullets.h"

#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "combat/shots/SkornUtil.h"
#include "engine/core/Log.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {

PYRE_BEHAVIOUR(BulletSplitTowardTarget);
PYRE_BEHAVIOUR(BulletTargetTowardSplit);

void SplittingBullet::Bind(Fields& fields) {
  fields.Required("pieces", prfBasicBullet);
  fields.Required("sound", burstSound);
}

void SplittingBullet::Init(EnemyController* enemy) {
  BulletNotSkorn::Init(enemy);
  initPos = enemy ? enemy->Position() : Position();
}

void SplittingBullet::Init(float percent, int splitNum, float between, float speed, Node* aimedAt) {
  SetDamagePercent(percent);
  atkPercent = percent;
  numSplitedBullet = splitNum;
  angleBetween = between;
  speedMove = speed;
  target = aimedAt;
  isMoving = true;
}

void SplittingBullet::SplitBullet() {
  constexpr float kPiecesFasterBy = 2;
  isMoving = false;
  if (!target) return Log::Warning("target is null");
  // Aims at where the target is at the burst, whatever direction the carrier flew in.
  const Vec2 toTarget = Normalized(target->Position() - Position());
  for (int way = 0; way < numSplitedBullet; ++way) {
    const Vec2 direction = Helper::GetDirectionFromAngle(toTarget, SkornUtil::GetShiftedAngle(way, 0, angleBetween));
    auto* piece = PoolController::Instance().Spawn<BulletBasicDirection>(prfBasicBullet, Position());
    piece->Init(enemyController);
    // A carrier with speed 3 sends out pieces with speed 5, each with the carrier's own damage
    // percent.
    piece->Init(atkPercent, direction, speedMove + kPiecesFasterBy);
  }
  SoundManager::Instance()->PlayFxSound(burstSound);
  Resets();
}

void BulletSplitTowardTarget::OnFrame() {
  constexpr float kDrop = 2;
  if (!isMoving) return;
  // Measured by distance from the start, so the speed doesn't change where it bursts. Past the
  // drop but off the screen, it is reset without bursting.
  if (Distance(Position(), initPos) <= kDrop) {
    Fly(kDown * speedMove);
  } else if (IsInScreen()) {
    SplitBullet();
  } else {
    Resets();
  }
}

bool BulletSplitTowardTarget::IsInScreen() const { return Helper::IsCheckEnemyTarget(Position()); }

void BulletTargetTowardSplit::Bind(Fields& fields) {
  SplittingBullet::Bind(fields);
  fields.Optional("time", timeFly);
}

void BulletTargetTowardSplit::Init(float percent, int splitNum, float between, float speed, Node* aimedAt) {
  SplittingBullet::Init(percent, splitNum, between, speed, aimedAt);
  // Fixed once here; a target that moves later changes the fan but not the flight.
  dir = aimedAt ? Normalized(aimedAt->Position() - initPos) : kDown;
  timeCounter = 0;
}

void BulletTargetTowardSplit::OnFrame() {
  if (!isMoving) return;
  timeCounter += Time::Delta();
  // The comparison is strict: with 1.5 seconds and frames of 0.5, the third frame still flies and
  // the fourth bursts.
  if (timeCounter > timeFly) {
    SplitBullet();
  } else {
    Fly(dir * speedMove);
  }
}

}  // namespace pyre
