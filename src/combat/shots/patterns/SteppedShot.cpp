/*
 * Runs a volley as lines of bullets: each index goes to the pattern's `FireBullet`, with a rest
 * before each new line.
 */
#include "combat/shots/patterns/SteppedShot.h"

#include "engine/core/Log.h"

namespace pyre {

void SteppedShot::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("angle", Heading());
  BindPattern(fields);
  if (fields.Has("lines") || (fields.Has("ways") && !fields.Has("count"))) {
    fields.Expect(!fields.Has("count"), "give 'lines' or 'count', not both");
    // Needs the ways or arms that `BindPattern` has just read: 3 lines of 5 ways make 15 bullets.
    m_bulletNum = fields.Get("lines", 1) * BulletsPerLine();
  }
}

void SteppedShot::Shot() {
  if (!IsUsable()) {
    if (!Warning().empty()) Log::Warning(Warning());
    return;
  }
  if (BeginVolley()) StartRoutine(ShotCoroutine());
}

float SteppedShot::ArmAngle(int index, float startAngle, float shiftAngle) const {
  const int arms = BulletsPerLine();
  // Index 6 on 4 arms is arm 2, turn 1: from 180 with a shift of 5 that is 180 + 180 + 5 = 365.
  return startAngle + 360.0f * (index % arms) / arms + shiftAngle * (index / arms);
}

Routine SteppedShot::ShotCoroutine() {
  OnVolleyStart();
  for (int index = 0; index < m_bulletNum && IsUsable(); ++index) {
    if (index > 0 && index % BulletsPerLine() == 0) co_await Rest(LineDelay());
    // Asked after the rest, so a volley called off during the pause fires nothing more.
    if (IsCalledOff()) co_return ForceStopShooting();
    if (!FireBullet(index)) break;
  }
  EndVolley();
}

}  // namespace pyre
