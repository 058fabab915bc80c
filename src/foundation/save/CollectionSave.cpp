/*
 * Stores what the player owns and how far each unit has grown, with dragons, pets and rune stones
 * handled by three parallel sets of methods over separate key families. Ownership is more than a
 * saved flag: IsOwned combines the flag with the unit's table row, its place in the table and the
 * videos watched, and writes the flag while answering. Star and level limits come from the config
 * table at each read, so the tables must be loaded before those getters are used. Several setters
 * save first and then signal through PlayerDataManager, whose instance must exist by then.
 */
#include "foundation/save/CollectionSave.h"

#include "engine/core/Clock.h"
#include "engine/data/Format.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/Unit.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/TeamKeys.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

/// The star that the unit of that number comes with.
template <TAB_DRAGON kKind>
int FirstStarOf(std::string_view number) {
  const int type = ParseInt(number).value_or(-1);
  // Text that is not a number becomes -1 and leaves by the same way as a number past the end: star
  // 1, with no row looked up.
  return type >= 0 && type < UnitKind(kKind).Count() ? Unit(kKind, type).Row().rankDefault : 1;
}

const SavedKey<bool> kUnlockDragon(Store::Protected, "UNLOCK_DRAGON");
// The function is handed over, not its result, so the unit tables are not read while these
// constants are being built. Its template argument must name the same kind as the key, or the star
// would come from another kind's table.
const SavedKey<int> kStarDragon(Store::Protected, "STAR_DRAGON", 1, FirstStarOf<TAB_DRAGON::DRAGON>);
const SavedKey<int> kLevelDragon(Store::Protected, "LEVEL_DRAGON");
const SavedKey<int> kFragmentDragon(Store::Protected, "FRAGMENT_DRAGON");
const SavedKey<int> kFragmentAllDragon(Store::Protected, "FRAGMENT_ALL_DRAGON");
const SavedKey<int> kCountVideoDragon(Store::Protected, "COUNT_VIDEO_DRAGON");
const SavedKey<int> kLevelDragonSoul(Store::Protected, "LEVEL_DRAGON_SOUL");

const SavedKey<bool> kUnlockPet(Store::Protected, "UNLOCK_PET");
const SavedKey<int> kStarPet(Store::Protected, "STAR_PET", 1, FirstStarOf<TAB_DRAGON::PET>);
const SavedKey<int> kLevelPet(Store::Protected, "LEVEL_PET");
const SavedKey<int> kFragmentPet(Store::Protected, "FRAGMENT_PET");
const SavedKey<int> kFragmentAllPet(Store::Protected, "FRAGMENT_ALL_PET");
const SavedKey<int> kCountVideoPet(Store::Protected, "COUNT_VIDEO_PET");

const SavedKey<bool> kUnlockRunestone(Store::Protected, "UNLOCK_RUNESTONE");
const SavedKey<int> kStarRunestone(Store::Protected, "STAR_RUNESTONE", 1, FirstStarOf<TAB_DRAGON::RUNSTONE>);
const SavedKey<int> kLevelRunestone(Store::Protected, "LEVEL_RUNESTONE");
const SavedKey<int> kFragmentRS(Store::Protected, "FRAGMENT_RS");
const SavedKey<int> kFragmentAllRS(Store::Protected, "FRAGMENT_ALL_RS");
const SavedKey<int> kCountVideoRS(Store::Protected, "COUNT_VIDEO_RS");

const SavedKey<int> kBooster(Store::Protected, "ADVANCED_TECH");
const SavedKey<bool> kUnlockDragonNest(Store::Protected, "UNLOCK_DRAGON_NEST");

const SavedKey<int> kNumberTryShip(Store::Cloud, "NumberTryShip");
const SavedKey<std::string> kTimeTryShip(Store::Cloud, "TimeTryShip");

// Units are free by position: dragons 0 and 1, pet 0 and rune stone 0. Reordering the first rows
// of a table therefore changes what a new player owns.
constexpr int kFreeDragons = 2;
constexpr int kFreeCompanions = 1;

/// Free units and units earned by videos become owned when they are first asked for.
template <class Row>
bool IsOwned(int type, int freeUnits, const std::vector<Row>& rows, const SavedValue<bool>& owned, int videosWatched) {
  // Guards the row access below, and lets -1, the empty choice, answer false before any flag is
  // written.
  if (type < 0 || type >= std::ssize(rows)) return false;
  const Row& row = rows[type];
  // With countVideoUnlock at 3, the third video makes 3 >= 3 true and earns the unit; after two,
  // the saved flag decides. For other unlock types the video count has no effect.
  const bool isEarned = row.typeUnlock == TypeUnlock::VIDEO && videosWatched >= row.countVideoUnlock;
  // Saving here keeps an earned unit owned even if the table later asks for more videos. It also
  // means that locking a free or earned unit lasts only until the next query. The flag is written
  // directly and not through the unlock setters, so no unlock signal goes out.
  if (type < freeUnits || isEarned) owned.Set(true);
  return owned.Get();
}

