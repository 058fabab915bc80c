/*
 * Turns each firing of a part's clock into a coroutine: the shared base starts the subclass's
 * volley, which plays a clip, waits, fires or burns, and rearms at its end. InitPartEnemy puts a
 * part back into its resting state, and StartPartActionByPhase later sets it going, so what a part
 * may do between the two hangs on flags and clocks reset in the first. The geodes also report
 * their deaths to the controller, whose skeleton shows them too. The armour plate and the horn
 * stand outside this scheme and only wait to be broken.
 */
#include "bosses/vyboss4/VyBoss4Guns.h"

#include "bosses/vyboss4/VyBoss4Controller.h"
#include "combat/bullets/BulletController.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/BossWeapons.h"
#include "combat/enemy/EnemyAnimation.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/animation/Skeleton.h"

namespace pyre {

PYRE_BEHAVIOUR(Gun1VyBoss4);
PYRE_BEHAVIOUR(Gun2VyBoss4);
PYRE_BEHAVIOUR(Gun3VyBoss4);
PYRE_BEHAVIOUR(Gun4VyBoss4);
PYRE_BEHAVIOUR(Gun5VyBoss4);
PYRE_BEHAVIOUR(GunVyBoss4);
PYRE_BEHAVIOUR(GunHornVyBoss4);

void VyBoss4Gun::PartDoShoot() {
  if (isDie) return;
  // Stopped before the new one starts, so that two volleys of one gun never overlap and rearm it
  // twice.
  ieDoShot.Stop();
  ieDoShot = StartRoutine(Volley());
}

void VyBoss4Gun::PlayOnce(EAnimState state) {
  PlayAnimation(state, false, 1, [this] {
    // Read when the clip ends, not when it starts: a gun that died in between must not be set
    // idling again.
    if (isDie) return PlayAnimation(EAnimState::ANI_DIE, false);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  });
}

void Gun1VyBoss4::Bind(Fields& fields) {
  VyBoss4Gun::Bind(fields);
  fields.Optional("timePrepareAttack", timePrepareAttack);
}

void Gun1VyBoss4::InitPartEnemy(EnemyController* owner) {
  VyBoss4Gun::InitPartEnemy(owner);
  PlayAnimation(EAnimState::ANI_IDLE, true);
}

// The wait counts from the start of the clip, so the shot falls within the rearing. With an
// interval of 2 s and the default 0.1 s, shots come 2.1 s apart.
Routine Gun1VyBoss4::Volley() {
  PlayOnce(EAnimState::ANI_ATTACK);
  co_await Seconds(timePrepareAttack);
  Emitter().Shoot();
  Rearm();
}

void Gun1VyBoss4::Die() {
  // A second call must not start the death clip over.
  if (isDie) return;
  VyBoss4Gun::Die();
  PlayAnimation(EAnimState::ANI_DIE, false);
}

void Gun2VyBoss4::Bind(Fields& fields) {
  VyBoss4Gun::Bind(fields);
  fields.Required("transformGun", transformGun);
  fields.Optional("timePrepareAttack", timePrepareAttack);
}

void Gun2VyBoss4::InitPartEnemy(EnemyController* owner) {
  VyBoss4Gun::InitPartEnemy(owner);
  PlayAnimation(EAnimState::ANI_IDLE, true);
  isRotate = true;
  // Keeps a turret that is used again from tracking before its phase arms it.
  isStartPartActionByPhase = false;
}

void Gun2VyBoss4::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  VyBoss4Gun::StartPartActionByPhase(interval, percent, firstDelay);
  isStartPartActionByPhase = true;
  transformGun->SetActive(true);
}

void Gun2VyBoss4::UpdateEnemy() {
  VyBoss4Gun::UpdateEnemy();
  // The angle is taken from the barrel's own position, not the gun's, as the barrel is what turns.
  // Its rate of 5 compares with 2 for the left head's neck.
  if (!isDie && isStartPartActionByPhase && isRotate)
    SwingToward(*transformGun, FacingAngle(transformGun->Position(), DragonPosition()), kTurnRate);
}

Routine Gun2VyBoss4::Volley() {
  // PlayOnce would show ANI_DIE after a death in mid-clip; this turret has no death clip of its
  // own, so the callback then leaves the picture alone.
  PlayAnimation(EAnimState::ANI_ATTACK2, false, 1, [this] {
    if (!isDie) PlayAnimation(EAnimState::ANI_IDLE, true);
  });
  co_await Seconds(timePrepareAttack);
  Emitter().Shoot();
  Rearm();
}

void Gun3VyBoss4::Bind(Fields& fields) {
  VyBoss4Gun::Bind(fields);
  fields.Optional("timePrepareAttack", timePrepareAttack);
}

void Gun3VyBoss4::InitPartEnemy(EnemyController* owner) {
  VyBoss4Gun::InitPartEnemy(owner);
  PlayAnimation(EAnimState::ANI_FLY, true);
  // Null if the owner is not the hydra, which is why Die tests it.
  boss = dynamic_cast<VyBoss4Controller*>(owner);
}

void Gun3VyBoss4::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  VyBoss4Gun::StartPartActionByPhase(interval, percent, firstDelay);
  PlayAnimation(EAnimState::ANI_APPEAR, false, 1, [this] {
    if (!isDie) PlayAnimation(EAnimState::ANI_IDLE, true);
  });
}

