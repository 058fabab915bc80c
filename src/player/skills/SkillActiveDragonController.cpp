#include "player/skills/SkillActiveDragonController.h"

#include "combat/bullets/BulletController.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"

namespace pyre {

void SkillActiveDragonController::Bind(Fields& fields) {
  fields.Required("typeDragon", typeDragon);
  BindOrOwn(fields, "bulletController", bulletController);
}

void SkillActiveDragonController::Init(ShipController& ship, TypeSkillActiveDragon type) {
  shipController = &ship;
  TypeSkill = type;
  Atk = ship.AtkSkill;
  const InfoPlayerData& row = Tables().playerData.dataPlayers.at(ToInt(typeDragon));
  TimeShoot = row.timeShootSkill;
  SpeedBullet = row.bulletSpeedSkillActive;
  NumberBullet = row.bulletSkillPlayer;
  if (bulletController) bulletController->InitBullet(this, false);
  IsUsingSkill = false;
}

void SkillActiveDragonController::UpdateSkillActive() {
  if (IsUsingSkill && !shipController->IsDie) Shoot();
}

}  // namespace pyre
