/*
 * Ties reward kinds to units and decides which kinds each road may grant. Three arrays pair a
 * unit's whole gift with its fragment: FindUnit searches them from gift to unit, and FragmentOf
 * indexes them from unit to fragment. IsStock and IsPackGift build on those lookups, and CanGrant
 * combines the tests for each road. Tables come in through ReadGifts or RequireGifts, which parse
 * a list and put each gift through ExpectGrantable, so a kind that the road cannot grant is caught
 * while the table is read.
 */
#include "foundation/tables/rewards/Gift.h"

#include <span>

#include "engine/data/Fields.h"
#include "foundation/tables/TableRules.h"

namespace pyre {
namespace {

using enum TypeGift;

// A row's position in its array is the unit's type, so the rows must stay in the order of the
// types.
struct UnitGifts {
  TypeGift whole;
  TypeGift fragment;
};

// The length comes from kDragonCount, so a missing row would still compile and leave a
// value-initialised pair at the end.
constexpr UnitGifts kDragonGifts[kDragonCount] = {
    {Dragon01, Fragment_Dragon01}, {Dragon02, Fragment_Dragon02}, {Dragon03, Fragment_Dragon03},
    {Dragon04, Fragment_Dragon04}, {Dragon05, Fragment_Dragon05}, {Dragon06, Fragment_Dragon06},
    {Dragon07, Fragment_Dragon07}, {Dragon08, Fragment_Dragon08}, {Dragon09, Fragment_Dragon09},
    {Dragon10, Fragment_Dragon10}, {Dragon11, Fragment_Dragon11}, {Dragon12, Fragment_Dragon12},
    {Dragon13, Fragment_Dragon13}};
constexpr UnitGifts kPetGifts[kPetCount] = {{Pet01, Fragment_Pet01}, {Pet02, Fragment_Pet02}, {Pet03, Fragment_Pet03},
                                            {Pet04, Fragment_Pet04}, {Pet05, Fragment_Pet05}, {Pet06, Fragment_Pet06},
                                            {Pet07, Fragment_Pet07}, {Pet08, Fragment_Pet08}, {Pet09, Fragment_Pet09},
                                            {Pet10, Fragment_Pet10}, {Pet11, Fragment_Pet11}};
constexpr UnitGifts kRuneStoneGifts[kRuneStoneCount] = {
    {RS01, Fragment_RS01}, {RS02, Fragment_RS02}, {RS03, Fragment_RS03}, {RS04, Fragment_RS04}, {RS05, Fragment_RS05},
    {RS06, Fragment_RS06}, {RS07, Fragment_RS07}, {RS08, Fragment_RS08}, {RS09, Fragment_RS09}, {RS10, Fragment_RS10}};

/// The shop sells only the first six units of each kind outright.
constexpr int kUnitsInPacks = 6;

// Any kind other than PET and RUNSTONE, NONE included, gets the dragons.
std::span<const UnitGifts> GiftsOf(TAB_DRAGON kind) {
  if (kind == TAB_DRAGON::PET) return kPetGifts;
  if (kind == TAB_DRAGON::RUNSTONE) return kRuneStoneGifts;
  return kDragonGifts;
}

// The column chooses whether whole gifts or fragments are compared. Searching for Pet03 among the
// whole gifts passes over the dragons and finds the third pet row, which gives {PET, 2}.
std::optional<UnitId> FindUnit(TypeGift gift, TypeGift UnitGifts::*column) {
  for (const TAB_DRAGON kind : {TAB_DRAGON::DRAGON, TAB_DRAGON::PET, TAB_DRAGON::RUNSTONE}) {
    const auto units = GiftsOf(kind);
    const auto found = std::ranges::find(units, gift, column);
    if (found != units.end()) return UnitId{kind, static_cast<int>(found - units.begin())};
  }
  return std::nullopt;
}

bool IsOneOf(TypeGift gift, std::initializer_list<TypeGift> kinds) {
  return std::ranges::find(kinds, gift) != kinds.end();
}

/// Whether the gift simply adds to a count.
bool IsStock(TypeGift gift) {
  // Whole units are not stock, and neither are random fragments, since they belong to no row of
  // the unit arrays.
  return IsOneOf(gift, {Coin, Gem, Energy, Soul_Stone, Fragment_Dragon_ALL, Fragment_Pet_ALL, Fragment_RS_ALL}) ||
         BoosterOf(gift) || FragmentOwnerOf(gift);
}

bool IsPackGift(TypeGift gift) {
  // A whole unit is settled here by its type alone: Dragon06 has type 5 and passes, Dragon07 has
  // type 6 and does not.
  if (const auto unit = WholeUnitOf(gift)) return unit->type < kUnitsInPacks;
  return IsStock(gift) || IsChest(gift) ||
         IsOneOf(gift,
                 {Feather, Fragment_Dragon_Equipped, Fragment_Pet_Equipped, Fragment_RS_Equipped, Dragon_Random_Sale});
}

}  // namespace

void ReadValue(const Data& data, GiftList& gifts, Fields&) {
  gifts.clear();
  // The key names the gift and the value is its amount, so the list keeps the order in which
  // Entries yields the pairs.
  for (const auto& [name, amount] : data.Entries()) {
    gifts.push_back({Read<TypeGift>(amount.WithText(name)), Read<int>(amount)});
    // Zero and negative amounts fail the table, so code that uses a list read here need not allow
    // for them.
    if (gifts.back().amount <= 0) amount.Fail("the amount of " + name + " must be above 0");
  }
}

int AmountOf(const GiftList& gifts, TypeGift type) {
  // A kind listed twice is added up: Coin 300 and Coin 200 give 500. A kind that is absent gives
  // 0.
  int total = 0;
  for (const DataElementGift& gift : gifts) total += gift.type == type ? gift.amount : 0;
  return total;
}

std::optional<UnitId> WholeUnitOf(TypeGift gift) { return FindUnit(gift, &UnitGifts::whole); }

std::optional<UnitId> FragmentOwnerOf(TypeGift gift) { return FindUnit(gift, &UnitGifts::fragment); }

TypeGift FragmentOf(UnitId unit) {
  const auto units = GiftsOf(unit.kind);
  // A type outside the kind's array, negative or too high, gives None and not an error.
  return unit.type >= 0 && unit.type < std::ssize(units) ? units[unit.type].fragment : None;
}

std::optional<TypeAdvancedTech> BoosterOf(TypeGift gift) {
  switch (gift) {
    case Booster_ATK:
      return TypeAdvancedTech::ATK;
    case Booster_HP:
      return TypeAdvancedTech::HP;
    case Booster_Cooldown:
      return TypeAdvancedTech::SKILL_COOLDOWN;
    case Booster_Firerate:
      return TypeAdvancedTech::FIRE_RATE;
    default:
      return std::nullopt;
  }
}

bool IsRandomFragment(TypeGift gift) {
  return IsOneOf(gift, {Fragment_Dragon_Random, Fragment_Pet_Random, Fragment_RS_Random});
}

bool IsChest(TypeGift gift) { return IsOneOf(gift, {RS_Chest, Pet_Chest, Dragon_Chest, King_Chest}); }

bool CanGrant(GiftRoad road, TypeGift gift) {
  const bool isPlain = IsStock(gift) || WholeUnitOf(gift);
  const bool isPlainOrFragment = isPlain || IsRandomFragment(gift);
  switch (road) {
    case GiftRoad::Plain:
      return isPlain;
    case GiftRoad::FirstClear:
      return isPlain || gift == Honor;
    case GiftRoad::Fragments:
      return isPlainOrFragment;
    case GiftRoad::Drawn:
      return isPlainOrFragment || gift == Booster_Random;
    case GiftRoad::Vip:
      // Builds on Drawn, so a kind added to that road is granted here too.
      return CanGrant(GiftRoad::Drawn, gift) || IsChest(gift);
    case GiftRoad::Event:
      return isPlainOrFragment || (IsChest(gift) && gift != King_Chest);
    case GiftRoad::Pack:
      return IsPackGift(gift);
    case GiftRoad::Pass:
      // Narrower than Pack in one way and wider in another: no whole units or chests, but random
      // fragments are allowed.
      return IsStock(gift) || IsRandomFragment(gift);
  }
  // Reached only by a value that is none of the enumerators, as every road returns above.
  return false;
}

void ExpectGrantable(const Data& where, GiftRoad road, TypeGift gift) {
  if (!CanGrant(road, gift)) where.Fail(NameOf(gift) + " cannot be granted from this table");
}

GiftList ReadGifts(const Data& data, GiftRoad road) {
  const auto gifts = Read<GiftList>(data);
  for (const DataElementGift& gift : gifts) ExpectGrantable(data, road, gift.type);
  return gifts;
}

void RequireGifts(Fields& fields, std::string_view key, GiftList& gifts, GiftRoad road) {
  // The road is checked gift by gift first; an empty list passes that check, so it needs the test
  // below.
  gifts = ReadGifts(fields.Get<Data>(key), road);
  ExpectOf(fields, key, !gifts.empty(), "needs at least one gift");
}

}  // namespace pyre
