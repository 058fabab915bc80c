/*
 * Sets up a dragon for battle, steps it, and hands it back to the pool. InitInfor reads the
 * figures, spawns the companions and the active skill, applies the boosters and only then
 * initialises the parts that depend on the result. UpdateState drives firing, steering, skill time
 * and companions from there. The speed-up methods change the fire interval and can always return
 * to the base values noted during setup. DisablePlayer and DestroyDragon both give the companions
 * and the skill back first.
 */
#include "player/ShipController.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/ItemController.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletController.h"
#include "combat/enemy/EnemyGetHitFlashEffect.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "player/Boosters.h"
#include "player/DebugOverlayHooks.h"
#include "player/ShipData.h"
#include "player/passives/BaseInfoPassiveSkill.h"
#include "player/pets/PetController.h"
#include "player/runes/SSController.h"
#include "player/skills/SkillActiveDragonController.h"

namespace pyre {

void ShipController::Bind(Fields& fields) {
  shipData = Get<ShipData>();
  skillPassiveForce = Get<SkillPassiveReduceDmg>();
  hitFlash = GetNode()->GetInChildren<EnemyGetHitFlashEffect>(true);
  fields.Expect(shipData && skillPassiveForce, "a dragon needs a ShipData and a SkillPassiveReduceDmg");
  fields.Required("bulletController", bulletController);
  fields.Optional("ratioBulletCurrent", ratioBulletCurrent);
}

void ShipController::InitInfor(TypeDragon idShip, int lvl, bool isResetSkill) {
  IdShip = ToInt(idShip);
  CurrentLevel = lvl;
  isImmortalWS = false;
  InitInfoModeWorldSCore();
  bulletController->InitBullet(this, false);
  ReadStats();
  // The pet comes before the rune stone, because SpawnSS looks at the pet type to tell whether the
  // stone can be used.
  SetupPet();
  SetupRS(isResetSkill);

  const GameMode mode = GameController::Mode();
  const int skill = mode == GameMode::ENDLESS ? PlayerDataManager::GetIdSkillActiveDragonEndlessMode() : IdShip;
  SetupSkillActive(static_cast<TypeSkillActiveDragon>(skill), mode == GameMode::WORLD_SCORE ? indexWS : 0);

  ApplyBoosters(*this);
  // Noted after the boosters, so that ending a speed-up goes back to the boosted interval and not
  // to the table's.
  BaseTimeShoot = TimeShoot;
  BaseSpeedBullet = SpeedBullet;

  shipData->Init(*this);
  InitSkillPassive();
  typeControl = PlayerDataManager::GetSteering();
  SetupColorUpgrade(IdShip);
  if (hitFlash) hitFlash->ResetColor();
  // A dragon that takes over in mid-fight has missed the start of play, which lights the muzzle.
  ActiveFxShoot(Battle().isActionIngame);
}

void ShipController::InitInfoModeWorldSCore() {
  IsDie = false;
  isUsingSkill = false;
  tmpTimeShoot = 0;
  tmpTimeSkill = 0;
}

void ShipController::ReadStats() {
  const PlayerData& table = Tables().playerData;
  DPS = table.GetDPS(IdShip);
  Rank = table.GetRank(IdShip);
  AtkBase = table.GetATK(IdShip);
  Atk = table.GetATKReal(IdShip);
  AtkSkill = table.GetAtkSkill(IdShip);
  HpBase = table.GetHP(IdShip);
  HpMax = table.GetHPReal(IdShip);
  TimeLiveSkill = table.timeLiveSkill;
  TimeCountDownSkill = table.timeCountdownSkill;

  const InfoPlayerData& row = table.dataPlayers.at(IdShip);
  TimeShoot = row.timeShoot;
  TimeShootSkill = row.timeShootSkill;
  SpeedBullet = row.bulletSpeed;

  const IngameData& battle = Battle().data;
  const bool takesOver = battle.IsActiveDragonItem || battle.IsChangeDragonEndless;
  // A dragon that takes over goes on with the health carried in the battle data: with 40 carried
  // and a maximum of 100 it starts at 40.
  Hp = takesOver ? battle.CurrentHpDragonItem : HpMax;
}

void ShipController::InitSkillPassive() { skillPassiveForce->Init(*this, TypeSkillPassiveDragon::FORCE); }

void ShipController::SetupColorUpgrade(int id) {
  const bool isTried = Helper::TypeTryNow() == TAB_DRAGON::DRAGON;
  const int stars = isTried ? PlayerDataManager::GetStarDragon(id) : Tables().playerData.GetRank(id);
  shipData->SetColorUpgrade(stars > 1, stars);
}

void ShipController::DebugLog() { Hooks<DebugOverlayHooks>().AttachToDragon(*this); }

void ShipController::UpdateState() {
  if (IsDie || !IsActive()) return;
  Shoot();
  Steer();
  UpdateSkillLife();
  UpdatePet();
  if (ss) ss->UpdateSS();
  // Clamping follows Steer, so a move that overshoots the flying room is corrected within the same
  // update, before the active skill is stepped.
  KeepOnScreen();
  if (skillActive) skillActive->UpdateSkillActive();
}

void ShipController::Shoot() {
  tmpTimeShoot += Time::Delta();
  if (TakeVolley()) bulletController->Shoot();
}

bool ShipController::TakeVolley() {
  // The timer restarts from zero and the excess is dropped. With an interval of 0.1 and updates of
  // 0.06 seconds, a volley comes at 0.12 and the next one 0.12 later.
  if (tmpTimeShoot <= TimeShoot) return false;
  tmpTimeShoot = 0;
  return true;
}

void ShipController::ActiveFxShoot(bool isActive) { shipData->effShoot->SetActive(isActive); }

void ShipController::SpeedupBullet(float ratioBullet, float ratioTimeShoot) {
  // A refused ratio leaves the pets alone too. An accepted one shortens the interval: 0.3 seconds
  // at a time ratio of 1.5 becomes 0.2.
  if (ratioBullet <= ratioBulletCurrent) return;
  TimeShoot /= ratioTimeShoot;
  for (PetController* pet : Pets()) pet->SpeedupBullet(ratioBullet, ratioTimeShoot);
}

void ShipController::ResetSpeedBullet() {
  TimeShoot = BaseTimeShoot;
  for (PetController* pet : Pets()) pet->ResetSpeedBullet();
}

void ShipController::GetSpeedBulletNext() {
  // Most dragons refuse a speed-up while the item's flag is set, so it is lifted for the item's own.
  if (std::exchange(shipData->IsSpeedup, false)) {
    const auto [ratioBullet, ratioTimeShoot] = Tables().playerData.ratioItemSpeed;
    SpeedupBullet(ratioBullet, ratioTimeShoot);
    shipData->IsSpeedup = true;
  }
  // The item's flag is set again by now, so a dragon that does not stack speed-ups turns this one
  // down while the item's is running.
  if (shipData->IsSpeedupRS8 && ss) SpeedupBullet(ss->SpeedBullet, ss->SpeedBullet);
}

void ShipController::SetupSkillActive(TypeSkillActiveDragon type, int index) {
  ReturnSkill();
  const Template source = IngameData::GetSkillActive(type);
  skillActive = PoolController::Instance().SpawnUnder<SkillActiveDragonController>(source, GetNode());
  skillActive->Init(*this, type);
  Battle().Hud().SetIconSkillActive(ToInt(type), index, this);
}

void ShipController::ActiveSkill() {
  if (!skillActive) return;
  isUsingSkill = true;
  // Starting the skill again while it runs gives it its full time anew.
  tmpTimeSkill = 0;
  shipData->ActiveFxSkill();
  skillActive->ActiveSkill();
}

void ShipController::DisActiveSkill() {
  // The skill object stays installed and can be started again. ReturnSkill also comes through here
  // when none is installed, hence the check below.
  isUsingSkill = false;
  shipData->objEffSkillActive->SetActive(false);
  if (skillActive) skillActive->DisableSkill();
}

void ShipController::UpdateSkillLife() {
  if (!isUsingSkill) return;
  tmpTimeSkill += Time::Delta();
  if (tmpTimeSkill > TimeLiveSkill) DisActiveSkill();
}

void ShipController::ReturnSkill() {
  // This has to come before the exchange, since it still needs the pointer to stop the skill.
  DisActiveSkill();
  PoolController::Instance().Restore(std::exchange(skillActive, nullptr));
}

void ShipController::DisablePlayer() {
  Battle().Hud().ResetAllItem();
  Battle().itemController->DisActiveAllItemMove();
  ReturnToPool();
}

void ShipController::ReturnToPool() {
  ReturnCompanions();
  ReturnSkill();
  // The object is used again from the pool, and InitInfor does not clear these flags, the stop or
  // the scale itself.
  shipData->IsSpeedup = shipData->IsSpeedupRS8 = false;
  isStopMove = false;
  SetScale(Vec2(1));
  PoolController::Instance().Restore(this);
}

void ShipController::DestroyDragon() {
  // The rune stone and the skill are spawned under this node, so they go back to the pool before
  // it is destroyed.
  ReturnCompanions();
  ReturnSkill();
  GetNode()->Destroy();
}

}  // namespace pyre
