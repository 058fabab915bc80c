/*
 * Turns a dragon's type into its damage, health and skill figures. Each figure starts from a
 * grade, either the one in effect or the next one, which the growth line of UnitGrowth turns into
 * a number. Soul power joins the DPS before that is split into bullets, whereas the honor, VIP and
 * other soul bonuses are added to the finished figure. The grade depends on the current screen,
 * the try-out and the game mode, so the same call can answer differently in the lobby and in
 * battle. Bind must run first, because the lists are indexed by dragon type.
 */
#include "foundation/tables/units/PlayerData.h"

#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/BorrowedDragon.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

bool IsInBattle() {
  const TypeScreenGame screen = GameManager::Instance()->currentScreen;
  // Every other screen counts as battle, so a newly added menu screen would have to be listed
  // here.
  return screen != TypeScreenGame::LOBBY && screen != TypeScreenGame::LOADING;
}

// The order of the checks sets the precedence: outside battle the stored grade stands, then a
// try-out of any kind beats the endless mode, and the endless mode beats a borrowed dragon.
UnitGrade EffectiveGrade(int typeDragon) {
  const UnitGrade stored = Helper::StoredGrade(TAB_DRAGON::DRAGON, typeDragon);
  if (!IsInBattle()) return stored;
  // An empty grade is star 1, level 0.
  if (Helper::TypeTryNow() != TAB_DRAGON::NONE) return {};
  if (RunningProfile().CurrentGameMode == GameMode::ENDLESS)
    return {PlayerDataManager::GetStarDragonEndless(), PlayerDataManager::GetLevelDragonEndless()};
  return BorrowedDragon::Over(stored);
}

/// Health and the previews go by the stored level even where the damage does not.
UnitGrade GradeAtStoredLevel(int typeDragon) {
  return {EffectiveGrade(typeDragon).star, PlayerDataManager::GetLevelDragon(typeDragon)};
}

UnitGrade NextGrade(int typeDragon) {
  // At the level maximum the preview is the next star at level 0, so it shows an evolution.
  return GradeAtStoredLevel(typeDragon).Next(Tables().dataGameConfig.levelDragonUpgradeMax);
}

float SoulBonus(int typeDragon, TypeVy stat) {
  // The gate looks at the stored star, not the one in effect, so an active soul keeps its bonus in
  // the endless mode and in try-outs.
  if (PlayerDataManager::GetStarDragon(typeDragon) < Helper::STAR_DRAGON_SOUL_ACTIVE ||
      !PlayerDataManager::GetUnlockDragon(typeDragon))
    return 0;
  // The result is a flat amount to add, not a percentage.
  return Tables().dataDragonSoul.GetBonus(stat, PlayerDataManager::GetLevelDragonSoul(typeDragon, stat));
}

float WithAttackBonuses(int typeDragon, float attack) {
  const auto vipPercent = static_cast<float>(PlayerDataManager::GetPercentAtkDragonByVip(PlayerDataManager::GetVip()));
  // Both percentages are taken from the attack passed in, so neither raises the other or the soul
  // bonus. Attack 200 with honor 10, VIP 5 and soul 30 gives 200 + 20 + 30 + 10 = 260.
  return attack + PercentOf(attack, Tables().honorConfig.GetPercentAtkBonus()) +
         SoulBonus(typeDragon, TypeVy::VY_ATTACK) + PercentOf(attack, vipPercent);
}

// Unlike attack, health gets no share from VIP.
float WithHealthBonuses(int typeDragon, float health) {
  return health + PercentOf(health, Tables().honorConfig.GetPercentHpBonus()) +
         SoulBonus(typeDragon, TypeVy::VY_HEALTH);
}

}  // namespace

void InfoPlayerData::Bind(Fields& fields) {
  InfoUnitData::Bind(fields);
  fields.Required("nameDragon", nameDragon);
  fields.Required("bulletSpeedSkillActive", bulletSpeedSkillActive);
  // SkillDamage divides by this time and by the rate made from the bullet count, so neither may be
  // zero.
  RequirePositive(fields, "timeShootSkill", timeShootSkill);
  RequirePositive(fields, "bulletSkillPlayer", bulletSkillPlayer);
}

void DataSkillPassive::Bind(Fields& fields) {
  RequirePositive(fields, "numberBullet", numberBullet);
  fields.Required("bulletSpeed", bulletSpeed);
  // GetAtk divides by timeShoot to get the bullets per second.
  RequirePositive(fields, "timeShoot", timeShoot);
}

void PlayerData::Bind(Fields& fields) {
  UnitGrowth::Bind(fields);
  RequireExactly(fields, "dataPlayers", dataPlayers, kDragonCount);
  fields.Required("baseHP", baseHP);
  fields.Required("unitIncreaseHP", unitIncreaseHP);
  fields.Required("bonusRankHP", bonusRankHP);
  fields.Required("ratioAtkSkill", ratioAtkSkill);
  fields.Required("timeLiveSkill", timeLiveSkill);
  fields.Required("timeCountdownSkill", timeCountdownSkill);
  // These three lists hold one entry per dragon, in the same order as dataPlayers, because the
  // dragon type indexes them.
  RequireExactly(fields, "listConfigWingAttack", listConfigWingAttack, kDragonCount);
  RequireExactly(fields, "listConfigBreath", listConfigBreath, kDragonCount);
  RequireExactly(fields, "listConfigDragonForce", listConfigDragonForce, kDragonCount);
  BindPickups(fields);
  BindModes(fields);
}