void AnnounceUnlock(int type, TAB_DRAGON tab) {
  // Callers save the flag before they come here, so a listener that asks for ownership sees the
  // new state. Outside the lobby nothing is signalled, and a screen opened later has to read the
  // flags itself.
  if (GameManager::Instance()->currentScreen == TypeScreenGame::LOBBY)
    PlayerDataManager::Instance()->actionUnlockDragon(type, tab);
}

void AddFragments(const SavedValue<int>& fragments, int amount) {
  // The amount is a change, not a new total: from 30 fragments, 20 leads to 50 and -20 to 10. The
  // store is updated before the signal, so listeners that read the count get the new one.
  AddTo(fragments, amount);
  PlayerDataManager::Instance()->actionUpdateUISelectDragon();
}

}  // namespace

bool CollectionSave::GetUnlockDragon(int type) {
  return IsOwned(type, kFreeDragons, Tables().playerData.dataPlayers, kUnlockDragon.With(type),
                 GetCountVideoDragon(type));
}

void CollectionSave::SetUnlockDragon(int type, bool isUnlock) {
  kUnlockDragon.With(type).Set(isUnlock);
  AnnounceUnlock(type, TAB_DRAGON::DRAGON);
}

int CollectionSave::GetStarDragon(int type) {
  return kStarDragon.With(type).GetClamped(1, Tables().dataGameConfig.starDragonUpgradeMax);
}

void CollectionSave::SetStarDragon(int type, int star) { kStarDragon.With(type).Set(star); }

int CollectionSave::GetLevelDragon(int type) {
  return kLevelDragon.With(type).GetClamped(0, Tables().dataGameConfig.levelDragonUpgradeMax);
}

void CollectionSave::SetLevelDragon(int type, int level) { kLevelDragon.With(type).Set(level); }
int CollectionSave::GetFragmentDragon(int type) { return kFragmentDragon.With(type).GetClamped(0, kLargestCount); }
void CollectionSave::SetFragmentDragon(int type, int amount) { AddFragments(kFragmentDragon.With(type), amount); }
// No type goes into this key: it is one count for dragons as a whole, apart from the count of each
// dragon.
int CollectionSave::GetFragmentAllDragon() { return kFragmentAllDragon.GetClamped(0, kLargestCount); }
void CollectionSave::SetFragmentAllDragon(int amount) { AddFragments(kFragmentAllDragon, amount); }
int CollectionSave::GetCountVideoDragon(int type) { return kCountVideoDragon.With(type).GetClamped(0, kLargestCount); }
void CollectionSave::SetCountVideoDragon(int type, int videos) { kCountVideoDragon.With(type).Set(videos); }

int CollectionSave::GetDragonChosenBySlot(int slot) {
  // The range starts at -1 so that an empty slot can be read back as such; it ends at the last
  // dragon's number.
  return TeamKeys::kDragon.With(slot).GetWithin(-1, kDragonCount - 1);
}

void CollectionSave::SetDragonChosenBySlot(int type, int slot) {
  TeamKeys::kDragon.With(slot).Set(type);
  // The signal carries slot and then type, the reverse of this method's parameters. Both are int,
  // so the compiler would not notice a swap.
  PlayerDataManager::Instance()->actionChosenDragon(slot, type);
}

int CollectionSave::GetLevelDragonSoul(int typeDragon, TypeVy typeVy) {
  // The key takes typeVy first and the dragon second, unlike the parameters. Getter and setter
  // must keep the same order, or a level saved for one pair would be looked up under another.
  return kLevelDragonSoul.With(typeVy, typeDragon).GetClamped(0, kLargestCount);
}

void CollectionSave::SetLevelDragonSoul(int typeDragon, TypeVy typeVy, int level) {
  kLevelDragonSoul.With(typeVy, typeDragon).Set(level);
}

bool CollectionSave::GetUnlockPet(int type) {
  return IsOwned(type, kFreeCompanions, Tables().petData.listInfoPet, kUnlockPet.With(type), GetCountVideoPet(type));
}

void CollectionSave::SetUnlockPet(int type, bool isUnlock) {
  kUnlockPet.With(type).Set(isUnlock);
  AnnounceUnlock(type, TAB_DRAGON::PET);
}

int CollectionSave::GetStarPet(int type) {
  return kStarPet.With(type).GetClamped(1, Tables().dataGameConfig.starPetUpgradeMax);
}

void CollectionSave::SetStarPet(int type, int star) { kStarPet.With(type).Set(star); }

int CollectionSave::GetLevelPet(int type) {
  return kLevelPet.With(type).GetClamped(0, Tables().dataGameConfig.levelPetUpgradeMax);
}

