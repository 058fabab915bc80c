/*
 * Runs the kraken's guns, which share one firing path: arming by phase shows the barrel, then
 * PartDoShoot runs the gun's own Volley and rearms. Volleys range from a plain emitter shot to
 * beams, a homing rocket and carriers that fly off before they launch. What takes time runs in a
 * routine, so Volley returns at once, and the state such a routine may leave behind is reset when
 * the gun is set up or fired again.
 */
#include "bosses/boss4/Boss4Guns.h"

#include <fmt/format.h>

#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletController.h"
#include "combat/bullets/BulletFollowLimitedTime.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/BossWeapons.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"

namespace pyre {

PYRE_BEHAVIOUR(Gun1Boss4);
PYRE_BEHAVIOUR(Gun3Boss4);
PYRE_BEHAVIOUR(Gun4Boss4);
PYRE_BEHAVIOUR(Gun6Boss4);
PYRE_BEHAVIOUR(Gun7Boss4);
PYRE_BEHAVIOUR(Gun8Boss4);
PYRE_BEHAVIOUR(RBoss4);

void Boss4Gun::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Required("transformGun", transformGun);
}

void Boss4Gun::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // A gun used again must not turn its barrel before its phase has armed it in this life.
  isStartPartActionByPhase = false;
}

void Boss4Gun::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  PartEnemy::StartPartActionByPhase(interval, percent, firstDelay);
  isStartPartActionByPhase = true;
  transformGun->SetActive(true);
}

void Boss4Gun::PartDoShoot() {
  // A dead gun neither fires nor rearms.
  if (isDie) return;
  Volley();
  Rearm();
}

void Gun1Boss4::InitPartEnemy(EnemyController* owner) {
  Boss4Gun::InitPartEnemy(owner);
  isRotate = true;
}

void Gun1Boss4::UpdateEnemy() {
  Boss4Gun::UpdateEnemy();
  if (!isDie && IsStarted() && isRotate) TurnToDragon(*transformGun, kTurnRate);
}

void Gun1Boss4::Volley() { Emitter().Shoot(); }

void Gun3Boss4::Bind(Fields& fields) {
  Boss4Gun::Bind(fields);
  fields.Required("gR2_1", gR2_1);
  fields.Required("gR2_2", gR2_2);
  fields.Required("gR2_3", gR2_3);
}

void Gun3Boss4::Check(Fields& fields) {
  Boss4Gun::Check(fields);
  for (const Ref<Node>& carrier : {gR2_1, gR2_2, gR2_3}) {
    // A carrier left switched on in the template would start its flight through OnEnable without a
    // volley.
    fields.Expect(carrier->Get<RBoss4>() && !carrier->IsActiveSelf(),
                  "each carrier has an RBoss4 and waits, switched off, for its gun");
  }
}

void Gun3Boss4::Volley() {
  // Switching a carrier on again starts its flight afresh, dropping the rocket it had not let go yet.
  for (Node* carrier : {gR2_1.Get(), gR2_2.Get(), gR2_3.Get()}) {
    carrier->SetActive(false);
    carrier->SetActive(true);
  }
}

void Gun3Boss4::Disarm() {
  Boss4Gun::Disarm();
  // This drops a flight still under way, so a disarmed gun sends no further rocket.
  for (Node* carrier : {gR2_1.Get(), gR2_2.Get(), gR2_3.Get()}) carrier->SetActive(false);
}

void Gun4Boss4::Bind(Fields& fields) {
  Boss4Gun::Bind(fields);
  fields.Required("laser", laser);
}

void Gun4Boss4::InitPartEnemy(EnemyController* owner) {
  Boss4Gun::InitPartEnemy(owner);
  laser->Init(owner);
  laser->DeactiveLaser();
}

void Gun4Boss4::Volley() { laser->StartAttack(); }

void Gun4Boss4::Die() {
  // The guard keeps a second call from telling the laser of the death again.
  if (isDie) return;
  laser->OnOwnerControllerDie();
  Boss4Gun::Die();
}

void Gun6Boss4::Bind(Fields& fields) {
  Boss4Gun::Bind(fields);
  fields.Required("wave1", wave1);
  fields.Required("wave2", wave2);
}

void Gun6Boss4::Check(Fields& fields) {
  Boss4Gun::Check(fields);
  fields.Expect(componentData->bulletController.As<MultiBulletController>(), "its streams are waves of an emitter");
}

void Gun6Boss4::Volley() { FireCurvingPair(Emitter(), *wave1, *wave2); }

