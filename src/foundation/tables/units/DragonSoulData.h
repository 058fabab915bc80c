#pragma once

#include <vector>

#include "foundation/ids/UnitIds.h"

namespace pyre {

class Fields;

/// The bonus and the price of each level of a dragon's four soul stats.
class DragonSoulData {
 public:
  void Bind(Fields& fields);

  float GetPower(int level) const { return Grown(powerBase, level); }
  float GetAttack(int level) const { return Grown(atkBase, level); }
  float GetHealth(int level) const { return Grown(healthBase, level); }
  float GetSkillAtk(int level) const { return Grown(skillBase, level); }
  float GetBonus(TypeVy stat, int level) const;

  int GetCoinUpgrade(int level) const { return coinUpdrageBase + level * coinUpdrageBonus; }
  int GetStoneUpgrade(int level) const { return stoneUpgradeBase + level / kLevelsPerStone; }
  int GetRank(int level) const;

  float powerBase = 0;
  float atkBase = 0;
  float healthBase = 0;
  float skillBase = 0;
  float ratioBonus1 = 0;  ///< Growth per level below level 500.
  float ratioBonus2 = 0;  ///< Growth per level from there on.
  int coinUpdrageBase = 0;
  int coinUpdrageBonus = 0;
  int stoneUpgradeBase = 0;
  std::vector<int> lvlRank;  ///< The level, as shown to the player, at which each rank begins.

 private:
  static constexpr int kLevelsPerStone = 5;
  static constexpr int kLastFastLevel = 499;
  static constexpr int kRankCount = 4;

  float Grown(float base, int level) const;
};

}  // namespace pyre
