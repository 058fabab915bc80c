/*
 * Runs the part of an active skill that its subclasses share. Init takes the ship's attack and the
 * table row's figures and leaves the skill idle. ActiveSkill sets the flag that lets
 * UpdateSkillActive call Shoot, and DisableSkill clears it.
 */
#include "player/skills/SkillActiveDragonController.h"

#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletController.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"
#include "player/skills/SkillShow.h"

namespace pyre {

void SkillActiveDragonController::Bind(Fields& fields) {
  fields.Required("typeDragon", typeDragon);
  fields.Required("show", show);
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
  time = 0;
}

void SkillActiveDragonController::UpdateSkillActive() {
  if (IsUsingSkill && !shipController->IsDie) Shoot();
}

void SkillActiveDragonController::ActiveSkill() {
  IsUsingSkill = true;
  // A second use without DisableSkill in between would otherwise drop the running show without
  // ever telling it to end.
  EndShow();
  runningShow = PoolController::Instance().Spawn<SkillShow>(show, {0, 0});
  runningShow->Begin(*GetNode());
}

void SkillActiveDragonController::DisableSkill() {
  IsUsingSkill = false;
  EndShow();
}

void SkillActiveDragonController::EndShow() {
  if (runningShow) runningShow->End();
  runningShow = nullptr;
}

bool SkillActiveDragonController::IsDue(float interval) {
  time += Time::Delta();
  // With an interval of 2, a time of 2.01 fires and the extra 0.01 is dropped, so a long frame
  // still fires once.
  if (time <= interval) return false;
  time = 0;
  return true;
}

}  // namespace pyre