void Gun7Boss4::Bind(Fields& fields) {
  Boss4Gun::Bind(fields);
  fields.Required("prfRocketFollow", prfRocketFollow);
}

void Gun7Boss4::Check(Fields& fields) {
  Boss4Gun::Check(fields);
  fields.Expect(prfRocketFollow.Prototype().Get<BulletFollowLimitedTime>(),
                "prfRocketFollow must be a BulletFollowLimitedTime");
}

void Gun7Boss4::Volley() {
  const Vec2 rack = Position();
  auto* rocket = PoolController::Instance().Spawn<BulletFollowLimitedTime>(prfRocketFollow, rack);
  // The shooter goes in first, then the damage, the second of homing and the speed, both numbers
  // from slot 0. The launch point comes last, once the rocket has all of these.
  rocket->Init(this);
  rocket->SetupInfoBullet(enemyController->bulletAtks.at(kSlot), kHomingSeconds,
                          enemyController->bulletSpeeds.at(kSlot));
  // It ignites where it starts, so it hunts at once.
  rocket->Init(rack.x, rack.y);
}

void Gun8Boss4::Bind(Fields& fields) {
  Boss4Gun::Bind(fields);
  fields.Required("laser", laser);
}

void Gun8Boss4::InitPartEnemy(EnemyController* owner) {
  Boss4Gun::InitPartEnemy(owner);
  laser->Init(owner);
  laser->DeactiveLaser();
  // A gun lost between aiming and turning again can have this still false, as its routine never
  // reached its last line.
  isRotate = true;
}

void Gun8Boss4::UpdateEnemy() {
  Boss4Gun::UpdateEnemy();
  if (!isDie && IsStarted() && isRotate)
    SwingToward(*transformGun, FacingAngle(transformGun->Position(), DragonPosition()), kTurnRate);
}

void Gun8Boss4::Volley() {
  // The barrel stops here, half a second before the beam starts. With the hold added, it stands
  // still for 0.5 + 1.2 = 1.7 s.
  isRotate = false;
  StartRoutine(TakeAimAndBurn());
}

Routine Gun8Boss4::TakeAimAndBurn() {
  co_await Seconds(kTakeAimSeconds);
  // SetDir comes before StartAttack, so the beam starts along this volley's aim and not an earlier
  // one.
  laser->SetDir();
  laser->StartAttack();
  co_await Seconds(kHoldSeconds);
  isRotate = true;
}

void RBoss4::Bind(Fields& fields) {
  infoWave.typeMove = TypeMove::Straight;
  infoWave.listEnemy = {TypeEnemy::Enemy_R2};
  // The optional field speedBonus lands in pathSpeed; without it the rocket's wave keeps 0.
  infoWave.pathSpeed = 0;
  fields.Optional("speedBonus", infoWave.pathSpeed);
  skeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
  fields.Optional("skeletonAnimation", skeletonAnimation);
  fields.Optional("ANI_FLY", ANI_FLY);
  fields.Optional("ANI_ACTION", ANI_ACTION);
}

void RBoss4::Check(Fields& fields) {
  fields.Expect(skeletonAnimation, "a carrier has a skeleton");
  // The clip checks below need a skeleton to ask.
  if (!skeletonAnimation) return;
  for (const std::string& clip : {ANI_FLY, ANI_ACTION})
    fields.Expect(skeletonAnimation->HasAnimation(clip), fmt::format("its skeleton has no clip \"{}\"", clip));
}

void RBoss4::OnEnable() { StartRoutine(Shot()); }

void RBoss4::SetAnimation(const std::string& name, bool loop) const {
  if (name.empty() || !skeletonAnimation->HasAnimation(name))
    return Log::Warning(fmt::format("The animation \"{0}\" doesn't existed.", name));
  skeletonAnimation->SetAnimation(0, name, loop);
}

Routine RBoss4::Shot() {
  // The last flight may have left the node as much as 20 units above its gun, so each one begins
  // by putting it back.
  GetNode()->SetLocalPosition({0, 0});
  SetAnimation(ANI_FLY, true);
  co_await RealSeconds(kHoverSeconds);
  SetAnimation(ANI_ACTION, true);
  tween::LocalMoveY(GetNode(), kClimb, kClimbSeconds).SetEase(Ease::Linear);
  // The wait is as long as the climb, so the rocket is launched 0.5 + 1 = 1.5 s after the carrier
  // was switched on.
  co_await RealSeconds(kClimbSeconds);
  LaunchR2(&infoWave);
}

}  // namespace pyre
