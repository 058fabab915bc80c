/*
 * Carries out the orders the boss gives its guns, its miniboss and their bullet streams. A gun
 * takes speed and damage from its owner's record, turns hittable when ordered to fire, and on its
 * death raises the owner's counts and plays its clip there. The miniboss works in two steps:
 * PartDoShoot chooses a side and warns, then ShootLaze lights the beam, which UpdateEnemy sweeps
 * until EndBeam. A stream shot fires from a repeating timer that it must stop itself.
 */
#include "bosses/boss2/Boss2Parts.h"

#include "bosses/boss2/Boss2Controller.h"
#include "bosses/laser/LaserBulletBossInfo.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "combat/shots/Quarry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Bone.h"

namespace pyre::Boss2 {
namespace {

// A null `trigger` means that the body plays no clip for this death.
struct GunDeath {
  const char* trigger;
  /// The lower wing whose count of dead guns it raises: -1 left, 1 right, 0 none.
  int lowerWing;
};

// For example, Wing_Bottom_Left_Gun_2 gives "gunBottomL_2_die" and -1, so its death counts toward
// the left lower wing. A part of type None has no trigger and counts for no wing.
GunDeath DeathOf(EPartAnimation type) {
  switch (type) {
    case EPartAnimation::Wing_Top_Left_Gun_1:
      return {"gunTopL_1_die", 0};
    case EPartAnimation::Wing_Top_Left_Gun_2:
      return {"gunTopL_2_die", 0};
    case EPartAnimation::Wing_Top_Right_Gun_1:
      return {"gunTopR_1_die", 0};
    case EPartAnimation::Wing_Top_Right_Gun_2:
      return {"gunTopR_2_die", 0};
    case EPartAnimation::Wing_Bottom_Right_Gun_1:
      return {"gunBottomR_1_die", 1};
    case EPartAnimation::Wing_Bottom_Right_Gun_2:
      return {"gunBottomR_2_die", 1};
    case EPartAnimation::Wing_Bottom_Left_Gun_1:
      return {"gunBottomL_1_die", -1};
    case EPartAnimation::Wing_Bottom_Left_Gun_2:
      return {"gunBottomL_2_die", -1};
    case EPartAnimation::None:
      break;
  }
  return {nullptr, 0};
}

}  // namespace

PYRE_BEHAVIOUR(PartGunBoss2);
PYRE_BEHAVIOUR(PartGunBoss2_Bottom);
PYRE_BEHAVIOUR(PartGun_Laze);
PYRE_SHOT(WaveBulletPartBoss2, "stream");
PYRE_SHOT(SkornNWayShootBoss2, "nway-boss2");

void PartGunBoss2::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Optional("typeAnimation", typeAnimation);
  fields.Optional("id", id);
  fields.Optional("hitFlashEff2", hitFlashEff2);
}

void PartGunBoss2::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  // Null when the owner is not a Boss2Controller, which is why later uses test it.
  _controller = dynamic_cast<Boss2Controller*>(owner);
  const auto slot = static_cast<std::size_t>(id);
  // `at` throws if the owner's record has no entry for this slot, so both lists must reach as far
  // as the highest `id` in use.
  if (componentData->bulletController)
    componentData->bulletController->SetBulletSpeedAndDamagePercent(owner->bulletSpeeds.at(slot),
                                                                    owner->bulletAtks.at(slot));
}

void PartGunBoss2::PartDoShoot() {
  if (isDie) return;
  ActiveBoxCollider(true);
  if (componentData->bulletController) componentData->bulletController->Shoot();
}

// A dead gun takes no more damage; a living one also flashes its second effect, if it has one.
void PartGunBoss2::HP(float damage) {
  if (isDie) return;
  PartEnemy::HP(damage);
  if (hitFlashEff2) hitFlashEff2->Flash();
}

