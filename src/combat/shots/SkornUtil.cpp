/*
 * Angle and timing helpers for the shot patterns.
 */
#include "combat/shots/SkornUtil.h"

#include "combat/shots/SkornTimer.h"

namespace pyre::SkornUtil {

// Fans out to alternate sides: around 0 with 10 between, indices 0 to 4 give 0, 10, -10, 20 and
// -20.
float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
  const int steps = (wayIndex + 1) / 2;
  return baseAngle + static_cast<float>(wayIndex % 2 == 0 ? -steps : steps) * betweenAngle;
}

// An even fan has no middle bullet, so its base moves by half a gap: four ways around 0 with 10
// between give -5, 5, -15 and 15.
float GetWayAngle(int wayIndex, int wayNum, float centerAngle, float betweenAngle) {
  return GetShiftedAngle(wayIndex, wayNum % 2 == 0 ? centerAngle - betweenAngle / 2 : centerAngle, betweenAngle);
}

// A range of 40 swings 20 to either side; at speed 10 a full swing takes about 63 frames.
float Swing(float rangeSize, float waveSpeed, float frames) {
  return rangeSize / 2 * std::sin(waveSpeed * frames / 100);
}

float Get360Angle(float angle) {
  const float wrapped = WrapAngle(angle);
  // Keeps a positive full turn at 360 instead of 0.
  return wrapped == 0 && angle > 0 ? 360 : wrapped;
}

float GetAngleFromTwoPosition(Vec2 from, Vec2 to) {
  return -Get360Angle(std::atan2(to.x - from.x, to.y - from.y) * kRadToDeg);
}

float GetAngleFromTwoPosition(const Node* from, const Node* to) {
  return from && to ? GetAngleFromTwoPosition(from->Position(), to->Position()) : 0;
}

Wait WaitForSeconds(float waitTime) {
  // Without it, rounding would make a wait of a whole number of frames take one more.
  constexpr float kTolerance = 1e-4f;
  return Until([left = waitTime]() mutable {
    if (left <= kTolerance) return true;
    left -= SkornTimer::Instance().deltaTime();
    return false;
  });
}

Node* GetTransformFromTagName(std::string_view tagName) { return tagName.empty() ? nullptr : FindWithTag(tagName); }

}  // namespace pyre::SkornUtil
