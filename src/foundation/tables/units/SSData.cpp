/*
 * Works out the damage and cooldown of rune stones. Plain damage follows the grade in effect,
 * which falls back to star 1, level 0 when companions are ungraded. Skills in the current figures
 * follow the stored star instead, so they last through such modes. The previews take both from the
 * next grade. Bind must fill the lists first, as the stone's type indexes them.
 */
#include "foundation/tables/units/SSData.h"

#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

// These count from 0 and index starUnlockRSSkill, so 1 is the skill in
// listCooldownBonusSkillPassive2. Skill 0 has no constant because WithSkills applies it at any
// star.
constexpr int kFirstCooldownSkill = 1;
constexpr int kSecondDamageSkill = 2;
constexpr int kSecondCooldownSkill = 3;

UnitGrade Stored(int type) { return Helper::StoredGrade(TAB_DRAGON::RUNSTONE, type); }

UnitGrade EffectiveGrade(int type) { return Helper::AreCompanionsUngraded() ? UnitGrade{} : Stored(type); }

UnitGrade NextGrade(int type) {
  // Mixes the star in effect with the stored level, so a preview during a try-out starts from star
  // 1 at the stored level.
  return UnitGrade{EffectiveGrade(type).star, Stored(type).level}.Next(Tables().dataGameConfig.levelRSUpgradeMax);
}

bool HasSkill(int skill, int star) { return star >= Tables().dataGameConfig.starUnlockRSSkill[skill]; }

}  // namespace

void InfoSSData::Bind(Fields& fields) {
  InfoUnitData::Bind(fields);
  fields.Required("nameRS", nameRS);
}

void SSData::Bind(Fields& fields) {
  UnitGrowth::Bind(fields);
  fields.Required("timeCountDown", timeCountDown);
  RequirePositive(fields, "baseTimeDuration", baseTimeDuration);
  RequireExactly(fields, "listInfoSS", listInfoSS, kRuneStoneCount);
  RequireExactly(fields, "listDPSBonusSkillPassive1", listDPSBonusSkillPassive1, kRuneStoneCount);
  RequireExactly(fields, "listCooldownBonusSkillPassive2", listCooldownBonusSkillPassive2, kRuneStoneCount);
  RequireExactly(fields, "listDPSBonusSkillPassive3", listDPSBonusSkillPassive3, kRuneStoneCount);
  RequireExactly(fields, "listCooldownBonusSkillPassive4", listCooldownBonusSkillPassive4, kRuneStoneCount);
}

int SSData::GetRank(int type) const { return EffectiveGrade(type).star; }

int SSData::GetLevelRS(int type) const { return LevelIndex(EffectiveGrade(type)); }

float SSData::GetDPS(int type) const { return DpsAt(EffectiveGrade(type)); }

float SSData::GetDPSLevelNext(int type) const { return DpsAt(NextGrade(type)); }

float SSData::GetATK(int type) const { return listInfoSS.at(type).DamagePerBullet(GetDPS(type)); }

float SSData::GetATKLevelNext(int type) const { return listInfoSS.at(type).DamagePerBullet(GetDPSLevelNext(type)); }

// Passing the effective star here would switch off the third skill wherever stones are ungraded.
float SSData::GetATKReal(int type) const { return WithSkills(type, GetATK(type), Stored(type).star); }

float SSData::GetATKRealLevelNext(int type) const {
  return WithSkills(type, GetATKLevelNext(type), NextGrade(type).star);
}

float SSData::GetCooldownReal(int type) const { return CooldownAt(type, Stored(type).star); }

float SSData::GetCooldownRealLevelNext(int type) const { return CooldownAt(type, NextGrade(type).star); }

float SSData::WithSkills(int type, float attack, int star) const {
  // Both skills are shares of the plain attack and add up: 100 with 0.1 and 0.2 gives 130.
  float total = attack + attack * listDPSBonusSkillPassive1.at(type);
  if (HasSkill(kSecondDamageSkill, star)) total += attack * listDPSBonusSkillPassive3.at(type);
  return total;
}

float SSData::CooldownAt(int type, int star) const {
  float seconds = timeCountDown;
  // Each cut is taken from the full cooldown, not from what is left: 20 seconds with 0.1 and 0.2
  // gives 20 - 2 - 4 = 14. Shares that total 1 or more would leave no cooldown.
  if (HasSkill(kFirstCooldownSkill, star)) seconds -= timeCountDown * listCooldownBonusSkillPassive2.at(type);
  if (HasSkill(kSecondCooldownSkill, star)) seconds -= timeCountDown * listCooldownBonusSkillPassive4.at(type);
  return seconds;
}

}  // namespace pyre
