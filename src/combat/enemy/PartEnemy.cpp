/*
 * Carries a part from set-up to death under its body's control. `InitInfor` clears what the last
 * life left, `InitPartEnemy` then ties the part to its body with the collider off, and
 * `StartPartActionByPhase` starts the gun. From there `Shoot` rolls for attacks and `HP` takes
 * hits, until `Die` silences the part and reports to the body. `isDisarmed` outlasts single
 * attacks and decides whether `Rearm` may ready the gun again.
 */
#include "combat/enemy/PartEnemy.h"

#include <numeric>

#include "combat/bullets/BulletController.h"
#include "combat/shots/SkornBaseShot.h"

namespace pyre {

PYRE_BEHAVIOUR(PartEnemy);
PYRE_BEHAVIOUR(PartEnemyChildCollider);

void PartEnemy::Bind(Fields& fields) {
  EnemyController::Bind(fields);
  fields.Optional("initPercentHP", initPercentHP);
  fields.Optional("percentHPDropItem", percentHPDropItem);
  fields.Optional("objBreak", objBreak);
  fields.Optional("isActiveWhenDie", isActiveWhenDie);
  fields.Optional("skillNum", skillNum);
  fields.Expect(skillNum >= 1, "skillNum is at least 1");
  fields.Optional("weaponSlot", weaponSlot);
}

void PartEnemy::Check(Fields& fields) {
  EnemyController::Check(fields);
  if (weaponSlot >= 0) ExpectWeapons(fields, 1, weaponSlot + 1);
}

void PartEnemy::InitInfor(const InfoWave* wave) {
  EnemyController::InitInfor(wave);
  tmpListRandomSkillIndex.clear();
  volley.isArmed = isDisarmed = false;
}

void PartEnemy::InitPartEnemy(EnemyController* owner) {
  SetActive(true);
  enemyController = owner;
  ActiveBreakObj(false);
  ActiveBoxCollider(false);
  if (weaponSlot >= 0) ArmAllWaves(weaponSlot);
}

void PartEnemy::SetHP() {
  BaseHP = enemyData->hp;
  // The share applies before growth: with 0.3 and a table HP of 1000, `GrownHp` is given 300.
  hp = hpMax = GrownHp(initPercentHP * TableHp(), false);
}

void PartEnemy::StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay) {
  timeShoot = interval;
  shootPercent = percent;
  volley.Start(interval, firstDelay.value_or(interval));
  // Lifts an earlier disarming, unless the body is already dead, in which case `Rearm` leaves the
  // gun off.
  isDisarmed = enemyController->isDie;
  Rearm();
}

void PartEnemy::Disarm() {
  // Stays set, so that an attack that ends late cannot ready the gun through `Rearm`.
  isDisarmed = true;
  volley.isArmed = false;
  StopAllRoutines();
  if (auto* emitter = componentData->bulletController.As<MultiBulletController>()) emitter->ForceStopShooting();
}

void PartEnemy::ArmFromBody(int wave, int slot) const {
  Wave(wave).SetBulletSpeedAndDamagePercent(enemyController->bulletSpeeds.at(slot),
                                            enemyController->bulletAtks.at(slot));
}

void PartEnemy::Shoot() {
  if (volley.FiresAndWaits(shootPercent)) PartDoShoot();
}

void PartEnemy::HP(float damage) {
  if (isDie || hp <= 0 || !IsActive()) return;
  hp = std::max(hp - damage, 0.0f);
  Flash();
  if (hp <= 0) {
    FXExploision();
    Die();
  }
  componentData->UpdateHp(hp, hpMax);
}

void PartEnemy::Die() {
  // The flag is up before the rest runs, so a repeated call cannot report the death twice.
  if (std::exchange(isDie, true)) return;
  Disarm();
  PlaySoundDestroy();
  componentData->EnemyDie();
  if (isActiveWhenDie) {
    ActiveBreakObj(true);
  } else {
    SetActive(false);
  }
  // Last, since the body may die of it and go back to the pool.
  enemyController->UpdateListPart(this);
}

void PartEnemy::ActiveBoxCollider(bool isActive) { componentData->ActiveBoxCollider(isActive && !isDie); }

void PartEnemy::ActiveBreakObj(bool isActive) {
  if (objBreak) objBreak->SetActive(isActive);
}

int PartEnemy::GetRandomSkillIndex() {
  // With `skillNum` 3 the bag holds 0, 1 and 2, and drawing 1 leaves 0 and 2. It refills only when
  // empty, so the last skill of one round may also be the first of the next.
  std::vector<int>& bag = tmpListRandomSkillIndex;
  if (bag.empty()) {
    bag.resize(skillNum);
    std::iota(bag.begin(), bag.end(), 0);
  }
  const int skill = Random::Pick(bag);
  std::erase(bag, skill);
  return skill;
}

void PartEnemyChildCollider::Bind(Fields& fields) {
  partController = GetNode()->GetInParents<PartEnemy>(true);
  fields.Optional("partController", partController);
  fields.Expect(partController, "there is no part to pass the hits to");
}

}  // namespace pyre
