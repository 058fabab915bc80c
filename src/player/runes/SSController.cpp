/*
 * Runs the life of a rune stone: `Init` loads its figures and passives, `ActiveSkill` starts the
 * clock, and `UpdateSS` advances it until the time is up and `DisableSkill` ends the skill.
 * Removal goes through `DisableRS` instead. The flag and the looks change before the kind's own
 * step is called.
 */
#include "player/runes/SSController.h"

#include "engine/render/effects/ParticleSystem.h"
#include "foundation/tables/GameData.h"
#include "player/CompanionPassives.h"
#include "player/ShipController.h"

namespace pyre {

void SSController::Bind(Fields& fields) {
  fields.Required("fxFly", fxFly);
  fields.Required("fxAttack", fxAttack);
  fields.Required("objFxActive", objFxActive);
  const auto passives = GetNode()->GetAllInChildren<BaseSkillPassiveSS>(true);
  skillPassives.assign(passives.begin(), passives.end());
}

void SSController::Init(ShipController& ship, TypeSS id, int level) {
  shipController = &ship;
  IdShip = ToInt(id);
  CurrentLevel = level;
  // The order matters: passives work on the figures just read, and `Prepare` comes last because
  // the kinds pass the results on to their bullets and shields.
  ReadStats();
  for (const auto& passive : skillPassives) passive->Init(*this);
  SetUsingSkill(false);
  Prepare();
}

void SSController::ReadStats() {
  const SSData& table = Tables().ssData;
  const InfoSSData& row = table.listInfoSS.at(IdShip);
  Rank = table.GetRank(IdShip);
  DPS = table.GetDPS(IdShip);
  Atk = AtkBase = table.GetATK(IdShip);
  TimeCountDownSkill = TimeCountDownSkillBase = table.timeCountDown;
  TimeDuration = table.baseTimeDuration;
  TimeShoot = row.timeShoot;
  SpeedBullet = row.bulletSpeed;
  NumberBullet = row.bulletPlayer;
}

void SSController::ActiveSkill() {
  timeUsingSkill = 0;
  SetUsingSkill(true);
  OnSkillStart();
}

void SSController::UpdateSS() {
  if (!IsUsingSkill) return;
  timeUsingSkill += Time::Delta();
  // The frame that passes the limit ends the skill without another `OnSkillFrame`.
  if (timeUsingSkill > TimeDuration) return DisableSkill();
  OnSkillFrame();
}

void SSController::DisableSkill() {
  SetUsingSkill(false);
  OnSkillEnd();
}

void SSController::DisableRS() {
  SetUsingSkill(false);
  OnRemoved();
}

void SSController::SetUsingSkill(bool isUsing) {
  IsUsingSkill = isUsing;
  ActiveFx(isUsing);
}

void SSController::ActiveFx(bool isAttack) const {
  (isAttack ? fxFly : fxAttack)->Stop();
  (isAttack ? fxAttack : fxFly)->Play();
  objFxActive->SetActive(isAttack);
}

}  // namespace pyre
