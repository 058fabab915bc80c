/*
 * Moves an enemy by turning running time into a share of its spline. After the wait, each frame
 * adds to passedTime, wraps it, moves the enemy there and ends the path at share 1. The looping
 * kind replaces the ending: it goes on to its second spline instead of telling the enemy.
 */
#include "combat/movers/SplineAnimator.h"

#include "combat/movers/EnemyMovePath.h"

namespace pyre {

void SplineAnimator::Init(EnemyMovePath& owner, WrapMode type, Node* rotationObject) {
  enemy = &owner;
  wrapMode = type;
  rotatiomEnemy = rotationObject;
  passedTime = tmpTimeWait = 0;
  isComplete = false;
}

void SplineAnimator::UpdateSpline() {
  if (tmpTimeWait < timeWait) {
    tmpTimeWait += Time::Delta();
  } else if (spline && spline->NodeCount() > 0) {
    Advance();
  }
}

void SplineAnimator::Advance() {
  if (isComplete) return;
  passedTime += Time::Delta() * speed;
  const float share = WrapValue(passedTime, 0, 1, wrapMode);
  MoveTo(spline->PositionAt(share));
  if (share >= 1) CompletePath();
}

void SplineAnimator::MoveTo(Vec2 target) {
  // Measured before the move; without a step there is no heading, so the angle stays.
  const Vec2 step = target - enemy->Position();
  if (rotatiomEnemy && step != Vec2(0)) rotatiomEnemy->SetAngle(HeadingOf(-step));
  enemy->SetPosition(target);
}

void SplineAnimator::CompletePath() {
  if (spline->IsClosed()) return;
  // Set before the callbacks, so that one which calls Init again is not undone.
  isComplete = true;
  if (enemy->IsEnemyInScreen()) {
    enemy->OnCompletePathInScreen();
  } else {
    enemy->OnCompletePath();
  }
}

void SplineAnimator::AddPosLine(float posYBonus) {
  if (spline.use_count() > 1) spline = std::make_shared<Spline>(*spline);
  spline->SetOrigin(spline->Origin() + kUp * (2 * posYBonus));
}

// For 1.25 between 0 and 1, Loop gives 0.25, Once gives 1 and PingPong, on its way back, 0.75.
float SplineAnimator::WrapValue(float value, float start, float end, WrapMode mode) {
  const float span = end - start;
  switch (mode) {
    case WrapMode::Default:
    case WrapMode::Loop:
      return start + Repeat(value, span);
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return std::clamp(value, start, end);
    case WrapMode::PingPong:
      return start + span - std::abs(Repeat(value, 2 * span) - span);
  }
  return value;
}

void SplineAnimatorLoop::Advance() {
  if (!isComplete) return SplineAnimator::Advance();
  passedTime += Time::Delta() * speed;
  MoveTo(splineLoop->PositionAt(Repeat(passedTime, 1)));
}

void SplineAnimatorLoop::CompletePath() {
  // The second spline thus starts at its own beginning.
  passedTime = 0;
  isComplete = true;
  if (onCompleteStartPath) onCompleteStartPath();
}

}  // namespace pyre
