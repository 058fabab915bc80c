/*
 * Runs the guns that a multi-part body carries, and the retreat of the platform under them. A gun
 * is armed by `InitPartEnemy`, begins turning with `StartPartActionByPhase`, and then aims on each
 * update in which it can fire. `PartDoShoot` fires and ends in `Rearm`, at once or after a rest;
 * without that call the cycle would stop.
 */
#include "combat/enemy/GunParts.h"

#include "combat/bullets/BulletController.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/patterns/CustomWaveCurveBullet.h"
#include "combat/shots/patterns/NwayShots.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr float kStartAboveTop = 7;
constexpr float kSecondsToRetreat = 1;
constexpr float kRetreatSpeedFactor = 3;

}  // namespace

Vec2 GunPlatform::EntryPoint() { return {0, GameManager::tranSideTop.y + kStartAboveTop}; }

void GunPlatform::Die() {
  if (!BecomeWreck()) return;
  // Old routines and tweens end before the retreat starts. In the other order `StopAllRoutines`
  // would end the retreat too, and the platform would never reach the pool.
  StopAllRoutines();
  tween::Kill(GetNode());
  if (componentData->animator) Anim().SetTrigger("dead");
  StartRoutine(IETutorialRunAway());
}

Routine GunPlatform::IETutorialRunAway() {
  co_await Seconds(kSecondsToRetreat);
  co_await FlyTo(initPos, moveSpeed() * kRetreatSpeedFactor, Ease::InOutQuad);
  RemoveEnemyToPool();
}

void GunPart::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Optional("rotateSpeed", rotateSpeed);
}

void GunPart::Check(Fields& fields) {
  PartEnemy::Check(fields);
  ExpectWeapons(fields, kind.waves);
  // Wave indices are inclusive, so a gun of three waves checks 0 to 2.
  Emitter().ExpectWaves<SkornNwayShot>(fields, 0, kind.waves - 1);
  if (kind.hasAnimator) fields.Expect(componentData->animator, "a turret needs an animator of its own");
}

void GunPart::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  ArmAllWaves(kind.weaponSlot);
  // A rebuilt or reused gun may still have this set, and has to hold still until its phase starts.
  isFollowPlayer = false;
}

void GunPart::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  PartEnemy::StartPartActionByPhase(interval, percent, firstDelay);
  isFollowPlayer = true;
}

void GunPart::UpdateEnemy() {
  PartEnemy::UpdateEnemy();
  if (isFollowPlayer && CanFire(*this)) Aim();
}

void GunPart::PartDoShoot() {
  Emitter().Shoot();
  if (kind.hasAnimator) Anim().SetTrigger("attack");
  RestThenRearm();
}

void GunPart::RestThenRearm() {
  if (kind.restSeconds == 0) return Rearm();
  Timers::After(ThisLife(), kind.restSeconds, [this] { Rearm(); });
}

void GunPart::Aim() {
  TurnToDragon(*GetNode(), rotateSpeed);
  // The waves point at the dragon itself, whatever angle the barrel has reached, so `rotateSpeed`
  // does not limit the aim of the shots.
  for (int wave = 0; wave < kind.waves; ++wave) PointWave(wave, HeadingOf(DragonPosition() - Position()));
}

void GunPart::PointWave(int wave, float heading) const { Emitter().Wave<SkornNwayShot>(wave).m_centerAngle = heading; }

// The barrel is drawn facing down, so its direction is the opposite of the node's up.
float GunPart::Heading() const { return HeadingOf(-GetNode()->Up()); }

void SweepingGunPart::Bind(Fields& fields) {
  GunPart::Bind(fields);
  fields.Optional("sign", firstSign);
  fields.Optional("maxAngleZ", maxAngleZ);
}

void SweepingGunPart::InitPartEnemy(EnemyController* owner) {
  GunPart::InitPartEnemy(owner);
  sign = firstSign;
}

// Turns an angle such as 350 into -10, so that a gun slightly to the negative side is not taken
// for one far past its positive limit.
float SweepingGunPart::WrapAngle(float angle) {
  const float wrapped = std::fmod(angle, 360.0f);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

void SweepingGunPart::Aim() {
  const float angle = WrapAngle(GetNode()->LocalAngle());
  // The direction is tested along with the limit. With a limit of 30, a gun at 31 turns back, and
  // if it is still at 30.5 on the next frame it keeps going instead of flipping again.
  if ((sign > 0 && angle > maxAngleZ) || (sign < 0 && angle < -maxAngleZ)) sign = -sign;
  for (int wave = 0; wave < Waves(); ++wave) PointWave(wave, Heading());
  GetNode()->Rotate(rotateSpeed * sign * Time::Delta());
}

void RocketRackPart::Check(Fields& fields) {
  PartEnemy::Check(fields);
  ExpectWeapons(fields, 1);
  Emitter().ExpectWaves<CustomWaveCurveBullet>(fields, 0, 0);
}

void RocketRackPart::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  ArmAllWaves(kSlot);
}

void RocketRackPart::PartDoShoot() {
  Emitter().Shoot();
  // The animation belongs to the owner's body, which may have no animator.
  if (enemyController->componentData->animator) enemyController->Anim().SetTrigger("rockets");
  Rearm();
}

void LaserGunPart::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Required("laserParticle", laserParticle);
}

void LaserGunPart::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // The damage comes from the owner's slot 1, so its `bulletAtks` must be filled beforehand with
  // at least two entries, or `at` throws.
  laserParticle->Init(this, true, Quarry::DamageOfPercent(owner->bulletAtks.at(kSlot)));
}

void LaserGunPart::Disarm() {
  PartEnemy::Disarm();
  laserParticle->OnOwnerControllerDie();
}

void LaserGunPart::Die() {
  // The rack cannot be hit, so this is what ends it. Left alive among the body's parts, it would
  // keep the body out of reach.
  if (rocketPart) rocketPart->ForceDie();
  laserParticle->OnOwnerControllerDie();
  PartEnemy::Die();
}

void LaserGunPart::PartDoShoot() {
  laserParticle->StartAttack();
  if (enemyController->componentData->animator) enemyController->Anim().SetTrigger("laser");
  Timers::After(ThisLife(), kRestSeconds, [this] { Rearm(); });
}

}  // namespace pyre
