/*
 * Reads the honor ladder and turns honor into a rank and a rank into bonuses. Bind checks the
 * order and the start of the ladder, and RankOf depends on both for its binary search.
 * RankHonorCurrent works the rank out from the profile's cached honor, while the bonuses use the
 * rank that the profile has cached.
 */
#include "foundation/tables/rewards/HonorConfig.h"

#include "foundation/ids/UnitIds.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

constexpr int kMostHonorPerLevel = 3;
// The honor of a campaign in which every level pays the most; a rank may not ask for more.
constexpr int kAllHonor = Helper::TOTAL_ZONE * Helper::LEVEL_OF_A_ZONE * kMostHonorPerLevel;

}  // namespace

void ElementHonorConfig::Bind(Fields& fields) {
  fields.Required("_nameHonor", _nameHonor);
  fields.Required("index", index);
  fields.Required("idIcon", idIcon);
  fields.Required("numHonor", numHonor);
  fields.Required("atkBonus", atkBonus);
  fields.Required("hpBonus", hpBonus);
  ExpectOf(fields, "numHonor", numHonor <= kAllHonor, "is more honor than the campaign holds");
}

void ElementUnlockConfig::Bind(Fields& fields) {
  fields.Required("idHonorUnlock", idHonorUnlock);
  fields.Required("gemUnlock", gemUnlock);
}

void HonorConfig::Bind(Fields& fields) {
  RequireAtLeast(fields, "listHonor", listHonor, 1);
  ExpectOf(fields, "listHonor", listHonor.front().numHonor == 0, "must start at 0 honor, so that everybody has a rank");
  // RankOf searches by halving, which gives wrong ranks if the thresholds are out of order.
  ExpectRising(fields, "listHonor", listHonor, &ElementHonorConfig::numHonor);
  RequireExactly(fields, "listHonorUnlockDragonest", listHonorUnlockDragonest, kTeamSlotCount);
  for (const ElementUnlockConfig& slot : listHonorUnlockDragonest) {
    // The header's lookup of a slot's honor goes through this index into listHonor, so it must
    // name an existing row.
    ExpectOf(fields, "listHonorUnlockDragonest", slot.idHonorUnlock >= 0 && slot.idHonorUnlock < std::ssize(listHonor),
             "names a rank that does not exist");
  }
}

// Finds the first rank that needs more than this honor and steps back one. With thresholds 0, 10
// and 30, honor 10 stops at index 2 and gives rank 1; honor 30 runs to the end and gives rank 2.
int HonorConfig::RankOf(int honor) const {
  return static_cast<int>(std::ranges::upper_bound(listHonor, honor, {}, &ElementHonorConfig::numHonor) -
                          listHonor.begin()) -
         1;
}

int HonorConfig::RankHonorCurrent() const { return RankOf(RunningProfile().GetHonorCache()); }

float HonorConfig::GetPercentAtkBonus() const { return CurrentBonus(&ElementHonorConfig::atkBonus); }

float HonorConfig::GetPercentHpBonus() const { return CurrentBonus(&ElementHonorConfig::hpBonus); }

float HonorConfig::CurrentBonus(float ElementHonorConfig::*bonus) const {
  const int rank = RunningProfile().RankHonorCache();
  // A negative rank has no row in the ladder, so it earns no bonus.
  return rank < 0 ? 0 : listHonor.at(rank).*bonus;
}

}  // namespace pyre