void PartGunBoss2::Die() {
  if (isDie) return;
  const GunDeath death = DeathOf(typeAnimation);
  // Done before PartEnemy::Die, so that whatever this sets off in the body already finds the gun
  // counted. The `isDie` test above keeps a gun from being counted twice.
  if (_controller) {
    if (death.lowerWing < 0) ++_controller->numberGunDieBottomLeft;
    if (death.lowerWing > 0) ++_controller->numberGunDieBottomRight;
    if (death.trigger) _controller->Anim().SetTrigger(death.trigger);
  }
  PartEnemy::Die();
  ActiveBreakObj(true);
}

void PartGunBoss2_Bottom::InitInfor(const InfoWave* wave) {
  PartGunBoss2::InitInfor(wave);
  // Stays null if the emitter is of another kind; the gun then still turns hittable when ordered,
  // but fires nothing.
  _bulletController = componentData->bulletController.As<BulletController>();
}

void PartGunBoss2_Bottom::PartDoShoot() {
  constexpr int kFewest = 1;
  constexpr int kMost = 3;
  if (isDie) return;
  ActiveBoxCollider(true);
  if (!_bulletController) return;
  // The upper bound is left out of the draw, hence the + 1: Range(1, 4) gives 1, 2 or 3. It is set
  // before Shoot, so that it holds for this volley.
  _bulletController->bullet->m_bulletNum = Random::Range(kFewest, kMost + 1);
  _bulletController->Shoot();
}

void PartGun_Laze::Bind(Fields& fields) {
  PartGunBoss2::Bind(fields);
  fields.Required("transformLaze", transformLaze);
  fields.Required("objLaze", objLaze);
  fields.Required("objWarningLaze", objWarningLaze);
  fields.Required("objLightShoot", objLightShoot);
  fields.Required("transDirectionL", transDirectionL);
  fields.Required("transDirectionR", transDirectionR);
  fields.Optional("speedRotateLaze", speedRotateLaze);
  fields.Optional("radiusDmg", radiusDmg);
}

void PartGun_Laze::Check(Fields& fields) {
  PartGunBoss2::Check(fields);
  fields.Expect(GetNode()->GetInParents<Boss2Controller>(true), "the miniboss belongs to a Boss2Controller");
}

void PartGun_Laze::InitInfor(const InfoWave* wave) {
  PartGunBoss2::InitInfor(wave);
  // `isRotateLeft` needs no reset: with `isShootStart` false, the next order sets it afresh from
  // the dragon's place.
  isDmgStart = isShootStart = isShoot = false;
  time = 0;
  objLightShoot->SetActive(false);
  objWarningLaze->SetActive(false);
}

void PartGun_Laze::InitPartEnemy(EnemyController* owner) {
  PartGunBoss2::InitPartEnemy(owner);
  atk = Quarry::DamageOfPercent(owner->bulletAtks.at(static_cast<std::size_t>(id)));
  objLaze->radius = radiusDmg;
  // Ten ticks of a tenth of its strength each second.
  objLaze->InitInfo(atk);
  // Code turns the beam and the head, over whatever the clips do.
  transformLaze->GetOrAdd<Bone>().SetMode(Bone::Mode::Override);
  transformLaze->SetAngle(0);
  if (_controller) {
    Node& head = *_controller->TransHeadMiniboss;
    head.GetOrAdd<Bone>().SetMode(Bone::Mode::Override);
    head.SetLocalAngle(0);
  }
}

void PartGun_Laze::PartDoShoot() {
  // The first order of a life sweeps toward the dragon's half, and later ones alternate. With the
  // dragon at x = -1 the sides run left, right, left; where it stands later makes no difference.
  isRotateLeft = std::exchange(isShootStart, true) ? !isRotateLeft : DragonPosition().x <= 0;
  objWarningLaze->SetActive(true);
  isDmgStart = true;
  ActiveBoxCollider(true);
  objLightShoot->SetActive(true);
}

void PartGun_Laze::ShootLaze() {
  objLaze->ActiveLase(true);
  objWarningLaze->SetActive(false);
  isShoot = true;
  time = 0;
  // Aimed before the burning starts, so that the first contact already uses this order's side.
  AimDamage();
  // Cleared as it is read, so a clip event without a new order behind it lights the beam but gives
  // no immediate burn.
  if (std::exchange(isDmgStart, false)) objLaze->BurnAtFirstContact();
  objLaze->isAttacking = true;
}

