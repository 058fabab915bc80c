/*
 * Sprays bullets with a random heading, speed and pause. Each pattern picks a sector for the
 * bullet and passes its edges to `FireBetween`, which draws speed and heading. An even volley
 * deals out the quarters beforehand in `OnVolleyStart`; the spirals get the sector's centre from
 * the index through `ArmAngle`.
 */
#include "combat/shots/patterns/RandomShots.h"

#include "engine/core/Random.h"

namespace pyre {
namespace {

constexpr int kQuarters = 4;

void BindRange(Fields& fields, std::string_view key, float& least, float& most) {
  // The current values are the default, so a missing key changes nothing.
  const Vec2 range = fields.Get(key, Vec2{least, most});
  least = range.x;
  most = range.y;
}

}  // namespace

PYRE_SHOT(SkornRandomShot, "random");
PYRE_SHOT(SkornRandomLockOnShot, "random-lock");
PYRE_SHOT(SkornRandomSpiralShot, "random-spiral");
PYRE_SHOT(SkornRandomSpiralMultiShot, "random-spiral-multi");

void SprayShot::BindPattern(Fields& fields) {
  fields.Optional("range", m_randomRangeSize);
  BindRange(fields, "speeds", m_randomSpeedMin, m_randomSpeedMax);
  BindRange(fields, "gap", m_randomDelayMin, m_randomDelayMax);
}

std::string_view SprayShot::Warning() const {
  return "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.";
}

float SprayShot::LineDelay() {
  // Drawn anew for each line. A range of 0 to 0 means no pause.
  return m_randomDelayMin >= 0 && m_randomDelayMax > 0 ? Random::Range(m_randomDelayMin, m_randomDelayMax) : 0;
}

bool SprayShot::FireBetween(float lowAngle, float highAngle) {
  const float speed = Random::Range(m_randomSpeedMin, m_randomSpeedMax);
  return Fire(Position(), speed, Random::Range(lowAngle, highAngle));
}

void SkornRandomShot::BindPattern(Fields& fields) {
  SprayShot::BindPattern(fields);
  fields.Optional("even", m_evenlyDistribute);
}

void SkornRandomShot::OnVolleyStart() {
  // Cleared first, as an empty list is what makes `FireBullet` use the whole sector.
  quarters.clear();
  if (!m_evenlyDistribute) return;
  // 10 bullets give 8 entries, two for each quarter; fewer than 4 give none.
  for (int number = 0; number < m_bulletNum / kQuarters * kQuarters; ++number) quarters.push_back(number % kQuarters);
  Random::Shuffle(quarters);
}

bool SkornRandomShot::FireBullet(int index) {
  const float low = m_randomCenterAngle - m_randomRangeSize / 2;
  // What does not divide among the quarters may fly anywhere in the sector.
  if (index >= std::ssize(quarters)) return FireBetween(low, low + m_randomRangeSize);
  const float width = m_randomRangeSize / kQuarters;
  // A sector of 360 round 180 starts at 0, so quarter 2 covers 180 to 270.
  return FireBetween(low + width * quarters[index], low + width * (quarters[index] + 1));
}

void SkornRandomSpiralShot::BindPattern(Fields& fields) {
  SprayShot::BindPattern(fields);
  fields.Optional("shift", m_shiftAngle);
}

bool SkornRandomSpiralShot::FireBullet(int index) {
  // With 4 arms, start 180 and shift 5, index 5 is arm 1 on its second turn: 180 + 90 + 5 = 275,
  // and a range of 30 spans 260 to 290.
  const float center = ArmAngle(index, m_startAngle, m_shiftAngle);
  return FireBetween(center - m_randomRangeSize / 2, center + m_randomRangeSize / 2);
}

void SkornRandomSpiralMultiShot::BindPattern(Fields& fields) {
  SkornRandomSpiralShot::BindPattern(fields);
  fields.Optional("arms", m_spiralWayNum);
}

std::string_view SkornRandomSpiralMultiShot::Warning() const {
  return "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum is not set.";
}

}  // namespace pyre
