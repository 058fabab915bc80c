/*
 * Turns chest contents into gift lists: one function totals several chests without drawing, and
 * the other two replace random gifts by concrete ones. For random fragments, both drawing
 * functions hand GetRandomUnit the unit drawn before, or -1 for none. The contents passed in stay
 * unchanged.
 */
#include "foundation/rules/ChestRules.h"

#include <algorithm>
#include <map>

#include "foundation/rules/RewardRules.h"
#include "foundation/tables/GameData.h"

namespace pyre::Helper {
namespace {

/// Adds that many of a chest's gifts to a list that holds each kind once.
void AddChests(GiftList& merged, const GiftList& chest, int count) {
  if (count <= 0) return;
  for (const auto& [type, amount] : chest) {
    auto entry = std::ranges::find(merged, type, &DataElementGift::type);
    // A new kind starts at 0 and then gets its amount like a known one: 5 gifts in each of 3
    // chests make 15.
    if (entry == merged.end()) entry = merged.insert(entry, {type, 0});
    entry->amount += amount * count;
  }
}

// Whatever is not the dragon or pet kind counts as a rune stone, so this is called only after
// IsRandomFragment has said yes.
TAB_DRAGON KindOfRandomFragment(TypeGift type) {
  if (type == TypeGift::Fragment_Dragon_Random) return TAB_DRAGON::DRAGON;
  return type == TypeGift::Fragment_Pet_Random ? TAB_DRAGON::PET : TAB_DRAGON::RUNSTONE;
}

}  // namespace

GiftList MergeChestGifts(int amountRS, int amountPet, int amountDragon, int amountKing) {
  const ShopChestData& chests = Tables().shopChests;
  GiftList merged;
  AddChests(merged, chests.listGiftSpecialChest, amountKing);
  AddChests(merged, chests.listGiftRSChest, amountRS);
  AddChests(merged, chests.listGiftPetChest, amountPet);
  AddChests(merged, chests.listGiftDragonChest, amountDragon);
  return merged;
}

GiftList DrawChestGifts(const GiftList& contents) {
  GiftList drawn;
  for (const auto& [type, amount] : contents) {
    if (!IsRandomFragment(type)) {
      drawn.push_back({ResolveRandomGift(type), amount});
      continue;
    }
    const TAB_DRAGON kind = KindOfRandomFragment(type);
    const int first = GetRandomUnit(kind, -1);
    const int second = GetRandomUnit(kind, first);
    // Each draw gets half: 10 random fragments become two entries of 5, with the second draw
    // listed first.
    for (const int unit : {second, first}) drawn.push_back({FragmentOf({kind, unit}), amount / 2});
  }
  return drawn;
}

GiftList DrawUnsharedChestGifts(const GiftList& contents) {
  GiftList drawn = contents;
  std::map<TAB_DRAGON, int> lastDrawn;
  for (DataElementGift& gift : drawn) {
    if (!IsRandomFragment(gift.type)) {
      gift.type = ResolveRandomGift(gift.type);
      continue;
    }
    const TAB_DRAGON kind = KindOfRandomFragment(gift.type);
    // The reference points into the map, so assigning to it also records the draw for the next
    // entry of this kind. Here one unit gets the entry's whole amount.
    int& unit = lastDrawn.try_emplace(kind, -1).first->second;
    unit = GetRandomUnit(kind, unit);
    gift.type = FragmentOf({kind, unit});
  }
  return drawn;
}

}  // namespace pyre::Helper
