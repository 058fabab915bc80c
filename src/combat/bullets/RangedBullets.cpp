/*
 * Draws a flight range at launch from the distance to the quarry, and reports once when that range
 * or a screen edge is reached. `Init` must run before the first move, since `SetRange` also
 * switches the check on. The two bullets poll `HasJustArrived` from `UpdateMove`; one then hangs
 * still, the other bursts.
 */
#include "combat/bullets/RangedBullets.h"

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletNotSkorn.h"
#include "combat/enemy/EnemyController.h"
#include "combat/shots/Quarry.h"
#include "engine/core/Random.h"
#include "foundation/managers/GameManager.h"

namespace pyre {

PYRE_BEHAVIOUR(MT1SpiderNetBullet);
PYRE_BEHAVIOUR(RocketTurnToElectricBall);

void RangedBullet::SetRange(float leastShare, float mostShare) {
  // With the quarry 10 away and shares of 0.5 and 0.8, the range falls between 5 and 8.
  exploseDistance = Distance(Position(), Quarry::Position()) * Random::Range(leastShare, mostShare);
  isCheckingDistance = true;
}

bool RangedBullet::HasJustArrived(float sideMargin) {
  constexpr float kBottomMargin = 0.5f;
  if (!isCheckingDistance) return false;
  // One side bound serves both sides through the absolute value, so the screen must be centred on
  // x = 0.
  const bool isAtEdge = std::abs(Position().x) > GameManager::tranSideRight.x - sideMargin ||
                        Position().y < GameManager::tranSideBottom.y + kBottomMargin;
  // The distance runs from the enemy's present place, not the launch point, so an enemy moving
  // away shortens the flight.
  isCheckingDistance = !isAtEdge && DistanceFromEnemy() < exploseDistance;
  return !isCheckingDistance;
}

void MT1SpiderNetBullet::Bind(Fields& fields) {
  RangedBullet::Bind(fields);
  fields.Optional("standTime", timeStandingStill);
}

void MT1SpiderNetBullet::Init(Behaviour* enemy) {
  RangedBullet::Init(enemy);
  SetRange(0.5f, 0.8f);
  isMoveDown = false;
}

void MT1SpiderNetBullet::UpdateMove() {
  constexpr float kSideMargin = 0.7f;
  if (isCheckingDistance) {
    if (HasJustArrived(kSideMargin)) StartRoutine(StandStill());
    // Still moves on the frame of arrival; after that neither branch runs until `StandStill` sets
    // `isMoveDown`.
    RangedBullet::UpdateMove();
  } else if (isMoveDown && GameController::Instantiated()) {
    GetNode()->Translate(kDown * Battle().mapController->ScrollStep());
  }
}

Routine MT1SpiderNetBullet::StandStill() {
  co_await Seconds(timeStandingStill);
  isMoveDown = true;
}

void RocketTurnToElectricBall::Bind(Fields& fields) {
  RangedBullet::Bind(fields);
  fields.Required("ball", prfElectricBall);
}

void RocketTurnToElectricBall::Init(Behaviour* enemy) {
  RangedBullet::Init(enemy);
  SetRange(0.95f, 1.15f);
}

void RocketTurnToElectricBall::UpdateMove() {
  constexpr float kSideMargin = 0.5f;
  RangedBullet::UpdateMove();
  if (shooting() && HasJustArrived(kSideMargin)) Explose();
}

void RocketTurnToElectricBall::Explose() {
  ShowExploision(TypeEffectExploision::Effect_Exploision_Bullet);
  auto* ball = PoolController::Instance().Spawn<Boss1ElectricBall>(prfElectricBall, Position());
  ball->Init(enemyController);
  // Hands on the attack copied at launch, not the enemy's present one.
  ball->SetDamage(atk);
  RecycleToPool();
}

}  // namespace pyre
