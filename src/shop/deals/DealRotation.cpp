/*
 * Decides which slot of the rotating deal comes next and which pack and dragon it offers. A table
 * leads from each slot to one of two successors, depending on whether its deal was taken.
 * `GetIdPack` turns a slot's kind into a pack by way of families, whose members differ in size and
 * bonus, enlarges it on a day of sales and saves it. Dragon packs also name a dragon, and give way
 * to another family when none is left. The state lives in the player's save, so several functions
 * that look like queries also write to it.
 */
#include "shop/deals/DealRotation.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre::DealRotation {
namespace {

using Save = PlayerDataManager;
using Kind = TypePackXSpecialDeal;
using Cell = TypePackLimitedDeal;

constexpr int kStarsOfDragonOnSale = 5;
constexpr int kCoinVariant = 1;
constexpr int kFirstSupplySlot = 2;
constexpr int kFirstDragonSlot = 5;
/// Leads to a dragon for a player who has evolved one, and to supplies otherwise.
constexpr int kByProgress = -1;

struct NextSlot {
  int taken;
  int notTaken;
};

// Indexed by the current slot. From slot 4 a taken deal leads to slot 2 and an ignored one to slot
// 7; from slot 0 an ignored one leads to slot 5 or 2, by progress.
constexpr std::array<NextSlot, SlotPackRotation::kSlots> kNextSlots{
    {{1, kByProgress}, {2, 4}, {5, 3}, {5, 6}, {2, 7}, {1, 8}, {5, 10}, {2, 10}, {1, 9}, {1, 10}, {1, kByProgress}}};

/// Packs that differ only in size and in their bonus. Kinds and packs are numbered from the smallest size up.
struct Family {
  // Relies on the kinds of a family being consecutive in their enum, from `smallest` on. With 3
  // sizes the distances 0, 1 and 2 belong to it.
  bool Has(Kind kind) const { return SizeOf(kind) >= 0 && SizeOf(kind) < sizes; }
  int SizeOf(Kind kind) const { return ToInt(kind) - ToInt(smallest); }
  Kind KindOf(int size) const { return static_cast<Kind>(ToInt(smallest) + size); }
  IdPack PackOf(int size, bool hasCoins) const {
    // The packs of each bonus must be consecutive as well, in the same order of size as the kinds.
    return static_cast<IdPack>(ToInt(hasCoins ? smallestWithCoins : smallestWithGems) + size);
  }
  bool Holds(IdPack id, bool hasCoins) const { return id >= PackOf(0, hasCoins) && id <= PackOf(sizes - 1, hasCoins); }

  Cell cell;
  Kind smallest;
  int sizes;
  IdPack smallestWithCoins;
  IdPack smallestWithGems;
};

constexpr Family kSupply{Cell::Supply_Pack, Kind::SUPPLY_PACK_X2, 3, IdPack::SUPPLY_PACK_X2_COIN,
                         IdPack::SUPPLY_PACK_X2_GEM};
constexpr Family kFragments{Cell::Fragment_Pack, Kind::FRAGMENT_PACK_X2, 3, IdPack::FRAGMENT_PACK_X2_COIN,
                            IdPack::FRAGMENT_PACK_X2_GEM};
constexpr Family kDragons{Cell::Dragon_Pack, Kind::DRAGON_PACK_X2_R5, 3, IdPack::DRAGON_PACK_X2_COIN_R5,
                          IdPack::DRAGON_PACK_X2_GEM_R5};
// Gold has one run of packs, named for both bonuses, so the coin or gem choice makes no difference
// to it.
constexpr Family kGold{Cell::Gold_Pack, Kind::ROYAL_GOLD_PACK_X2, 4, IdPack::ROYAL_GOLD_PACK_X2,
                       IdPack::ROYAL_GOLD_PACK_X2};
constexpr std::array kFamilies{&kSupply, &kFragments, &kDragons, &kGold};

const Family* FamilyOf(Kind kind) {
  const auto found = std::ranges::find_if(kFamilies, [kind](const Family* family) { return family->Has(kind); });
  return found == kFamilies.end() ? nullptr : *found;
}

const Family& FamilyInPlaceOfDragons() {
  const auto wanted = static_cast<Cell>(ZentorRemoteConfig::GetIntConfig("shop_pack_replace_dragon_pack", 0));
  if (wanted == Cell::Gold_Pack) return kGold;
  // Any other configured value falls back to supplies.
  return wanted == Cell::Fragment_Pack ? kFragments : kSupply;
}

void PutOnSale(int dragon, std::vector<int> offeredBefore) {
  Save::SetIdDragonSale(dragon);
  // The dragon counts as offered from the moment it goes on sale, whether or not it is bought.
  offeredBefore.push_back(dragon);
  Save::SetIdsDragonSold(Json().Set("Ids", offeredBefore).Dump());
}

/// False when no dragon is left to offer.
bool PutNextDragonOnSale() {
  const int dragon = GetIdDragonSale();
  if (dragon == kNoDragon) return false;
  // A saved list that cannot be read counts as empty.
  PutOnSale(dragon, Json::Parse(Save::GetIdsDragonSlod())["Ids"].AsInts().value_or(std::vector<int>()));
  return true;
}

Pick ChoosePack(Kind kind) {
  const bool hasCoins = Helper::GetTypePackRandom(kind) == kCoinVariant;
  const Family* family = FamilyOf(kind);
  // Kinds outside the families have no sizes to compute with, so their pack is named directly.
  if (!family) return {kind, kind == Kind::STARTER_PACK ? IdPack::STARTER_PACK : IdPack::SUPPLY_PACK_X2_GEM};

  // The size is read while the family still matches the kind. A dragon pack of size 1 then becomes
  // size 1 of its replacement, and each possible replacement has at least the 3 sizes of the
  // dragons.
  const int size = family->SizeOf(kind);
  if (family == &kDragons && !PutNextDragonOnSale()) family = &FamilyInPlaceOfDragons();
  if (kind == Kind::ROYAL_GOLD_PACK_X5) Save::SetIdsDragonSold("");
  return {family->KindOf(size), family->PackOf(size, hasCoins)};
}

bool CanBeOffered(int dragon) { return !Save::GetUnlockDragon(dragon) && !Helper::IsPackDragonSold(dragon); }

std::vector<int> DragonsToOffer() {
  std::vector<int> candidates;
  const auto& dragons = Tables().playerData.dataPlayers;
  // A dragon's number is its row in the table, so the order of the rows matters.
  for (int dragon = 0; dragon < std::ssize(dragons); ++dragon) {
    const auto& row = dragons[dragon];
    const bool isOfTheKind = row.rankDefault == kStarsOfDragonOnSale && row.typeUnlock == TypeUnlock::DIAMOND;
    if (isOfTheKind && CanBeOffered(dragon)) candidates.push_back(dragon);
  }
  return candidates;
}

/// How often a dragon was tried out, and then how lately.
std::pair<int, DateTime> InterestIn(int dragon) {
  // Pairs compare their first part before the second, so the time decides just between equal
  // counts. A time that cannot be parsed counts as the default date.
  return {Save::GetNumberTryShip(dragon), DateTime::Parse(Save::GetTimeTryShip(dragon)).value_or(DateTime())};
}

bool IsDragonMore1Star() { return MostDragonStars() > 1; }

void ResetSaveBuyPack() {
  for (int slot = 0; slot < SlotPackRotation::kSlots; ++slot) Save::SetBuySlotPack(slot, false);
}

}  // namespace

