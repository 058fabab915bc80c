/*
 * Turns finger travel and frame time into content positions that the caller applies and passes
 * back on the next frame. BeginDrag sets the origin from which Drag measures, and Drag builds up
 * the velocity that Glide then spends.
 */
#include "engine/ui/scroll/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace pyre {
namespace {

constexpr float kMaxStretch = 220;
constexpr float kVelocityTracking = 22;
constexpr float kMaxSpeed = 7000;
constexpr float kFriction = 2.4f;
constexpr float kFrictionPastEnd = 38;
constexpr float kSpring = 13;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.25f;

float Overshoot(float position, ScrollAxis::Range range) {
  return position - std::clamp(position, range.low, range.high);
}

/// The further the pull, the less the content follows it.
float Stretch(float pull) { return kMaxStretch * pull / (2 * kMaxStretch + std::abs(pull)); }

// The inverse of Stretch: a pull of 220 shows as about 73.3, and 73.3 gives 220 back. The lower
// bound of 1 keeps the divisor positive as the stretch nears 220.
float PullFor(float stretch) { return 2 * kMaxStretch * stretch / std::max(kMaxStretch - std::abs(stretch), 1.0f); }

}  // namespace

void ScrollAxis::BeginDrag(float position, Range range) {
  const float overshoot = Overshoot(position, range);
  // Content caught past an end is already stretched, so the origin takes the full pull; otherwise
  // the first Drag would make it jump.
  dragOrigin = position - overshoot + PullFor(overshoot);
  velocity = 0;
}

float ScrollAxis::Drag(float position, float travel, Range range, float deltaTime) {
  const float wanted = dragOrigin + travel;
  const float pull = Overshoot(wanted, range);
  const float next = wanted - pull + Stretch(pull);
  if (deltaTime > 0) {
    const float speed = std::clamp((next - position) / deltaTime, -kMaxSpeed, kMaxSpeed);
    // The exponent makes the smoothing independent of the frame rate.
    velocity = std::lerp(speed, velocity, std::exp(-kVelocityTracking * deltaTime));
  }
  return next;
}

float ScrollAxis::Glide(float position, Range range, float deltaTime) {
  const float overshoot = Overshoot(position, range);
  velocity *= std::exp(-(overshoot == 0 ? kFriction : kFrictionPastEnd) * deltaTime);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;

  const float edge = position - overshoot;
  if (velocity == 0 && std::abs(overshoot) < kRestDistance) return edge;
  return edge + overshoot * std::exp(-kSpring * deltaTime) + velocity * deltaTime;
}

}  // namespace pyre
