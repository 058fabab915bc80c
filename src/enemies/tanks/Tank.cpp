#include "enemies/tanks/Tank.h"

#include "combat/bullets/BulletController.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/patterns/NwayShots.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

constexpr int kWeaponSlots = 3;
constexpr float kStartAboveTop = 7;
// Low enough that its top row of guns is clear of the HUD.
constexpr float kStationBelowTop = 2;
constexpr float kPauseSeconds = 0.5f;
constexpr float kSecondsToRetreat = 1;
constexpr float kRetreatSpeedFactor = 3;

}  // namespace

void Tank::Check(Fields& fields) {
  EnemyMultiPartAI::Check(fields);
  ExpectWeapons(fields, 0, kWeaponSlots);
  fields.Expect(componentData->animator, "a tank needs an animator");
}

Routine Tank::IEMoveAI() {
  initPos = {0, GameManager::tranSideTop.y + kStartAboveTop};
  fixedAxisY = GameManager::tranSideTop.y - kStationBelowTop;
  SetPosition(initPos);
  co_await FlyTo({0, fixedAxisY}, moveSpeed(), Ease::Linear);
  Anim().SetTrigger("arrive");
  co_await Seconds(kPauseSeconds);
  ActivePartCollider(true);
  bodyPart->ActiveBoxCollider(!HasGuns());
  OnAppearDone();
}

void Tank::UpdateListPart(PartEnemy* part) {
  EnemyMultiPartAI::UpdateListPart(part);
  if (isDie || HasGuns()) return;
  bodyPart->ActiveBoxCollider(true);
  Anim().SetTrigger("open");
}

void Tank::Die() {
  if (!BecomeWreck()) return;
  StopAllRoutines();
  tween::Kill(GetNode());
  Anim().SetTrigger("dead");
  StartRoutine(IETutorialRunAway());
}

Routine Tank::IETutorialRunAway() {
  co_await Seconds(kSecondsToRetreat);
  co_await FlyTo(initPos, moveSpeed() * kRetreatSpeedFactor, Ease::InOutQuad);
  RemoveEnemyToPool();
}

void TankGun::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Optional("rotateSpeed", rotateSpeed);
}

void TankGun::Check(Fields& fields) {
  PartEnemy::Check(fields);
  ExpectWeapons(fields, kind.waves);
  Emitter().ExpectWaves<SkornNwayShot>(fields, 0, kind.waves - 1);
  fields.Expect(componentData->animator, "a turret needs an animator of its own");
}

void TankGun::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  ArmAllWaves(kind.weaponSlot);
  isFollowPlayer = false;
}

void TankGun::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  PartEnemy::StartPartActionByPhase(interval, percent, firstDelay);
  isFollowPlayer = true;
}

void TankGun::UpdateEnemy() {
  PartEnemy::UpdateEnemy();
  if (isFollowPlayer && CanFire(*this)) Aim();
}

void TankGun::PartDoShoot() {
  Emitter().Shoot();
  Anim().SetTrigger("attack");
  if (kind.restSeconds == 0) return Rearm();
  Timers::After(ThisLife(), kind.restSeconds, [this] { Rearm(); });
}

void TankGun::Aim() {
  TurnToDragon(*GetNode(), rotateSpeed);
  for (int wave = 0; wave < kind.waves; ++wave) PointWave(wave, HeadingOf(DragonPosition() - Position()));
}

void TankGun::PointWave(int wave, float heading) const { Emitter().Wave<SkornNwayShot>(wave).m_centerAngle = heading; }

float TankGun::Heading() const { return HeadingOf(-GetNode()->Up()); }

}  // namespace pyre
