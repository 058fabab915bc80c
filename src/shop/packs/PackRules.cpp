/*
 * Turns the entries that the tables list for a pack into what the player would get now, and rates
 * a pack for its badge. AsOffered does the first, reading the save for the dragon on sale, the
 * companions already owned and the fragments chosen for the team. That last choice is made once in
 * Choose and written back, so merely asking can change the save. ForgetChosenFragments clears it,
 * and the next AsOffered chooses afresh.
 */
#include "shop/packs/PackRules.h"

#include "foundation/rules/ProgressRules.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

constexpr const char* kBadgeKeys[] = {"lb_x2_value", "lb_x3_value", "lb_x4_value", "lb_x5_value"};
constexpr int kFragmentsForOwnedUnit = 200;
/// A unit with more stars than this is not worth offering fragments for.
constexpr int kMostStarsHelped = 6;
constexpr int kNotChosen = -1;

/// An entry that stands for the fragments of a unit in the player's first team.
struct TeamFragments {
  TypeGift entry;
  TAB_DRAGON kind;
  int (*mainUnit)();
  int (*chosen)();
  void (*keep)(int);
};

constexpr TeamFragments kTeamFragments[] = {
    {TypeGift::Fragment_Dragon_Equipped, TAB_DRAGON::DRAGON, Helper::GetDragonMain, Save::GetFragmentDragonSale,
     Save::SetFragmentDragonSale},
    {TypeGift::Fragment_Pet_Equipped, TAB_DRAGON::PET, Helper::GetPetMain, Save::GetFragmentPetSale,
     Save::SetFragmentPetSale},
    {TypeGift::Fragment_RS_Equipped, TAB_DRAGON::RUNSTONE, Helper::GetRSMain, Save::GetFragmentRSSale,
     Save::SetFragmentRSSale},
};

// A saved choice stands while it names the fragments of some unit, so repeated calls agree.
// Otherwise the main unit is taken if it has at most 6 stars; at 7, or when main is negative, a
// random unit of the same kind replaces it.
TypeGift Choose(const TeamFragments& slot) {
  const auto kept = static_cast<TypeGift>(slot.chosen());
  if (FragmentOwnerOf(kept)) return kept;
  const int main = slot.mainUnit();
  const bool needsFragments = main >= 0 && Helper::StoredGrade(slot.kind, main).star <= kMostStarsHelped;
  const TypeGift choice = FragmentOf({slot.kind, needsFragments ? main : Helper::GetRandomUnit(slot.kind, -1)});
  slot.keep(ToInt(choice));
  return choice;
}

bool IsOwnedCompanion(TypeGift type) {
  if (type == TypeGift::Pet05) return Save::GetUnlockPet(ToInt(TypePet::Pet05));
  return type == TypeGift::RS05 && Save::GetUnlockRunestone(ToInt(TypeSS::SS05));
}

/// 0 for twice the value, up to 3 for five times.
std::optional<int> TierOf(IdPack pack) {
  constexpr int kTiersOfAFamily = 3;
  if (pack == IdPack::STARTER_PACK || pack == IdPack::ROYAL_GOLD_PACK_X5) return 3;
  if (pack == IdPack::BIG_SALE_HALLOWEEN) return 2;
  if (pack >= IdPack::BIG_SALE_GEM_1 && pack <= IdPack::BIG_SALE_GEM_3) return 0;
  if (pack < IdPack::SUPPLY_PACK_X2_COIN || pack > IdPack::ROYAL_GOLD_PACK_X4) return std::nullopt;
  // An offset of 4 from the first supply pack gives 4 % 3 = 1, three times the value. This needs
  // the families between the two bounds to hold three consecutive ids each, in rising order of
  // value.
  return (ToInt(pack) - ToInt(IdPack::SUPPLY_PACK_X2_COIN)) % kTiersOfAFamily;
}

}  // namespace

const GiftList& ContentsOf(IdPack pack) { return Tables().iapConfig.dictInfoPackage.at(pack).listRewardPack; }

std::optional<PackValue> ValueOf(IdPack pack) {
  const auto tier = TierOf(pack);
  if (!tier) return std::nullopt;
  // The tier picks both the text and the percentage, so listPercentSalePacks has to follow the
  // order of kBadgeKeys.
  return PackValue{kBadgeKeys[*tier], Tables().iapConfig.listPercentSalePacks.at(*tier)};
}

TypeGift DragonOnSale() {
  for (const TypeGift dragon : kDragonsOnSale) {
    if (WholeUnitOf(dragon)->type == Save::GetIdDragonSale()) return dragon;
  }
  return kDragonsOnSale.front();
}

DataElementGift AsOffered(DataElementGift entry) {
  if (entry.type == TypeGift::Dragon_Random_Sale) return {DragonOnSale(), entry.amount};
  // The listed amount is dropped here for a fixed number of the companion's own fragments; the
  // other replacements keep it.
  if (IsOwnedCompanion(entry.type)) return {FragmentOf(*WholeUnitOf(entry.type)), kFragmentsForOwnedUnit};
  for (const TeamFragments& slot : kTeamFragments) {
    if (slot.entry == entry.type) return {Choose(slot), entry.amount};
  }
  return entry;
}

void ForgetChosenFragments() {
  for (const TeamFragments& slot : kTeamFragments) slot.keep(kNotChosen);
}

}  // namespace pyre
