/*
 * Pays gifts into the save and turns random gift kinds into concrete ones. A random unit is found
 * in two steps: candidates are sorted into buckets by the fragments already put into them, then a
 * bucket is drawn by weight and a unit within it. Units with little invested are thus favoured.
 * Random kinds have to be resolved before SaveGift, which has no case for them.
 */
#include "foundation/rules/RewardRules.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"

namespace pyre::Helper {
namespace {

/// The units into which the player has put less than `worthBelow` fragments. They share one chance of being drawn.
struct InfoRandomDragon {
  int GetRandom() const { return Random::Pick(type); }

  int worthBelow;
  // A weight against the other buckets in play, not a share of 100; GetRandomUnit divides it by
  // their total.
  float perCent;
  std::vector<int> type = {};
};

std::vector<InfoRandomDragon> EmptyBuckets() {
  // The bounds must rise, since the first bucket that fits is taken. With all five filled the
  // weights total 10, so the first has a 60 percent chance.
  return {{100, 6}, {400, 2.5f}, {1000, 1}, {3000, 0.4f}, {std::numeric_limits<int>::max(), 0.1f}};
}

/// Every unit of a kind but the event's prizes.
std::vector<int> OrdinaryUnits(TAB_DRAGON kind) {
  if (kind == TAB_DRAGON::PET) return {0, 1, 2, 3, 4, 5, 10};
  if (kind == TAB_DRAGON::RUNSTONE) return {0, 1, 2, 3, 4, 5};
  return {0, 1, 2, 3, 4, 5, 7, 8, 9};
}

/// The fragments that a unit holds or has spent on evolving.
int WorthOf(Unit unit) {
  // Counting spent fragments keeps a unit from looking neglected right after evolving. The sum
  // stops at the integer limit instead of wrapping.
  return SaturatingAdd(unit.Fragments(), Tables().dataUpgradeDragon.FragmentsToReach(unit.kind, unit.Grade().star));
}

std::vector<InfoRandomDragon> SortIntoBuckets(TAB_DRAGON kind, const std::vector<int>& candidates) {
  std::vector<InfoRandomDragon> buckets = EmptyBuckets();
  for (const int type : candidates) {
    const auto fits = [worth = WorthOf({kind, type})](const InfoRandomDragon& bucket) {
      return worth < bucket.worthBelow;
    };
    // The search leaves out the last bucket, so its iterator is what comes back when nothing fits,
    // and it is valid to use. A worth of exactly 100 goes to the second bucket.
    std::find_if(buckets.begin(), buckets.end() - 1, fits)->type.push_back(type);
  }
  // An empty bucket would take a share of the roll and leave GetRandom nothing to pick from.
  std::erase_if(buckets, [](const InfoRandomDragon& bucket) { return bucket.type.empty(); });
  return buckets;
}

// No unit has type -1, so nothing is excluded.
TypeGift RandomFragment(TAB_DRAGON kind) { return FragmentOf({kind, GetRandomUnit(kind, -1)}); }

}  // namespace

void SaveGift(int amount, TypeGift type, const std::string& analystic, bool isAnimation) {
  if (const auto unit = FragmentOwnerOf(type)) return Unit(*unit).AddFragments(amount);
  // A whole unit is unlocked whatever the amount says.
  if (const auto unit = WholeUnitOf(type)) return Unit(*unit).Unlock();
  if (const auto booster = BoosterOf(type)) return PlayerDataManager::SetBooster(*booster, amount);
  switch (type) {
    case TypeGift::Coin:
      return RunningProfile().AddCoin(amount, analystic, isAnimation);
    case TypeGift::Gem:
      return RunningProfile().AddGem(amount, analystic, isAnimation);
    case TypeGift::Energy:
      return RunningProfile().AddEnergy(amount, false);
    case TypeGift::Soul_Stone:
      // The setter is given the new total, so the stones already held have to be added first.
      return PlayerDataManager::SetSoulStone(SaturatingAdd(PlayerDataManager::GetSoulStone(), amount));
    case TypeGift::Fragment_Dragon_ALL:
      return PlayerDataManager::SetFragmentAllDragon(amount);
    case TypeGift::Fragment_Pet_ALL:
      return PlayerDataManager::SetFragmentAllPet(amount);
    case TypeGift::Fragment_RS_ALL:
      return PlayerDataManager::SetFragmentAllRS(amount);
    case TypeGift::Honor:
      return;  // Honor is counted from the levels won.
    default:
      // A kind without a case is logged and gives the player nothing.
      Log::Debug("Chua them reawrd " + NameOf(type));
  }
}

int GetRandomUnit(TAB_DRAGON kind, int typeExcept) {
  std::vector<int> candidates = OrdinaryUnits(kind);
  std::erase(candidates, typeExcept);
  const std::vector<InfoRandomDragon> buckets = SortIntoBuckets(kind, candidates);

  float total = 0;
  // Only filled buckets count. If just the first and third hold units, the total is 7 and their
  // chances are about 86 and 14 percent.
  for (const InfoRandomDragon& bucket : buckets) total += bucket.perCent;
  const float roll = Random::Value();
  float passed = 0;
  for (const InfoRandomDragon& bucket : buckets) {
    passed += bucket.perCent / total;
    if (roll < passed) return bucket.GetRandom();
  }
  // Reached when rounding leaves the summed shares at or below the roll. It needs one candidate to
  // remain after the exclusion.
  return candidates.front();
}

TypeGift Get_Fragment_Dragon_Random() { return RandomFragment(TAB_DRAGON::DRAGON); }

TypeGift Get_Fragment_Pet_Random() { return RandomFragment(TAB_DRAGON::PET); }

TypeGift Get_Fragment_RS_Random() { return RandomFragment(TAB_DRAGON::RUNSTONE); }

TypeGift Get_Fragment_Booster_Random() {
  return Random::Pick(
      std::array{TypeGift::Booster_ATK, TypeGift::Booster_HP, TypeGift::Booster_Cooldown, TypeGift::Booster_Firerate});
}

TypeGift ResolveRandomGift(TypeGift type) {
  switch (type) {
    case TypeGift::Fragment_Dragon_Random:
      return Get_Fragment_Dragon_Random();
    case TypeGift::Fragment_Pet_Random:
      return Get_Fragment_Pet_Random();
    case TypeGift::Fragment_RS_Random:
      return Get_Fragment_RS_Random();
    case TypeGift::Booster_Random:
      return Get_Fragment_Booster_Random();
    default:
      return type;
  }
}

GiftList ResolveRandomGifts(GiftList gifts) {
  // Each entry is drawn on its own and nothing is saved in between, so two entries may become the
  // same unit. Amounts stay as they are, and the caller's list is untouched because the parameter
  // is a copy.
  for (DataElementGift& gift : gifts) gift.type = ResolveRandomGift(gift.type);
  return gifts;
}

}  // namespace pyre::Helper
