/*
 * Holds shared boss moves that keep no state of their own: a volley writes its draw into the two
 * streams it is given, a rocket is handed to the battle's enemy list, and a turn moves a node by
 * one frame.
 */
#include "combat/enemy/BossWeapons.h"

#include "battle/flow/GameController.h"
#include "combat/bullets/BulletController.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/core/Random.h"

namespace pyre {
namespace {

constexpr float kLeastTurnRight = 15;
constexpr float kMostTurnRight = 35;
constexpr float kLeastTurnLeft = -30;
constexpr float kMostTurnLeft = -20;
constexpr float kLeastHeading = 130;
constexpr float kMostHeading = 160;

constexpr float kR2Height = 15;
constexpr float kR2Spread = 2;

}  // namespace

void FireCurvingPair(MultiBulletController& emitter, SkornLinearShot& first, SkornLinearShot& second) {
  // The side is drawn before the amount, so the turn never falls between -20 and 15, where both
  // streams would run almost straight.
  const bool right = Random::Range(0, 2) == 1;
  const float turn =
      right ? Random::Range(kLeastTurnRight, kMostTurnRight) : Random::Range(kLeastTurnLeft, kMostTurnLeft);
  const float heading = Random::Range(kLeastHeading, kMostHeading);
  for (SkornLinearShot* stream : {&first, &second}) {
    stream->m_accelerationTurn = turn;
    stream->m_angle = heading;
  }
  emitter.Shoot();
}

EnemyController* LaunchR2(const InfoWave* wave, std::optional<float> speed) {
  const Vec2 start{Random::Range(-kR2Spread, kR2Spread), kR2Height};
  EnemyController* rocket = Battle().SpawnEnemy(TypeEnemy::Enemy_R2, start);
  rocket->InitInfor(wave);
  // Must follow `InitInfor`, which sets the speed from the table and the wave and would overwrite
  // this one.
  if (speed) rocket->speed = *speed;
  Battle().listEnemy.emplace_back(rocket);
  return rocket;
}

void SwingToward(Node& node, float angle, float rate) {
  node.SetAngle(SlerpAngle(node.Angle(), angle, rate * Time::Delta()));
}

}  // namespace pyre
