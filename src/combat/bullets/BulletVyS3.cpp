/*
 * Moves a bullet out by an eased tween, then drops it at a growing speed. Until the tween
 * completes and sets `isMoveStraight`, `UpdateMove` does nothing, so the two do not move the node
 * together.
 */
#include "combat/bullets/BulletVyS3.h"

#include "combat/movers/PathFlight.h"
#include "engine/core/Random.h"

namespace pyre {
namespace {

constexpr float kPopDistance = 0.5f;
constexpr float kPopSpeed = 2;
constexpr float kFirstFallSpeed = 2;
constexpr float kFallGainPerStep = 0.2f;
constexpr float kTopFallSpeed = 6;

}  // namespace

PYRE_BEHAVIOUR(BulletVyS3);

// Only the vertical part is stretched: 0 degrees stays a length of 1, while 90 gives 1.1 to 1.6.
Vec2 BulletVyS3::DegreeToVector2(float degree) { return Rotated(kRight, degree) * Vec2{1, Random::Range(1.1f, 1.6f)}; }

void BulletVyS3::Init(Behaviour* enemy) {
  EnemyBullet::Init(enemy);
  isMoveStraight = false;
  tmpSpeed = kFirstFallSpeed;
  GetNode()->SetAngle(0);
  // `m_angle` is read here, so it must be set before `Init`.
  pop = tween::Move(GetNode(), Position() + DegreeToVector2(m_angle) * kPopDistance, kPopSpeed)
            .SetSpeedBased()
            .SetEase(Ease::OutBack)
            .BindTo(ThisLife())
            .OnComplete([this] { isMoveStraight = true; });
}

void BulletVyS3::HoldPopUnlessInPlay() { HoldUnlessInPlay(*this, pop); }

void BulletVyS3::UpdateMove() {
  if (!isMoveStraight) return;
  // The gain is per step, not per second: from 2, the twentieth step reaches the top speed of 6.
  tmpSpeed = std::min(tmpSpeed + kFallGainPerStep, kTopFallSpeed);
  GetNode()->Translate(kDown * (tmpSpeed * Delta()));
}

}  // namespace pyre
