/*
 * Moves unopened chests between gift lists and four saved counters, one for each kind. Add raises
 * the counters, and Take reads and zeroes them. After Take its result is the only record of those
 * chests, so a caller that drops it loses them.
 */
#include "foundation/save/StoredChests.h"

#include "foundation/save/SavedKey.h"

namespace pyre {
namespace {

const SavedKey<int> kRuneChests(Store::Cloud, "RS_CHEST_COUNT");
const SavedKey<int> kPetChests(Store::Cloud, "PET_CHEST_COUNT");
const SavedKey<int> kDragonChests(Store::Cloud, "DRAGON_CHEST_COUNT");
const SavedKey<int> kKingChests(Store::Cloud, "KING_CHEST_COUNT");

/// More than play can pile up; a damaged save must not have millions opened.
constexpr int kMostOfAKind = 1000;

int Empty(const SavedValue<int>& counter) {
  // A stored 1500 gives 1000, and the reset below drops the other 500.
  const int count = counter.GetClamped(0, kMostOfAKind);
  if (count > 0) counter.Set(0);
  return count;
}

}  // namespace

void StoredChests::Add(const GiftList& gifts) {
  for (const auto& [type, amount] : gifts) {
    if (type == TypeGift::RS_Chest) AddTo(kRuneChests, amount);
    if (type == TypeGift::Pet_Chest) AddTo(kPetChests, amount);
    if (type == TypeGift::Dragon_Chest) AddTo(kDragonChests, amount);
    if (type == TypeGift::King_Chest) AddTo(kKingChests, amount);
  }
}

StoredChests StoredChests::Take() {
  return {Empty(kRuneChests), Empty(kPetChests), Empty(kDragonChests), Empty(kKingChests)};
}

}  // namespace pyre
