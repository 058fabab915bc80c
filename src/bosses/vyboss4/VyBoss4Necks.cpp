// The geode hydra's two heads: each turns its neck to the dragon, burns a beam along it and calls grubs from the
// corners of its jaws.

#include "bosses/vyboss4/VyBoss4Guns.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/enemy/BossWeapons.h"
#include "combat/enemy/EnemyAnimation.h"

namespace pyre {

// NeckGun is not registered beside its two heads: it leaves Volley pure, so no object of it can be
// made.
PYRE_BEHAVIOUR(Gun6VyBoss4);
PYRE_BEHAVIOUR(GunHeadVyBoss4);

void NeckGun::Bind(Fields& fields) {
  VyBoss4Gun::Bind(fields);
  fields.Required("transformNeck", transformNeck);
  fields.Required("laser", laser);
  fields.Required("posSpawnEnemy1", posSpawnEnemy1);
  fields.Required("posSpawnEnemy2", posSpawnEnemy2);
}

void NeckGun::InitPartEnemy(EnemyController* owner) {
  VyBoss4Gun::InitPartEnemy(owner);
  laser->Init(owner);
  laser->DeactiveLaser();
  PlayAnimation(EAnimState::ANI_IDLE, true);
  // Both flags must be off until the phase arms the head; the neck then stays where it is.
  isStartPartActionByPhase = isRotate = false;
}

void NeckGun::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  VyBoss4Gun::StartPartActionByPhase(interval, percent, firstDelay);
  isStartPartActionByPhase = isRotate = true;
}

void NeckGun::Die() {
  if (isDie) return;
  VyBoss4Gun::Die();
  laser->OnOwnerControllerDie();
  PlayAnimation(EAnimState::ANI_DIE, false);
}

// The isSpawnByEnemy mark is what the controller's Die looks for when it kills the grubs, so a
// grub called without it would outlive the hydra.
EnemyController* NeckGun::SpawnVyG1(const Node& point) const {
  // No part of the level's total: a grub's death is no progress, and a long fight calls a hundred of them.
  return Summon(TypeEnemy::Enemy_VyG1, point.Position(), {.isSpawnByEnemy = true, .countsInTotal = false});
}

void Gun6VyBoss4::UpdateEnemy() {
  NeckGun::UpdateEnemy();
  if (!isDie && IsStarted() && isRotate) SwingToward(*transformNeck, AimAtDragon(), kTurnRate);
}

// The neck stops at 0 s, the beam starts at 0.5 s and the neck is free at 1.7 s. The grubs run in
// routines of their own, which the base's handle does not hold, so a new volley does not cut them
// off.
Routine Gun6VyBoss4::Volley() {
  constexpr float kStare = 0.5f;
  constexpr float kHold = 1.2f;
  isRotate = false;
  StartRoutine(CallGrubs(posSpawnEnemy1));
  StartRoutine(CallGrubs(posSpawnEnemy2));
  PlayAnimation(EAnimState::ANI_ATTACK, true);
  co_await Seconds(kStare);
  // Set after the stare and before the attack, while the neck stands still.
  laser->SetDir();
  laser->StartAttack();
  co_await Seconds(kHold);
  isRotate = true;
  PlayAnimation(EAnimState::ANI_IDLE, true);
  Rearm();
}

// A point calls at 0.5, 1.1, 1.7, 2.3 and 2.9 s, so its last two grubs come after the volley
// itself has ended.
Routine Gun6VyBoss4::CallGrubs(Ref<Node> point) {
  constexpr float kFirst = 0.5f;
  constexpr float kBetween = 0.6f;
  co_await Seconds(kFirst);
  for (int grub = 0; grub < kGrubsAPoint; ++grub) {
    SpawnVyG1(*point);
    co_await Seconds(kBetween);
  }
}

void GunHeadVyBoss4::Bind(Fields& fields) {
  NeckGun::Bind(fields);
  fields.Optional("speedRotation", speedRotation);
  fields.Optional("speedRotationAttack", speedRotationAttack);
  fields.Optional("speedG1", speedG1);
  fields.Optional("timeShoot_Bullet", timeShoot_Bullet);
}

void GunHeadVyBoss4::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  NeckGun::StartPartActionByPhase(interval, percent, firstDelay);
  isRotateAttack = false;
  calls.Start(timeShoot_Bullet);
}

// The test is strict: 270 goes on to 300, while 280 turns back to 250. It counts on angles from 0
// to 360, for 350 ends at 320 but the same heading written as -10 would end at 20.
float GunHeadVyBoss4::SweepEnd(float neckAngle) {
  constexpr float kSweep = 30;
  constexpr float kTurnBack = 270;
  return neckAngle > kTurnBack ? neckAngle - kSweep : neckAngle + kSweep;
}

// The two flags give three modes: following the dragon, sweeping to angleAttack, or, with both
// off, standing still.
void GunHeadVyBoss4::UpdateEnemy() {
  NeckGun::UpdateEnemy();
  if (isDie || !IsStarted()) return;
  if (isRotate) {
    SwingToward(*transformNeck, AimAtDragon(), speedRotation);
  } else if (isRotateAttack) {
    SwingToward(*transformNeck, angleAttack, speedRotationAttack);
  }
}

void GunHeadVyBoss4::Shoot() {
  constexpr float kFirstPoint = 0.1f;
  constexpr float kSecondPoint = 0.4f;
  NeckGun::Shoot();
  // Unlike the spire's streams, this clock is not armed again here but at the end of CallGrubs.
  if (isDie || !calls.FiresAndWaits(shootPercent)) return;
  StartRoutine(CallGrubs(posSpawnEnemy1, kFirstPoint));
  StartRoutine(CallGrubs(posSpawnEnemy2, kSecondPoint));
}

// The beam burns along a still neck for 0.9 s, then the neck sweeps for 1.35 s and follows the
// dragon again from 2.25 s.
Routine GunHeadVyBoss4::Volley() {
  constexpr float kBeforeSweep = 0.7f;
  constexpr float kWindUp = 0.2f;
  constexpr float kSweepSeconds = 1.35f;
  isRotate = isRotateAttack = false;
  laser->SetDir();
  laser->StartAttack();
  co_await Seconds(kBeforeSweep);
  // Fixed before isRotateAttack goes on, or the neck would first swing towards the last volley's
  // end. From 10 degrees the sweep aims at 40.
  angleAttack = SweepEnd(transformNeck->Angle());
  PlayAnimation(EAnimState::ANI_ATTACK, false);
  co_await Seconds(kWindUp);
  isRotateAttack = true;
  co_await Seconds(kSweepSeconds);
  isRotateAttack = false;
  isRotate = true;
  Rearm();
  PlayAnimation(EAnimState::ANI_IDLE, true);
}

// With delays of 0.1 and 0.4 s the points call at 0.1 and 0.7 s, and at 0.4 and 1 s.
Routine GunHeadVyBoss4::CallGrubs(Ref<Node> point, float delay) {
  constexpr float kBetween = 0.6f;
  co_await Seconds(delay);
  for (int grub = 0; grub < kGrubsAPoint; ++grub) {
    SpawnVyG1(*point)->speed = speedG1;
    co_await Seconds(kBetween);
  }
  // Reached 0.6 s after the point's last grub, at 1.3 s for the first point. A dead head leaves
  // the clock unarmed.
  calls.isArmed = !isDie;
}

}  // namespace pyre
