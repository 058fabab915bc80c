/*
 * Works out a pet's damage from its star and level, in the stages DPS, damage per bullet, then
 * damage with bonuses. The current figures use the star and level that count in the running mode,
 * while the previews step the grade on by one upgrade. Bind must come first, since the lists are
 * indexed by pet type.
 */
#include "foundation/tables/units/PetData.h"

#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

constexpr int kSecondAttackSkill = 2;

}  // namespace

void InfoPetData::Bind(Fields& fields) {
  InfoUnitData::Bind(fields);
  fields.Required("namePet", namePet);
}

void PetData::Bind(Fields& fields) {
  UnitGrowth::Bind(fields);
  RequireExactly(fields, "listInfoPet", listInfoPet, kPetCount);
  RequireExactly(fields, "listAtkBonusSkillPassive1", listAtkBonusSkillPassive1, kPetCount);
  RequireExactly(fields, "listSpeedBonusSkillPassive2", listSpeedBonusSkillPassive2, kPetCount);
  RequireExactly(fields, "listAtkBonusSkillPassive3", listAtkBonusSkillPassive3, kPetCount);
  RequireExactly(fields, "listSpeedBonusSkillPassive4", listSpeedBonusSkillPassive4, kPetCount);
}

int PetData::GetRank(int type) const {
  // Trying out a dragon or rune stone leaves the pet's star alone, though GetLevelPet may still
  // report 0.
  const bool startsOver =
      Helper::TypeTryNow() == TAB_DRAGON::PET || RunningProfile().CurrentGameMode == GameMode::ENDLESS;
  return startsOver ? 1 : PlayerDataManager::GetStarPet(type);
}

int PetData::GetLevelPet(int type) const {
  return Helper::AreCompanionsUngraded() ? 0 : LevelIndex(Helper::StoredGrade(TAB_DRAGON::PET, type));
}

float PetData::GetDPS(int type) const {
  const int star = GetRank(type);
  // DpsAt adds the levels of earlier stars itself, so they are taken off here. With 10 levels per
  // star, star 3 and level 24 pass as {3, 4}; star 3 with level 0 passes as {3, -20}, which keeps
  // the star bonus but counts no levels.
  return DpsAt({star, GetLevelPet(type) - LevelIndex({star, 0})});
}

float PetData::GetDPSLevelNext(int type) const { return DpsAt(NextGrade(type)); }

float PetData::GetATK(int type) const { return listInfoPet.at(type).DamagePerBullet(GetDPS(type)); }

float PetData::GetATKLevelNext(int type) const { return listInfoPet.at(type).DamagePerBullet(GetDPSLevelNext(type)); }

float PetData::GetAtkReal(int type) const {
  return WithBonuses(type, GetATK(type), PlayerDataManager::GetStarPet(type));
}

float PetData::GetAtkRealLevelNext(int type) const {
  return WithBonuses(type, GetATKLevelNext(type), NextGrade(type).star);
}

UnitGrade PetData::NextGrade(int type) const {
  // This is the stored level within the star, not the level across stars that this class's own
  // GetLevelPet returns.
  return UnitGrade{GetRank(type), PlayerDataManager::GetLevelPet(type)}.Next(
      Tables().dataGameConfig.levelPetUpgradeMax);
}

float PetData::WithBonuses(int type, float attack, int star) const {
  // Each bonus is a share of the plain attack, so they add up and don't compound. Attack 100 with
  // skills of 0.1 and 0.2 and 5 percent from VIP gives 135.
  float total = attack + attack * listAtkBonusSkillPassive1.at(type);
  if (star >= Tables().dataGameConfig.starUnlockPetSkill[kSecondAttackSkill])
    total += attack * listAtkBonusSkillPassive3.at(type);
  return total +
         PercentOf(attack, static_cast<float>(PlayerDataManager::GetPercentAtkPetByVip(PlayerDataManager::GetVip())));
}

}  // namespace pyre