void PlayerData::BindPickups(Fields& fields) {
  fields.Required("distanceNormalItem", distanceNormalItem);
  fields.Required("distanceMagnetItem", distanceMagnetItem);
  fields.Required("speedMoveItem", speedMoveItem);
  fields.Required("ratioSpeedItemSpeed", ratioSpeedItemSpeed);
  fields.Required("timeItemLive", timeItemLive);
  fields.Required("percentItemHealth", percentItemHealth);
  fields.Required("ratioItemSpeed", ratioItemSpeed);
  fields.Required("timeLiveItemDragon", timeLiveItemDragon);
  fields.Required("timeItemDragonMoveOut", timeItemDragonMoveOut);
  RequirePositive(fields, "timeLiveChangeItemDragon", timeLiveChangeItemDragon);
}

void PlayerData::BindModes(Fields& fields) {
  fields.Required("maxSlotDragon", maxSlotDragon);
  ExpectOf(fields, "maxSlotDragon", maxSlotDragon <= kTeamSlotCount, "is more than the team has slots");
  // Must be read before listDiamondBackup, whose least length it sets: each revive needs a price.
  fields.Required("maxBackup", maxBackup);
  RequireAtLeast(fields, "listDiamondBackup", listDiamondBackup, maxBackup);
  fields.Required("timeCountDownBackup", timeCountDownBackup);
  fields.Required("levelUnlockBossMode", levelUnlockBossMode);
  fields.Required("levelUnlockEndless", levelUnlockEndless);
  RequirePositive(fields, "timeCountDownAddEgg", timeCountDownAddEgg);
  fields.Required("timeLiveDragonEndless", timeLiveDragonEndless);
  fields.Required("timeDragonEndlessMoveOut", timeDragonEndlessMoveOut);
}

int PlayerData::GetRank(int typeDragon) const { return EffectiveGrade(typeDragon).star; }

int PlayerData::GetLevelDragon(int typeDragon) const { return LevelIndex(EffectiveGrade(typeDragon)); }

float PlayerData::GetDPS(int typeDragon) const {
  // Added here, soul power also reaches the bullets, the active skill and both passive weapons,
  // which all start from this DPS.
  return DpsAt(EffectiveGrade(typeDragon)) + SoulBonus(typeDragon, TypeVy::VY_POWER);
}

float PlayerData::GetDPSLevelNext(int typeDragon) const {
  // Only the grade moves on; the soul bonus stays at its present level, as it has levels of its
  // own.
  return DpsAt(NextGrade(typeDragon)) + SoulBonus(typeDragon, TypeVy::VY_POWER);
}

float PlayerData::GetATK(int typeDragon) const {
  return dataPlayers.at(typeDragon).DamagePerBullet(GetDPS(typeDragon));
}

float PlayerData::GetATKLevelNext(int typeDragon) const {
  return dataPlayers.at(typeDragon).DamagePerBullet(GetDPSLevelNext(typeDragon));
}

float PlayerData::GetATKReal(int typeDragon) const { return WithAttackBonuses(typeDragon, GetATK(typeDragon)); }

float PlayerData::GetATKRealLevelNext(int typeDragon) const {
  return WithAttackBonuses(typeDragon, GetATKLevelNext(typeDragon));
}

// In an endless battle this pairs the endless star with the stored level, so health and damage can
// rest on different levels.
float PlayerData::GetHP(int typeDragon) const { return HpAt(GradeAtStoredLevel(typeDragon)); }

float PlayerData::GetHPLevelNext(int typeDragon) const { return HpAt(NextGrade(typeDragon)); }

float PlayerData::GetHPReal(int typeDragon) const { return WithHealthBonuses(typeDragon, GetHP(typeDragon)); }

float PlayerData::GetHPRealLevelNext(int typeDragon) const {
  return WithHealthBonuses(typeDragon, GetHPLevelNext(typeDragon));
}

float PlayerData::GetAtkSkill(int typeDragon) const { return SkillDamage(typeDragon, GetDPS(typeDragon)); }

float PlayerData::GetAtkSkillLevelNext(int typeDragon) const {
  return SkillDamage(typeDragon, GetDPSLevelNext(typeDragon));
}

float PlayerData::GetAtkSkillPassiveWingAttack(int typeDragon) const {
  // The weapon's share comes out of the full DPS, soul power included. At 100 DPS and a share of
  // 0.1, two bullets per second deal 5 each.
  return listConfigWingAttack.at(typeDragon).GetAtk(GetDPS(typeDragon));
}

float PlayerData::GetAtkSkillPassiveBreath(int typeDragon) const {
  return listConfigBreath.at(typeDragon).GetAtk(GetDPS(typeDragon));
}

float PlayerData::SkillDamage(int typeDragon, float dps) const {
  const InfoPlayerData& dragon = dataPlayers.at(typeDragon);
  const float bulletsPerSecond = static_cast<float>(dragon.bulletSkillPlayer) / dragon.timeShootSkill;
  // Dividing by the fire rate makes the damage per bullet, and the soul bonus is then added to
  // each bullet whole. With 100 DPS, a ratio of 5 and 10 bullets in 2 seconds, a bullet deals 500
  // / 5 = 100 plus the bonus.
  return dps * static_cast<float>(ratioAtkSkill) / bulletsPerSecond + SoulBonus(typeDragon, TypeVy::VY_SKILL);
}

}  // namespace pyre
