/*
 * Sets up the skills that work by themselves and fires those that are weapons. Init stores the
 * ship and the kind, settles whether the skill is unlocked, and only then runs the SetupSkill of
 * the class, which reads all three. A weapon copies its figures from the row of its dragon, and
 * one with waves hands them on to each wave. After that, ActiveSkill has only the lock and the
 * clock to ask.
 */
#include "player/passives/BaseInfoPassiveSkill.h"

#include "combat/bullets/BulletController.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

const DataSkillPassive& RowOf(TypeSkillPassiveDragon type, int dragon) {
  const PlayerData& table = Tables().playerData;
  if (type == TypeSkillPassiveDragon::BREATH) return table.listConfigBreath.at(dragon);
  return table.listConfigWingAttack.at(dragon);
}

}  // namespace

PYRE_BEHAVIOUR(SkillPassiveReduceDmg);

void BaseInfoPassiveSkill::Init(ShipController& ship, TypeSkillPassiveDragon kind) {
  Ship = &ship;
  type = kind;
  // A dragon on trial has its passives without the unlock check. Otherwise the number of the kind
  // is the place asked for, so BREATH asks for 2.
  const bool isTried = Helper::TypeTryNow() == TAB_DRAGON::DRAGON;
  isUnlockSkillPassive = isTried || Helper::IsUnlockDragonSkill(ToInt(type), ship.IdShip);
  SetupSkill();
}

void SkillPassiveReduceDmg::SetupSkill() {
  // The table holds a percentage and the ship a fraction, so 15 becomes 0.15. A locked skill
  // writes 0 and so clears an earlier value.
  const float percent = isUnlockSkillPassive ? Tables().playerData.listConfigDragonForce.at(Ship->IdShip) : 0;
  Ship->PercentReduceDmgEnemy = percent / 100;
}

void PassiveWeapon::SetupSkill() {
  const DataSkillPassive& row = RowOf(type, Ship->IdShip);
  numberBullet = row.numberBullet;
  bulletSpeed = row.bulletSpeed;
  Atk = isUnlockSkillPassive ? row.GetAtk(Ship->DPS) : 0;
  clock.Start(row.timeShoot, 0);
}

void PassiveWeapon::ActiveSkill() {
  if (isUnlockSkillPassive && clock.IsDue()) Fire();
}

void PassiveWaves::SetupSkill() {
  // Must come first, since the loop hands on the figures that it reads.
  PassiveWeapon::SetupSkill();
  for (const auto& wave : waves) {
    wave->Init(Ship, false);
    wave->SetDamage(Atk);
    // The division drops the remainder: 7 bullets among 2 waves make 3 each. It is asked for only
    // inside the loop, so there is at least one wave to divide by.
    wave->m_bulletNum = BulletsPerWave();
    wave->m_bulletSpeed = bulletSpeed;
  }
}

void PassiveWaves::Fire() {
  for (const auto& wave : waves) wave->Shot();
}

void PassiveEmitter::Bind(Fields& fields) { fields.Required("bulletController", bulletController); }

void PassiveEmitter::SetupSkill() {
  // Assigned before the base setup, which walks this list, and replaced rather than extended when
  // Init runs again.
  waves = bulletController->listWave;
  PassiveWaves::SetupSkill();
}

}  // namespace pyre