void PartGun_Laze::AimDamage() { objLaze->posDir = isRotateLeft ? transDirectionR : transDirectionL; }

// The beam counts its own time and ends in the first frame past 6 s. Damage is aimed again after
// each step of the sweep.
void PartGun_Laze::UpdateEnemy() {
  PartGunBoss2::UpdateEnemy();
  if (!isShoot) return;
  Sweep();
  AimDamage();
  time += Time::Delta();
  if (time > TIME_LIVE_LAZE) EndBeam();
}

// At the default speed of 2 a beam turns about 12 degrees in its 6 s, short of the limit of 25.
// EndBeam leaves the angle alone, so a first sweep to the left ends near -12 and the next one, to
// the right, starts from there.
void PartGun_Laze::Sweep() const {
  // The head rests at 90 degrees in the art's frame, which is 0 in ours.
  constexpr float kHeadRest = 90;
  const float step = speedRotateLaze * Time::Delta();
  // The head first, since the beam may hang from it.
  const float beamAngle = transformLaze->Angle();
  if (_controller) {
    Node& head = *_controller->TransHeadMiniboss;
    // Left gives 56.2 - 90 = -33.8 and right 120 - 90 = 30.
    const float headTarget = (isRotateLeft ? ANGLE_LEFT_HEAD : ANGLE_RIGHT_HEAD) - kHeadRest;
    head.SetLocalAngle(MoveTowardsAngle(head.LocalAngle(), headTarget, step));
  }
  // Starts from the angle read before the head turned, so the beam moves by one step and not by
  // the head's turn as well.
  transformLaze->SetAngle(MoveTowardsAngle(beamAngle, isRotateLeft ? ANGLE_LEFT : ANGLE_RIGHT, step));
}

void PartGun_Laze::EndBeam() {
  time = 0;
  isShoot = false;
  objLaze->isAttacking = false;
  objLaze->ActiveLase(false);
  objLightShoot->SetActive(false);
  // The second half's state sets this to true with each order; clearing it here ends the attack in
  // the animator together with the beam.
  if (_controller) _controller->Anim().SetBool("minibossAttack", false);
}

void PartGun_Laze::Die() {
  if (isDie) return;
  if (_controller) {
    Node& head = *_controller->TransHeadMiniboss;
    // Set back to rest first, then the bone is handed back to the clips, so that the death clip
    // can move the head.
    head.SetLocalAngle(0);
    head.GetOrAdd<Bone>().SetMode(Bone::Mode::Follow);
    _controller->Anim().SetTrigger("minibossDie");
  }
  objLightShoot->SetActive(false);
  objWarningLaze->SetActive(false);
  // Comes last, because the base returns at once if `isDie` is already set.
  PartGunBoss2::Die();
}

void WaveBulletPartBoss2::Bind(Fields& fields) {
  SkornBaseShot::Bind(fields);
  fields.Optional("angle", m_angle);
  fields.Optional("gap", timeDelay);
}

void WaveBulletPartBoss2::Shot() {
  // A stream already running is replaced, so that its timer cannot run on for good.
  cancel.Dispose();
  index = 0;
  cancel = Timers::Every(this, timeDelay, [this] { Tick(); });
}

// With `m_bulletNum` 3 and a gap of 0.2 s, bullets leave at 0.2, 0.4 and 0.6 s, and the third tick
// stops the timer. A tick that gets no bullet still counts, so the stream ends on time.
void WaveBulletPartBoss2::Tick() {
  if (SkornBullet* bullet = GetBullet(Position())) {
    ShotBullet(bullet, m_bulletSpeed, m_angle);
    AutoReleaseBullet(bullet);
  }
  if (++index >= m_bulletNum) cancel.Dispose();
}

// The base knows nothing of the stream's timer, so both ways of stopping have to end it here.
void WaveBulletPartBoss2::OnDisable() {
  SkornBaseShot::OnDisable();
  cancel.Dispose();
}

void WaveBulletPartBoss2::ForceStopShooting() {
  SkornBaseShot::ForceStopShooting();
  cancel.Dispose();
}

}  // namespace pyre::Boss2
