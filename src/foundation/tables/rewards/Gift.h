#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/ids/RewardIds.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

class Data;
class Fields;

/// One reward: a kind and an amount.
struct DataElementGift {
  bool operator==(const DataElementGift&) const = default;

  TypeGift type = TypeGift::Coin;
  int amount = 0;
};

/// Rewards in the order they are shown. In a table: `{ Coin: 300, Gem: 5 }`.
using GiftList = std::vector<DataElementGift>;

void ReadValue(const Data& data, GiftList& gifts, Fields&);

/// How much of one kind a list holds.
int AmountOf(const GiftList& gifts, TypeGift type);

/// One dragon, pet or rune stone.
struct UnitId {
  bool operator==(const UnitId&) const = default;

  TAB_DRAGON kind = TAB_DRAGON::NONE;
  int type = 0;
};

/// The unit that a gift is, or whose fragment it is; nothing for any other gift.
std::optional<UnitId> WholeUnitOf(TypeGift gift);
std::optional<UnitId> FragmentOwnerOf(TypeGift gift);
TypeGift FragmentOf(UnitId unit);

std::optional<TypeAdvancedTech> BoosterOf(TypeGift gift);
bool IsRandomFragment(TypeGift gift);
bool IsChest(TypeGift gift);

/// The ways by which rewards reach the player. Each can grant only some kinds.
enum class GiftRoad {
  Plain,       ///< Straight to `Helper::SaveGift`.
  FirstClear,  ///< The same, and honor is shown, which the win itself earns.
  Fragments,   ///< Random fragments are drawn first.
  Drawn,       ///< Random fragments and boosters are drawn first.
  Vip,         ///< The same, and chests are opened.
  Event,       ///< The same, but for the king's chest.
  Pack,        ///< The shop's own granting.
  Pass,        ///< A pack on the first day, `Fragments` on the others.
};

bool CanGrant(GiftRoad road, TypeGift gift);

/// Fails the table at `where` unless the road can grant the gift.
void ExpectGrantable(const Data& where, GiftRoad road, TypeGift gift);
GiftList ReadGifts(const Data& data, GiftRoad road);
/// Reads a list that must not be empty.
void RequireGifts(Fields& fields, std::string_view key, GiftList& gifts, GiftRoad road);

}  // namespace pyre
