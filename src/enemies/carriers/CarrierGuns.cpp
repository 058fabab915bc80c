/*
 * Arms, aims and fires the guns that ride on a bigger enemy, and shows their deaths. The carrier
 * calls PartDoShoot, which opens the gun to hits and passes on to the Fire of its type. Bottom
 * guns shoot their whole emitter, top guns run a burst routine that aims anew for each shot, and
 * the tail switches a flame on and off. Claws and tail play their clips through the carrier's
 * animator, so they rely on the owner given to them.
 */
#include "enemies/carriers/CarrierGuns.h"

#include "combat/bullets/BulletController.h"
#include "combat/bullets/lasers/LazeFireSpider.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace pyre {
namespace {

// Slots for the two kinds of gun. The tail's flame also reads the bottom one, from its owner's
// `bulletAtks`.
constexpr int kBottomSlot = 0;
constexpr int kTopSlot = 1;
constexpr float kHalfTurn = 180;
/// The warning before a claw's burst or the tail's flame.
constexpr float kWindUpSeconds = 0.5f;

}  // namespace

PYRE_BEHAVIOUR(GunBottomO1);
PYRE_BEHAVIOUR(GunBottomO2);
PYRE_BEHAVIOUR(GunBottom_O2);
PYRE_BEHAVIOUR(GunTopFollow);
PYRE_BEHAVIOUR(GunTopFollowVyC7);
PYRE_BEHAVIOUR(GunTopFollowO2);
PYRE_BEHAVIOUR(GunFireO2);

// The collider opens only after CanFire has agreed, so a refused order leaves the gun as it was.
void CarrierGun::PartDoShoot() {
  if (!CanFire(*this)) return;
  ActiveBoxCollider(true);
  Fire();
}

void GunClips::Bind(Fields& fields) {
  skeleton = fields.GetNode()->GetInChildren<Skeleton>(true);
  fields.Expect(skeleton, "this gun needs a 'skeleton'");
  fields.Optional("ANI_IDLE", ANI_IDLE);
  fields.Optional("ANI_ATTACK", ANI_ATTACK);
  fields.Optional("ANI_DIE", ANI_DIE);
  fields.Optional("ANI_APPEAR", ANI_APPEAR);
}

void GunClips::Play(std::string_view name, bool loop, float timeScale) const {
  skeleton->SetAnimation(0, name, loop).timeScale = timeScale;
}

void GunClips::Attack() const {
  Play(ANI_ATTACK, false);
  // Queued on the same track, idle waits for the attack to end. A second Play would cut the attack
  // off at once.
  skeleton->AddAnimation(0, ANI_IDLE, true);
}

void GunBottomO1::Bind(Fields& fields) {
  CarrierGun::Bind(fields);
  fields.Optional("typeGun", typeGun);
}

void GunBottomO1::Check(Fields& fields) {
  CarrierGun::Check(fields);
  ExpectWeapons(fields, 1);
}

void GunBottomO1::InitInfor(const InfoWave* wave) {
  CarrierGun::InitInfor(wave);
  ArmAllWaves(kBottomSlot);
}

void GunBottomO1::Fire() { Emitter().Shoot(); }

void GunBottomO1::Die() {
  constexpr std::array kTriggers = {"gun1LeftDead", "gun2LeftDead", "gun1RightDead", "gun2RightDead"};
  // The array must keep the order of TypeGun, whose value is the index: Gun_1_Right is 2 and gives
  // "gun1RightDead". A carrier without an animator is passed over.
  if (Animator* carrier = enemyController->componentData->animator) carrier->SetTrigger(kTriggers.at(ToInt(typeGun)));
  CarrierGun::Die();
}

void AnimatedBottomGun::Bind(Fields& fields) {
  GunBottomO1::Bind(fields);
  clips.Bind(fields);
}

void AnimatedBottomGun::InitInfor(const InfoWave* wave) {
  GunBottomO1::InitInfor(wave);
  clips.Play(clips.ANI_IDLE, true);
}

void AnimatedBottomGun::Fire() {
  GunBottomO1::Fire();
  clips.Attack();
}

void GunBottomO2::Die() {
  clips.Play(clips.ANI_DIE, false);
  AnimatedBottomGun::Die();
}

void GunBottom_O2::InitInfor(const InfoWave* wave) {
  constexpr float kDescent = 7.5f;
  constexpr float kDescentSeconds = 6;
  AnimatedBottomGun::InitInfor(wave);
  // The goal is reckoned from where the gun is now, so it must be in place before this call: from
  // a height of 10 it sinks to 2.5.
  tween::MoveY(GetNode(), Position().y - kDescent, kDescentSeconds);
}

void BurstGun::Bind(Fields& fields) {
  CarrierGun::Bind(fields);
  fields.Optional("rotateSpeed", rotateSpeed);
  Offer("SetAllowRotation", &BurstGun::SetAllowRotation);
}

void BurstGun::Check(Fields& fields) {
  CarrierGun::Check(fields);
  ExpectWeapons(fields, 1);
  Emitter().ExpectWaves<SkornLinearShot>(fields, 0, 0);
  // Fetched once, after the wave has been checked. FireBurst uses it without a test.
  waveShoot = &Emitter().Wave<SkornLinearShot>(0);
}

void BurstGun::InitInfor(const InfoWave* wave) {
  CarrierGun::InitInfor(wave);
  ArmWaves({0}, kTopSlot);
  // A gun that is used again must not start with the last one's angle or leave to turn. The turret
  // may be missing, as not every top gun needs one.
  isRotateFllow = false;
  if (Node* turret = componentData->rotationEnemy) turret->SetLocalAngle(0);
}

