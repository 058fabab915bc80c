/*
 * Fires rows of bullets with a pause between bullets and between rows. `Shot` starts a coroutine
 * that hands each index to `FireBullet`, which takes the start from `FirePointOf` and, when the
 * start is overridden, shifts the aim by `OffsetOf`. The target's position is read once per
 * volley, so later rows still aim at the old place.
 */
#include "combat/shots/patterns/CustomWaveBulletParallel9.h"

#include "combat/shots/Quarry.h"
#include "combat/shots/SkornUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace pyre {

PYRE_SHOT(CustomWaveBulletParallel9, "rows");

void CustomWaveBulletParallel9::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("angle", m_angle);
  fields.Optional("gap", m_betweenDelay);
  fields.Optional("aimed", isFollowShip);
  fields.Optional("rows", rowNum);
  fields.Optional("rowGap", timeBetweenRow);
  isOverrideStartPos = fields.Optional("startAt", tranStartPos);
  isRandomDistance = fields.Optional("scatter", randomRangeDistance);
  isParallelFromStartToEndPoint = fields.Optional("step", targetParallelDistance);
}

// A null `start` still turns the override on; bullets then leave from `startPosParallelCenter`.
void CustomWaveBulletParallel9::SetOverrideTranStartPos(Node* start) {
  tranStartPos = start;
  isOverrideStartPos = true;
}

// Each axis is drawn on its own, so the points fill a square: with a range of 1 one can land about
// 1.4 away.
Vec2 CustomWaveBulletParallel9::GetRandomPositionAround(Vec2 point, float range) {
  return point + Vec2{Random::Range(-range, range), Random::Range(-range, range)};
}

void CustomWaveBulletParallel9::Shot() {
  if (!HasBullets()) return Log::Warning(kNoBulletsWarning);
  if (BeginVolley()) StartRoutine(ShotCoroutine());
}

Routine CustomWaveBulletParallel9::ShotCoroutine() {
  const Vec2 target = Quarry::Position();
  for (float row = 0; row < rowNum; ++row) {
    for (int index = 0; index < m_bulletNum; ++index) {
      if (index > 0) co_await Rest(m_betweenDelay);
      if (!FireBullet(index, target)) break;
    }
    if (row < rowNum - 1) co_await SkornUtil::WaitForSeconds(timeBetweenRow);
  }
  EndVolley();
}

bool CustomWaveBulletParallel9::FireBullet(int index, Vec2 target) {
  const Vec2 from = FirePointOf(index);
  // With start (0, 5), target (0, 0) and offset (1, 0), a stepped bullet goes from (1, 5) toward
  // (1, 0), parallel to its neighbours; with an unshifted aim they would converge.
  const Vec2 aim = isOverrideStartPos ? target + OffsetOf(index) : target;
  return Fire(from, m_bulletSpeed, isFollowShip ? HeadingOf(aim - from) : m_angle);
}

Vec2 CustomWaveBulletParallel9::OffsetOf(int index) const {
  const float steps = SkornUtil::GetWayAngle(index, m_bulletNum, 0, 1);
  return targetParallelDistance * (m_bulletNum % 2 == 0 ? -steps : steps);
}

Vec2 CustomWaveBulletParallel9::FirePointOf(int index) const {
  Vec2 base = Position();
  if (isOverrideStartPos) base = tranStartPos ? tranStartPos->Position() : startPosParallelCenter;
  // Scatter wins over the side-by-side step.
  if (isRandomDistance) return GetRandomPositionAround(base, randomRangeDistance);
  return isParallelFromStartToEndPoint ? base + OffsetOf(index) : base;
}

}  // namespace pyre