int CurrentSlot() {
  const int slot = Save::GetIdSlotPackSpecialDeal();
  return slot < SlotPackRotation::kSlots ? slot : 0;
}

Kind KindOfSlot(int slot) { return static_cast<Kind>(RunningProfile().InfoSlotPackSpecialSale().config.at(slot)); }

bool IsSlotBuyDragon(int slot) {
  constexpr std::array kDragonSlots{kFirstDragonSlot, 8, 9};
  return std::ranges::count(kDragonSlots, slot) > 0;
}

void CheckShowNextPack(int slot, bool isBuy) {
  int next = isBuy ? kNextSlots.at(slot).taken : kNextSlots.at(slot).notTaken;
  // More than one star on any owned dragon leads to slot 5, otherwise the next is slot 2.
  if (next == kByProgress) next = IsDragonMore1Star() ? kFirstDragonSlot : kFirstSupplySlot;
  Save::SetIdSlotPackSpecialDeal(next);
  ResetSaveBuyPack();
}

std::optional<Cell> CellOfKind(Kind type) {
  const Family* family = FamilyOf(type);
  return family ? std::optional(family->cell) : std::nullopt;
}

bool IsRightPack(Kind type, IdPack id) {
  const Family* family = FamilyOf(type);
  // A kind without a family has nothing to compare with, so any saved pack is accepted.
  if (!family) return true;
  return id == family->PackOf(family->SizeOf(type), true) || id == family->PackOf(family->SizeOf(type), false);
}

IdPack GetIdPackBigSale(IdPack id) {
  for (const Family* family : kFamilies) {
    for (const bool hasCoins : {true, false}) {
      // Stays within the coin or gem run of the pack: the smallest supply pack with coins becomes
      // the one two places further on. Packs outside the families come back unchanged.
      if (family->Holds(id, hasCoins)) return family->PackOf(family->sizes - 1, hasCoins);
    }
  }
  return id;
}

bool IsRoyalPack(IdPack id) { return kGold.Holds(id, true); }

bool IsFragmentPack(IdPack id) { return kFragments.Holds(id, true) || kFragments.Holds(id, false); }

Pick GetIdPack(int slot, Kind type) {
  Pick pick = ChoosePack(type);
  // The enlarging happens before saving, so the save holds the pack that is really offered. The
  // kind in the result keeps its own size.
  if (Helper::IsBigSale()) pick.id = GetIdPackBigSale(pick.id);
  Save::SetIdPackSpecialDeal(slot, ToInt(pick.id));
  return pick;
}

int GetIdDragonSale() {
  const int named = Save::GetIdDragonSale();
  // A dragon already named stays on sale for as long as it can still be offered.
  if (named != kNoDragon && CanBeOffered(named)) return named;
  const std::vector<int> candidates = DragonsToOffer();
  if (candidates.empty()) return kNoDragon;

  const int favourite = std::ranges::max(candidates, {}, InterestIn);
  // The favourite has the highest count, so a count of 0 means that no candidate was tried out,
  // and chance decides.
  if (Save::GetNumberTryShip(favourite) <= 0) return Random::Pick(candidates);
  // Trying out starts from zero for every candidate once it has decided an offer. A second call
  // may therefore choose differently unless the first result was saved.
  for (const int dragon : candidates) Save::SetNumberTryShip(dragon, 0);
  return favourite;
}

void EnsureDragonOnSale(int slot) {
  // The list of offered dragons starts again with this one alone.
  if (IsSlotBuyDragon(slot) && Save::GetIdDragonSale() == kNoDragon) PutOnSale(ToInt(TypeDragon::Dragon05), {});
}

int MostDragonStars() {
  // Stays 0 for a player without dragons, which `CheckShowNextPack` treats as no progress.
  int most = 0;
  for (int dragon = 0; dragon < kDragonCount; ++dragon) {
    if (Save::GetUnlockDragon(dragon)) most = std::max(most, Save::GetStarDragon(dragon));
  }
  return most;
}

}  // namespace pyre::DealRotation