// The aim is taken again for each shot, so a burst follows a turning turret. The gap is also
// waited after the last shot: five shots at 0.2 take a full second.
Routine BurstGun::FireBurst(Burst burst) {
  for (int shot = 0; shot < burst.shots; ++shot) {
    waveShoot->m_angle = Aim() + Random::Range(-burst.scatter, burst.scatter);
    waveShoot->Shot();
    co_await Seconds(burst.gap);
  }
}

// Needs a turret; a gun without one must override this.
float BurstGun::Aim() const { return componentData->rotationEnemy->LocalAngle() - kHalfTurn; }

void BurstGun::TurnTurret(float offset) const {
  TurnToward(*componentData->rotationEnemy, HeadingOf(DragonPosition() - Position()) + offset, rotateSpeed);
}

void GunTopFollow::Bind(Fields& fields) {
  BurstGun::Bind(fields);
  clips.Bind(fields);
}

void GunTopFollow::Check(Fields& fields) {
  BurstGun::Check(fields);
  fields.Expect(componentData->rotationEnemy, "this gun needs a 'rotationEnemy'");
}

void GunTopFollow::OnCreate() {
  // Added once at creation, so a reused gun has no second listener. Testing the names keeps a
  // finished idle clip from restarting itself, and testing `isDie` keeps idle from replacing the
  // death clip.
  clips.skeleton->completed.Add(this, [this](TrackEntry& entry) {
    if (isDie || (entry.Name() != clips.ANI_APPEAR && entry.Name() != clips.ANI_ATTACK)) return;
    SetAllowRotation();
    SetAnimation(clips.ANI_IDLE, true);
  });
}

void GunTopFollow::UpdateEnemy() {
  constexpr float kDrawnFacingLeft = -90;
  BurstGun::UpdateEnemy();
  // The offset, the 90 degrees of the node above and the half turn in Aim add up to a full circle.
  // For a heading of 200 the turret turns to 110, which is 20 locally, and Aim gives -160, the
  // same direction as 200.
  if (isRotateFllow) TurnTurret(kDrawnFacingLeft);
}

void GunTopFollow::Fire() { StartRoutine(FireBurst({.shots = 5, .gap = 0.2f, .scatter = 10})); }

void GunTopFollow::Die() {
  // UpdateEnemy looks only at this flag, so a dead gun would go on turning if it stayed set.
  isRotateFllow = false;
  SetAnimation(clips.ANI_DIE, false);
  BurstGun::Die();
}

// Asks for no turret, since its own Aim never reads one.
void GunTopFollowVyC7::Check(Fields& fields) {
  BurstGun::Check(fields);
  fields.Expect(componentData->animator, "this gun needs an animator of its own");
}

Routine GunTopFollowVyC7::Spit() {
  Anim().SetTrigger("attack");
  // Six gaps of 0.2 pass before the idle trigger, 1.2 seconds in all.
  co_await FireBurst({.shots = 6, .gap = 0.2f, .scatter = 5});
  Anim().SetTrigger("idle");
}

void GunTopFollowVyC7::Die() {
  Anim().SetTrigger("dead");
  BurstGun::Die();
}

void GunTopFollowO2::Bind(Fields& fields) {
  BurstGun::Bind(fields);
  fields.Optional("isGunLeft", isGunLeft);
}

void GunTopFollowO2::Check(Fields& fields) {
  BurstGun::Check(fields);
  fields.Expect(componentData->rotationEnemy, "this gun needs a 'rotationEnemy'");
}

void GunTopFollowO2::UpdateEnemy() {
  BurstGun::UpdateEnemy();
  // Does not look at `isRotateFllow`, so SetAllowRotation changes nothing for a claw.
  if (!isDie) TurnTurret(0);
}

Routine GunTopFollowO2::Snap() {
  enemyController->Anim().SetTrigger(isGunLeft ? "clawLeftAttack" : "clawRightAttack");
  co_await Seconds(kWindUpSeconds);
  co_await FireBurst({.shots = 5, .gap = 0.1f, .scatter = 5});
}

void GunTopFollowO2::Die() {
  enemyController->Anim().SetTrigger(isGunLeft ? "clawLeftDead" : "clawRightDead");
  BurstGun::Die();
}

void GunFireO2::Bind(Fields& fields) {
  CarrierGun::Bind(fields);
  fields.Required("fire", fire);
  laze = fire->GetInChildren<LazeFireSpider>(true);
  fields.Expect(laze, "the fire needs a LazeFireSpider");
}

void GunFireO2::InitPartEnemy(EnemyController* owner) {
  CarrierGun::InitPartEnemy(owner);
  // The damage is the owner's, so it can be set only here, once the owner is known.
  laze->Init(Quarry::DamageOfPercent(owner->bulletAtks.at(kBottomSlot)));
  fire->SetActive(false);
}

// The charge starts at 0, the flame burns from 0.5 seconds and goes out at 4.
Routine GunFireO2::IEShootFire() {
  constexpr float kFlameSeconds = 3.5f;
  enemyController->Anim().SetTrigger("tailCharge");
  co_await Seconds(kWindUpSeconds);
  fire->SetActive(true);
  enemyController->Anim().SetTrigger("tailAttack");
  co_await Seconds(kFlameSeconds);
  fire->SetActive(false);
}

void GunFireO2::Disarm() {
  CarrierGun::Disarm();
  // Left to the routine, the flame could burn on for up to 3.5 seconds.
  fire->SetActive(false);
}

void GunFireO2::Die() {
  enemyController->Anim().SetTrigger("tailDead");
  CarrierGun::Die();
}

}  // namespace pyre
