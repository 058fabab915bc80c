/*
 * Reads the fields that dragons, pets and rune stones share, and computes the straight-line growth
 * behind their stats.
 */
#include "foundation/tables/units/UnitData.h"

#include "foundation/tables/TableRules.h"

namespace pyre {

void InfoUnitData::Bind(Fields& fields) {
  fields.Required("typeFragment", typeFragment);
  RequirePositive(fields, "rankDefault", rankDefault);
  RequirePositive(fields, "timeShoot", timeShoot);
  fields.Required("bulletSpeed", bulletSpeed);
  // DamagePerBullet divides by this count.
  RequirePositive(fields, "bulletPlayer", bulletPlayer);
  fields.Required("typeUnlock", typeUnlock);
  // Depends on typeUnlock having just been read.
  if (typeUnlock == TypeUnlock::DIAMOND) fields.Optional("diamondUnlock", diamondUnlock);
  if (typeUnlock == TypeUnlock::VIDEO) RequirePositive(fields, "countVideoUnlock", countVideoUnlock);
}

void UnitGrowth::Bind(Fields& fields) {
  RequirePositive(fields, "baseRank", baseRank);
  fields.Required("baseDPS", baseDPS);
  fields.Required("unitIncreaseDPS", unitIncreaseDPS);
  fields.Required("bonusRankDPS", bonusRankDPS);
}

float UnitGrowth::StatAt(UnitGrade grade, float base, float perLevel, float perStar) const {
  // Star 1, level 0 gives the bare base. With 10 levels per star, star 3, level 4 adds 24 level
  // steps and 2 star steps.
  return base + perLevel * static_cast<float>(LevelIndex(grade)) + perStar * static_cast<float>(grade.star - 1);
}

}  // namespace pyre
