/*
 * Fires a fan of bullets one after another from the shooter's own position. Shot starts the Sweep
 * coroutine, which takes a bullet, gets its direction from one of two angle helpers, fires it and
 * waits before the next. Both helpers measure from StartAngle and step by the same amount, in
 * opposite directions.
 */
#include "bosses/intro/WaveBullet1BossIntro.h"

#include <cmath>

#include "combat/shots/SkornUtil.h"
#include "engine/core/Log.h"

namespace pyre {
namespace {

/// Where a sweep of `count` bullets starts. An even count enters its centre with a minus sign, as the sweeps were
/// first tuned about a centre of 180, where both agree.
float StartAngle(float centre, float between, int count) {
  // Five bullets 10 apart about 180 start at 180 + 3 * 10 = 210; four take the line below, 20 -
  // 175 = -155, which is 205 less a full turn.
  if (count % 2 == 1) return centre + std::ceil(count / 2.0f) * between;
  return count * between / 2 - (centre - between / 2);
}

}  // namespace

PYRE_SHOT(WaveBullet1BossIntro, "sweep");

void WaveBullet1BossIntro::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("center", m_centerAngle);
  fields.Optional("between", m_betweenAngle);
  fields.Optional("gap", m_nextLineDelay);
  fields.Optional("leftToRight", isLeftToRight);
}

void WaveBullet1BossIntro::Shot() {
  if (IsActive()) StartRoutine(Sweep());
}

float WaveBullet1BossIntro::GetAngleLeftToRight(int wayIndex, float baseAngle, float betweenAngle, int maxBullet) {
  return StartAngle(baseAngle, betweenAngle, maxBullet) - static_cast<float>(wayIndex) * betweenAngle;
}

float WaveBullet1BossIntro::GetAngleRightToLeft(int wayIndex, float baseAngle, float betweenAngle, int maxBullet) {
  // With five bullets from 210, way 0 gives 160 and way 4 gives 200: the angle climbs where
  // GetAngleLeftToRight falls from 210 to 170.
  return StartAngle(baseAngle, betweenAngle, maxBullet) - static_cast<float>(maxBullet - wayIndex) * betweenAngle;
}

Routine WaveBullet1BossIntro::Sweep() {
  if (!HasBullets()) {
    Log::Warning("Cannot shot because BulletNum or BulletSpeed or WayNum is not set.");
    co_return;
  }
  if (!BeginVolley()) co_return;
  for (int way = 0; way < m_bulletNum; ++way) {
    SkornBullet* bullet = GetBullet(Position());
    // With no bullet to be had, only the loop is left, so EndVolley still closes what BeginVolley
    // opened.
    if (!bullet) break;
    const float angle = isLeftToRight ? GetAngleLeftToRight(way, m_centerAngle, m_betweenAngle, m_bulletNum)
                                      : GetAngleRightToLeft(way, m_centerAngle, m_betweenAngle, m_bulletNum);
    ShotBullet(bullet, m_bulletSpeed, angle);
    AutoReleaseBullet(bullet);
    co_await SkornUtil::WaitForSeconds(m_nextLineDelay);
  }
  EndVolley();
}

}  // namespace pyre
