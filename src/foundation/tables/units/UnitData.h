#pragma once

#include "foundation/ids/RewardIds.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Fields;

/// What the row of a dragon, a pet and a rune stone have in common.
struct InfoUnitData {
  void Bind(Fields& fields);
  /// The damage of one bullet, for a weapon that deals `dps` in all.
  float DamagePerBullet(float dps) const { return dps * timeShoot / static_cast<float>(bulletPlayer); }

  TypeGift typeFragment = TypeGift::None;
  int rankDefault = 1;  ///< The star it comes with.
  float timeShoot = 0;  ///< Seconds between volleys.
  float bulletSpeed = 0;
  int bulletPlayer = 1;  ///< Bullets per volley.
  TypeUnlock typeUnlock = TypeUnlock::DIAMOND;
  int diamondUnlock = 0;
  int countVideoUnlock = 0;
};

/// How far a unit has grown: its star, and its level within that star.
struct UnitGrade {
  /// The grade after one more upgrade, which at the star's last level is an evolution.
  UnitGrade Next(int levelMax) const { return level == levelMax ? UnitGrade{star + 1, 0} : UnitGrade{star, level + 1}; }

  int star = 1;
  int level = 0;
};

/// The straight line along which the damage of one kind of unit grows.
struct UnitGrowth {
  void Bind(Fields& fields);
  /// The level counted across stars.
  int LevelIndex(UnitGrade grade) const { return grade.level + baseRank * (grade.star - 1); }
  float DpsAt(UnitGrade grade) const { return StatAt(grade, baseDPS, unitIncreaseDPS, bonusRankDPS); }
  float StatAt(UnitGrade grade, float base, float perLevel, float perStar) const;

  int baseRank = 0;  ///< Levels per star.
  float baseDPS = 0;
  float unitIncreaseDPS = 0;
  float bonusRankDPS = 0;
};

/// `percent` hundredths of `value`.
inline float PercentOf(float value, float percent) { return value * percent / 100; }

}  // namespace pyre
