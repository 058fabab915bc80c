/*
 * Computes what a dragon's soul stats give at a level and which rank that level falls in. Bind
 * must fill the base values, ratios and rank thresholds before any formula runs.
 */
#include "foundation/tables/units/DragonSoulData.h"

#include <cmath>

#include "foundation/tables/TableRules.h"

namespace pyre {

void DragonSoulData::Bind(Fields& fields) {
  fields.Required("powerBase", powerBase);
  fields.Required("atkBase", atkBase);
  fields.Required("healthBase", healthBase);
  fields.Required("skillBase", skillBase);
  fields.Required("ratioBonus1", ratioBonus1);
  fields.Required("ratioBonus2", ratioBonus2);
  fields.Required("coinUpdrageBase", coinUpdrageBase);
  fields.Required("coinUpdrageBonus", coinUpdrageBonus);
  fields.Required("stoneUpgradeBase", stoneUpgradeBase);
  RequireExactly(fields, "lvlRank", lvlRank, kRankCount);
  ExpectRising(fields, "lvlRank", lvlRank);
}

float DragonSoulData::GetBonus(TypeVy stat, int level) const {
  // The order must match the numbers of TypeVy, since the stat is used as the index.
  const std::array bases = {powerBase, atkBase, healthBase, skillBase};
  return Grown(bases.at(ToInt(stat)), level);
}

int DragonSoulData::GetRank(int level) const {
  // Levels count from 0 but thresholds from 1, hence the +1: with thresholds starting 1, 100,
  // level 99 has begun two ranks and yields rank 1. The binary search needs lvlRank sorted.
  const auto ranksBegun = std::ranges::upper_bound(lvlRank, level + 1) - lvlRank.begin();
  return std::max(0, static_cast<int>(ranksBegun) - 1);
}

float DragonSoulData::Grown(float base, int level) const {
  // Level 501 compounds 499 steps of ratioBonus1, then 2 of ratioBonus2.
  const int fastLevels = std::min(level, kLastFastLevel);
  return base * std::pow(1 + ratioBonus1, static_cast<float>(fastLevels)) *
         std::pow(1 + ratioBonus2, static_cast<float>(level - fastLevels));
}

}  // namespace pyre
