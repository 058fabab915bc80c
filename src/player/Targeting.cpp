/*
 * Finds enemies for the player's shots and turns homing ones toward them. Follow() begins a flight
 * and Steer() is then called once a frame: it turns toward a live target, or swings back to angle
 * 0 and searches at intervals. Targets are set in SetTarget() alone, which keeps isTarget and col
 * in step.
 */
#include "player/Targeting.h"

#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Physics.h"

namespace pyre {
namespace {

constexpr float kTurnShareGrowth = 0.5f;
constexpr float kLargestTurnShare = 0.5f;

}  // namespace

std::uint32_t EnemyLayers() { return Layers::Mask({"EnemySky", "EnemyGround"}); }

Collider* FindEnemyNear(Vec2 position, float sight) { return Physics::OverlapCircle(position, sight, EnemyLayers()); }

bool KillIfKamikaze(const Node& target) {
  auto* kamikaze = target.HasTag("Enemy_R1") ? target.GetInParents<EnemyController>() : nullptr;
  if (kamikaze) kamikaze->ForceDie();
  return kamikaze != nullptr;
}

void TargetSeeker::Bind(Fields& fields) {
  fields.Optional("radius", radius);
  fields.Optional("timeFindEnemy", timeFindEnemy);
}

void TargetSeeker::Follow(Collider* enemy) {
  SetTarget(enemy);
  tmpTime = 0;
  tmpLerpStep = kFirstTurnShare;
}

void TargetSeeker::SetTarget(Collider* enemy) {
  isTarget = enemy && enemy->IsLive() && Helper::IsCheckEnemyTarget(enemy->Position());
  col = isTarget ? enemy : nullptr;
}

void TargetSeeker::Steer(Node& shot) {
  if (!isTarget) {
    shot.SetAngle(SlerpAngle(shot.Angle(), 0, kFirstTurnShare));
    return GetTarget(shot.Position());
  }
  // Growing by 0.5 a second from 0.15, the share reaches its limit of 0.5 after 0.7 seconds. Only
  // Follow() resets it, so a target found in mid-flight is chased at the tighter turn already
  // reached.
  tmpLerpStep = std::min(tmpLerpStep + kTurnShareGrowth * Time::Delta(), kLargestTurnShare);
  if (!col || !col->IsLive()) return SetTarget(nullptr);
  const Vec2 aim = col->GetNode()->World().Point(col->Offset());
  shot.SetAngle(SlerpAngle(shot.Angle(), HeadingOf(aim - shot.Position()), tmpLerpStep));
}

void TargetSeeker::GetTarget(Vec2 position) {
  tmpTime += Time::Delta();
  if (tmpTime <= timeFindEnemy) return;
  tmpTime = 0;
  SetTarget(FindEnemyNear(position, radius));
}

}  // namespace pyre