Routine Gun3VyBoss4::Volley() {
  PlayOnce(EAnimState::ANI_ATTACK);
  co_await Seconds(timePrepareAttack);
  // No wait stands inside the loop, so all three rockets are launched in the same frame.
  for (int rocket = 0; rocket < kRockets; ++rocket) LaunchR2(infoWave, kRocketSpeed);
  Rearm();
}

// The geode is drawn twice, by this part's animation and by the hydra's skeleton, so both get a
// death clip.
void Gun3VyBoss4::Die() {
  if (isDie) return;
  VyBoss4Gun::Die();
  PlayAnimation(EAnimState::ANI_DIE, false);
  if (boss) boss->AnimStoneLeftDie();
}

void Gun4VyBoss4::Bind(Fields& fields) {
  VyBoss4Gun::Bind(fields);
  fields.Required("laser", laser);
}

void Gun4VyBoss4::InitPartEnemy(EnemyController* owner) {
  VyBoss4Gun::InitPartEnemy(owner);
  laser->Init(owner);
  // Clears a beam left over from an earlier life before the geode is armed.
  laser->DeactiveLaser();
  PlayAnimation(EAnimState::ANI_FLY, true);
  boss = dynamic_cast<VyBoss4Controller*>(owner);
}

void Gun4VyBoss4::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  VyBoss4Gun::StartPartActionByPhase(interval, percent, firstDelay);
  PlayAnimation(EAnimState::ANI_APPEAR, false, 1, [this] { PlayAnimation(EAnimState::ANI_IDLE, true); });
}

// The laser gets only its start here; the two waits time the clips and the rearming. They add up
// to 6 s, so with an interval of 3 s volleys begin 9 s apart. ANI_ATTACK plays once and hands over
// to ANI_ATTACK2, which loops until the idle clip.
Routine Gun4VyBoss4::Volley() {
  constexpr float kWarmUp = 1;
  constexpr float kBurn = 5;
  laser->StartAttack();
  co_await Seconds(kWarmUp);
  PlayAnimation(EAnimState::ANI_ATTACK, false, 1, [this] { PlayAnimation(EAnimState::ANI_ATTACK2, true); });
  co_await Seconds(kBurn);
  PlayAnimation(EAnimState::ANI_IDLE, true);
  Rearm();
}

void Gun4VyBoss4::Die() {
  if (isDie) return;
  // The laser is a separate object and has to be told of the death.
  laser->OnOwnerControllerDie();
  VyBoss4Gun::Die();
  PlayAnimation(EAnimState::ANI_DIE, false);
  if (boss) boss->AnimStoneRightDie();
}

void Gun5VyBoss4::Bind(Fields& fields) {
  VyBoss4Gun::Bind(fields);
  fields.Required("laser", laser);
  fields.Required("wave1", wave1);
  fields.Required("wave2", wave2);
  fields.Optional("timeShoot_Bullet", timeShoot_Bullet);
}

void Gun5VyBoss4::InitPartEnemy(EnemyController* owner) {
  VyBoss4Gun::InitPartEnemy(owner);
  laser->Init(owner);
  laser->DeactiveLaser();
  PlayAnimation(EAnimState::ANI_IDLE, true);
  // An empty clock, so no stream leaves before the spire is armed.
  streams = {};
}

void Gun5VyBoss4::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  VyBoss4Gun::StartPartActionByPhase(interval, percent, firstDelay);
  // A second clock beside the one the base has just started: the phase's interval times the beam,
  // timeShoot_Bullet the streams.
  streams.Start(timeShoot_Bullet);
}

// Serves both clocks in one call, the beam's through the base and then the streams'. A dead spire
// does not arm its streams again.
void Gun5VyBoss4::Shoot() {
  VyBoss4Gun::Shoot();
  // Armed again at once: the streams keep their own beat through the beam's volleys.
  if (streams.FiresAndWaits(shootPercent) && !isDie) {
    FireCurvingPair(Emitter(), *wave1, *wave2);
    streams.isArmed = true;
  }
}

// 1.6 s and 4.4 s make 6 s, as long as the right geode's volley, though here the attack clip loops
// from the start.
Routine Gun5VyBoss4::Volley() {
  constexpr float kWarmUp = 1.6f;
  constexpr float kBurn = 4.4f;
  laser->StartAttack();
  co_await Seconds(kWarmUp);
  PlayAnimation(EAnimState::ANI_ATTACK, true);
  co_await Seconds(kBurn);
  PlayAnimation(EAnimState::ANI_IDLE, true);
  Rearm();
}

void Gun5VyBoss4::Die() {
  if (isDie) return;
  laser->OnOwnerControllerDie();
  streams.isArmed = false;
  VyBoss4Gun::Die();
}

void GunHornVyBoss4::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  skeletonAnimation = GetNode()->GetInChildren<Skeleton>(true);
  fields.Optional("skeletonAnimation", skeletonAnimation);
}

void GunHornVyBoss4::Check(Fields& fields) {
  PartEnemy::Check(fields);
  // The order matters: a missing skeleton fails the first half and is not asked for its clip.
  // InitPartEnemy and Die use the skeleton without a test of their own.
  fields.Expect(skeletonAnimation && skeletonAnimation->HasAnimation("horn_die"),
                "the horn has a skeleton with a clip \"horn_die\"");
}

void GunHornVyBoss4::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // Empties the track that Die fills with horn_die, so a horn used again does not start out
  // broken.
  skeletonAnimation->SetEmptyAnimation(0);
}

void GunHornVyBoss4::Die() {
  if (isDie) return;
  PartEnemy::Die();
  skeletonAnimation->SetAnimation(0, "horn_die", false);
}

}  // namespace pyre
