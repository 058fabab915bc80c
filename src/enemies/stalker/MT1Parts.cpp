/*
 * Drives a boss's guns through the clips of its body's animator. A due shot just raises the part's
 * attack flag; the clip's events then come back through the controller, one to fire and a later
 * one to lower the flag and rearm. A single table ties each part type to its flags and weapon
 * slot. The aiming guns and the sweeping tail also turn in Shoot, but hold still while they are
 * not armed.
 */
#include "enemies/stalker/MT1Parts.h"

#include "combat/bullets/BulletController.h"
#include "combat/enemy/PartGroups.h"
#include "combat/shots/patterns/LinearShots.h"
#include "engine/animation/Animator.h"

namespace pyre {
namespace {

/// A part's parameters on the body's animator, and its weapon slot.
struct Wiring {
  std::string_view attackBool;
  std::string_view dieBool;
  int slot;
};

// The rows follow the order of MT1Part, which is the index: Tail1 is 4 and so gets slot 2. A new
// part type needs a row at the same place, or at() throws.
const Wiring& WiringOf(MT1Part part) {
  static constexpr std::array<Wiring, 6> kWirings = {{
      {"Arm_1_Attack", "Arm_1_Die", 0},
      {"Arm_2_Attack", "Arm_2_Die", 0},
      {"Tooth_1_Attack", "Eye_1_Die", 1},
      {"Tooth_2_Attack", "Eye_2_Die", 1},
      {"Tail_1_Attack", "Tail_1_Die", 2},
      {"Tail_2_Attack", "Tail_2_Die", 3},
  }};
  return kWirings.at(ToInt(part));
}

constexpr int kWavesEachWay = 2;

}  // namespace

PYRE_BEHAVIOUR(MT1ArmPart);
PYRE_BEHAVIOUR(MT1ToothPart);
PYRE_BEHAVIOUR(MT1TailFollowTargetPart);
PYRE_BEHAVIOUR(MT1TailPart);

void MT1AIBodyPart::Bind(Fields& fields) {
  PartEnemy::Bind(fields);
  fields.Required("partType", partType);
}

void MT1AIBodyPart::Check(Fields& fields) {
  PartEnemy::Check(fields);
  ExpectWeapons(fields, 1);
}

void MT1AIBodyPart::InitPartEnemy(EnemyController* owner) {
  PartEnemy::InitPartEnemy(owner);
  ArmAllWaves(WiringOf(partType).slot);
}

void MT1AIBodyPart::PartDoShoot() { enemyController->Anim().SetBool(WiringOf(partType).attackBool, true); }

void MT1AIBodyPart::OnAttackEventHandler() {
  // The clip takes time to reach this event, so whether the part can fire is asked now and not
  // when the clip began.
  if (CanFire(*this)) Attack();
}

void MT1AIBodyPart::Attack() { Emitter().Shoot(); }

void MT1AIBodyPart::OnAttackEndEventHandler() {
  enemyController->Anim().SetBool(WiringOf(partType).attackBool, false);
  Rearm();
}

void MT1AIBodyPart::Die() {
  // A second call must not set off the explosion again.
  if (isDie) return;
  enemyController->Anim().SetBool(WiringOf(partType).dieBool, true);
  componentData->explosion.ActiveExplosion();
  PartEnemy::Die();
}

void MT1ArmPart::OnAttackEndEventHandler() {
  // A dead arm is not rearmed, and its attack flag stays as it was.
  if (!isDie) MT1AIBodyPart::OnAttackEndEventHandler();
}

void MT1ArmPart::StopAnimIdle() const { enemyController->Anim().SetBool("ArmStopIdle", true); }

void MT1AimingPart::Bind(Fields& fields) {
  MT1AIBodyPart::Bind(fields);
  fields.Optional("rotateSpeed", rotateSpeed);
}

void MT1AimingPart::Check(Fields& fields) {
  MT1AIBodyPart::Check(fields);
  Emitter().ExpectWaves<SkornLinearShot>(fields, 0, 0);
  waveShoot = &Emitter().Wave<SkornLinearShot>(0);
}

void MT1AimingPart::Shoot() {
  MT1AIBodyPart::Shoot();
  if (!IsArmed()) return;
  // The wave takes the dragon's direction at once, while the turret turns toward it at
  // rotateSpeed. With the return above, both keep their last aim during an attack.
  waveShoot->m_angle = HeadingOf(DragonPosition() - Position());
  Node* turret = componentData->rotationEnemy;
  TurnToDragon(turret ? *turret : *GetNode(), rotateSpeed);
}

void MT1TailPart::Bind(Fields& fields) {
  MT1AIBodyPart::Bind(fields);
  fields.Optional("deltaAngle", deltaAngle);
  fields.Optional("rotateSpeed", rotateSpeed);
}

void MT1TailPart::Check(Fields& fields) {
  MT1AIBodyPart::Check(fields);
  ExpectWeapons(fields, 2 * kWavesEachWay);
}

void MT1TailPart::InitPartEnemy(EnemyController* owner) {
  MT1AIBodyPart::InitPartEnemy(owner);
  rotateSign = -1;
  sweepAngle = 0;
  // Hidden until the second phase engages it.
  SetActive(false);
}

void MT1TailPart::Shoot() {
  MT1AIBodyPart::Shoot();
  if (!IsArmed()) return;
  sweepAngle = std::clamp(sweepAngle + rotateSpeed * rotateSign * Time::Delta(), -deltaAngle, deltaAngle);
  // At either limit the sign flips toward the middle. With 25 degrees and 20 a second, the first
  // swing reaches -25 after 1.25 s, and each full pass then takes 2.5 s.
  if (std::abs(sweepAngle) >= deltaAngle) rotateSign = -Sign(sweepAngle);
  TurnToward(*GetNode(), sweepAngle, rotateSpeed);
}

void MT1TailPart::Attack() {
  enum Choice { kFirst, kSecond, kBoth, kChoices };
  // Waves 0 and 1 belong to the positive direction, 2 and 3 to the negative. Sweeping negative,
  // kFirst fires wave 2, kSecond wave 3 and kBoth the two together.
  const int firstWave = rotateSign > 0 ? 0 : kWavesEachWay;
  const int choice = Random::Range(0, int{kChoices});
  if (choice != kSecond) Wave(firstWave).Shot();
  if (choice != kFirst) Wave(firstWave + 1).Shot();
}

}  // namespace pyre
