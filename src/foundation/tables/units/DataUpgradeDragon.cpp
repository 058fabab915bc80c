/*
 * Prices upgrades in coins and evolutions in fragments for dragons, pets and rune stones. PricesOf
 * gathers one kind's numbers, so the formulas are the same for all three. GetCoinUpgrade and
 * GetFragmentEvolve start from the unit's stored grade, while CoinUpgrade and FragmentsToReach
 * work from the grade they are given.
 */
#include "foundation/tables/units/DataUpgradeDragon.h"

#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

constexpr int kStarsPriced = 10;
constexpr int kDragonStepsPerStar = 10;
constexpr int kPetStepsPerStar = 5;
constexpr int kRuneStoneStepsPerStar = 3;

}  // namespace

void DataUpgradeDragon::Bind(Fields& fields) {
  fields.Required("coinBaseDragon", coinBaseDragon);
  fields.Required("coinBasePet", coinBasePet);
  fields.Required("coinBaseRS", coinBaseRS);
  RequireAtLeast(fields, "coinBonusDragon", coinBonusDragon, kStarsPriced);
  RequireAtLeast(fields, "coinBonusPet", coinBonusPet, kStarsPriced);
  RequireAtLeast(fields, "coinBonusRS", coinBonusRS, kStarsPriced);
  RequireAtLeast(fields, "fragmentEvolveDragon", fragmentEvolveDragon, kStarsPriced);
  RequireAtLeast(fields, "fragmentEvolvePet", fragmentEvolvePet, kStarsPriced);
  RequireAtLeast(fields, "fragmentEvolveRS", fragmentEvolveRS, kStarsPriced);
}

// Adds to the base this star's step for each level, and a full star's worth of steps for each star
// passed. With a dragon base of 100 and steps of 10 and 20, level 3 at star 2 costs 100 + 3 * 20 +
// 10 * 10 = 260.
int DataUpgradeDragon::CoinUpgrade(TAB_DRAGON kind, int levelUpgrade, int star) const {
  const Prices prices = PricesOf(kind);
  const UnitGrade limit = Helper::HighestGrade(kind);
  // The highest grade of all is charged one step more than its level.
  const bool isVeryLast = levelUpgrade == limit.level && star == limit.star;
  int coins = prices.base + (levelUpgrade + (isVeryLast ? 1 : 0)) * prices.steps.at(star - 1);
  // The unchecked index is in range, because at() above has already tested a higher one.
  for (int passed = 1; passed < star; ++passed) coins += prices.stepsPerStar * prices.steps[passed - 1];
  return coins;
}

int DataUpgradeDragon::GetCoinUpgrade(TAB_DRAGON kind, int type) const {
  const UnitGrade grade = Helper::StoredGrade(kind, type);
  // The price is that of the level about to be reached, not of the stored one.
  return CoinUpgrade(kind, grade.level + 1, grade.star);
}

int DataUpgradeDragon::GetFragmentEvolve(TAB_DRAGON kind, int type) const {
  // The top star is ruled out first, so no price is looked up for a star beyond it.
  return Helper::IsMaxStar(kind, type) ? kNoEvolution
                                       : PricesOf(kind).fragments.at(Helper::StoredGrade(kind, type).star);
}

int DataUpgradeDragon::FragmentsToReach(TAB_DRAGON kind, int star) const {
  int total = 0;
  // The entry at a star is the cost of leaving it, so reaching star 3 adds entries 1 and 2. Star 1
  // costs nothing, and entry 0 is not used.
  for (int from = 1; from < star; ++from) total += PricesOf(kind).fragments.at(from);
  return total;
}

DataUpgradeDragon::Prices DataUpgradeDragon::PricesOf(TAB_DRAGON kind) const {
  if (kind == TAB_DRAGON::PET) return {coinBasePet, kPetStepsPerStar, coinBonusPet, fragmentEvolvePet};
  if (kind == TAB_DRAGON::RUNSTONE) return {coinBaseRS, kRuneStoneStepsPerStar, coinBonusRS, fragmentEvolveRS};
  return {coinBaseDragon, kDragonStepsPerStar, coinBonusDragon, fragmentEvolveDragon};
}

}  // namespace pyre