void CollectionSave::SetLevelPet(int type, int level) { kLevelPet.With(type).Set(level); }
int CollectionSave::GetFragmentPet(int type) { return kFragmentPet.With(type).GetClamped(0, kLargestCount); }
void CollectionSave::SetFragmentPet(int type, int amount) { AddFragments(kFragmentPet.With(type), amount); }
int CollectionSave::GetFragmentAllPet() { return kFragmentAllPet.GetClamped(0, kLargestCount); }
void CollectionSave::SetFragmentAllPet(int amount) { AddFragments(kFragmentAllPet, amount); }
int CollectionSave::GetCountVideoPet(int type) { return kCountVideoPet.With(type).GetClamped(0, kLargestCount); }
void CollectionSave::SetCountVideoPet(int type, int videos) { kCountVideoPet.With(type).Set(videos); }
int CollectionSave::GetPetChosenBySlot(int slot) { return TeamKeys::kPet.With(slot).GetWithin(-1, kPetCount - 1); }
// Choosing a pet sends no signal, unlike choosing a dragon, so a screen that shows the team has to
// refresh itself.
void CollectionSave::SetPetChosenBySlot(int type, int slot) { TeamKeys::kPet.With(slot).Set(type); }

bool CollectionSave::GetUnlockRunestone(int type) {
  // Rune stone numbers also start at 0, but the flag family is their own, so owning number 0 here
  // says nothing about pet 0 or dragon 0.
  return IsOwned(type, kFreeCompanions, Tables().ssData.listInfoSS, kUnlockRunestone.With(type), GetCountVideoRS(type));
}

void CollectionSave::SetUnlockRunestone(int type, bool isUnlock) {
  kUnlockRunestone.With(type).Set(isUnlock);
  AnnounceUnlock(type, TAB_DRAGON::RUNSTONE);
}

int CollectionSave::GetStarRunestone(int type) {
  return kStarRunestone.With(type).GetClamped(1, Tables().dataGameConfig.starRSUpgradeMax);
}

void CollectionSave::SetStarRunestone(int type, int star) { kStarRunestone.With(type).Set(star); }

int CollectionSave::GetLevelRunestone(int type) {
  return kLevelRunestone.With(type).GetClamped(0, Tables().dataGameConfig.levelRSUpgradeMax);
}

void CollectionSave::SetLevelRunestone(int type, int level) { kLevelRunestone.With(type).Set(level); }
int CollectionSave::GetFragmentRS(int type) { return kFragmentRS.With(type).GetClamped(0, kLargestCount); }
void CollectionSave::SetFragmentRS(int type, int amount) { AddFragments(kFragmentRS.With(type), amount); }
int CollectionSave::GetFragmentAllRS() { return kFragmentAllRS.GetClamped(0, kLargestCount); }
void CollectionSave::SetFragmentAllRS(int amount) { AddFragments(kFragmentAllRS, amount); }
int CollectionSave::GetCountVideoRS(int type) { return kCountVideoRS.With(type).GetClamped(0, kLargestCount); }
void CollectionSave::SetCountVideoRS(int type, int videos) { kCountVideoRS.With(type).Set(videos); }

int CollectionSave::GetRunestoneChosenBySlot(int slot) {
  return TeamKeys::kRuneStone.With(slot).GetWithin(-1, kRuneStoneCount - 1);
}

void CollectionSave::SetRunestoneChosenBySlot(int type, int slot) { TeamKeys::kRuneStone.With(slot).Set(type); }

int CollectionSave::GetBooster(TypeAdvancedTech type) {
  // The enumeration's number goes into the key, so renumbering the kinds would hand saved boosters
  // to a different kind.
  return kBooster.With(ToInt(type)).GetClamped(0, kLargestCount);
}

void CollectionSave::SetBooster(TypeAdvancedTech type, int countBonus) {
  AddTo(kBooster.With(ToInt(type)), countBonus);
  // Spending comes in as a negative amount and changes the count without a signal; the caller that
  // spends has to update its own display.
  if (countBonus > 0) PlayerDataManager::Instance()->actionUpdateUIAdvancedTech();
}

bool CollectionSave::GetUnlockDragonNest(int index) {
  // Slot 0 is open from the start, and an index such as -1 or kTeamSlotCount is closed. Only 1 to
  // kTeamSlotCount - 1 go on to the honor table.
  if (index <= 0 || index >= kTeamSlotCount) return index == 0;
  // Honor is compared afresh on each call and the result is not saved, so a slot opened by honor
  // alone stays open only while honorCache is high enough. With a threshold of 500, exactly 500
  // opens it. The saved flag opens the slot at any honor.
  return RunningProfile().honorCache >= Tables().honorConfig.GetHonorUnlockDragonNest(index) ||
         kUnlockDragonNest.With(index).Get();
}

void CollectionSave::SetUnlockDragonNest(int index, bool isUnlock) {
  kUnlockDragonNest.With(index).Set(isUnlock);
  PlayerDataManager::Instance()->actionUnLockDragonNest(index);
}

int CollectionSave::GetNumberTryShip(int id) { return kNumberTryShip.With(id).GetClamped(0, kLargestCount); }
void CollectionSave::SetNumberTryShip(int id, int number) { kNumberTryShip.With(id).Set(number); }
// The fallback time is made anew on each call, so for a dragon that was never tried two calls can
// return different texts.
std::string CollectionSave::GetTimeTryShip(int id) { return kTimeTryShip.With(id).GetOr(Clock::Now().ToString()); }
void CollectionSave::SetTimeTryShip(int id, const std::string& time) { kTimeTryShip.With(id).Set(time); }

}  // namespace pyre
