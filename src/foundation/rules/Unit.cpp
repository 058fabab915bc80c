/*
 * Gives dragons, pets and rune stones one shared set of operations by sending calls through a
 * table of save functions chosen by kind. AccessorsOf picks the table, UnitKind keeps a pointer to
 * it, and Unit asks for a UnitKind on each call and adds its own type. Neither class holds a copy
 * of the player's progress, so two Unit objects with the same id read the same saved data. Rows
 * and names come from the game tables instead, and grades and their limits from the progress
 * rules.
 */
#include "foundation/rules/Unit.h"

#include "engine/core/Errors.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/CollectionSave.h"
#include "foundation/tables/GameData.h"

namespace pyre {

// What differs between the kinds, mostly as plain pointers to static functions. A new kind needs a
// complete table, because a pointer left out of the initializer becomes null and nothing checks it
// before the call.
struct UnitKind::Accessors {
  int count;
  TypeGift generalFragment;
  bool (*isOwned)(int type);
  void (*setOwned)(int type, bool isOwned);
  int (*videos)(int type);
  void (*setVideos)(int type, int videos);
  void (*setStar)(int type, int star);
  void (*setLevel)(int type, int level);
  int (*fragments)(int type);
  void (*addFragments)(int type, int amount);
  int (*generalFragments)();
  void (*addGeneralFragments)(int amount);
  int (*chosen)(int slot);
  void (*choose)(int type, int slot);
};

const UnitKind::Accessors& UnitKind::AccessorsOf(TAB_DRAGON kind) {
  using Save = CollectionSave;
  // The fragment functions are named Set but fill the add members: they take an amount to add, and
  // a negative one spends. Those for videos, star and level take the new value itself. Entries
  // must follow the order of the struct's members, as designated initializers require.
  static constexpr Accessors kDragons{.count = kDragonCount,
                                      .generalFragment = TypeGift::Fragment_Dragon_ALL,
                                      .isOwned = Save::GetUnlockDragon,
                                      .setOwned = Save::SetUnlockDragon,
                                      .videos = Save::GetCountVideoDragon,
                                      .setVideos = Save::SetCountVideoDragon,
                                      .setStar = Save::SetStarDragon,
                                      .setLevel = Save::SetLevelDragon,
                                      .fragments = Save::GetFragmentDragon,
                                      .addFragments = Save::SetFragmentDragon,
                                      .generalFragments = Save::GetFragmentAllDragon,
                                      .addGeneralFragments = Save::SetFragmentAllDragon,
                                      .chosen = Save::GetDragonChosenBySlot,
                                      .choose = Save::SetDragonChosenBySlot};
  static constexpr Accessors kPets{.count = kPetCount,
                                   .generalFragment = TypeGift::Fragment_Pet_ALL,
                                   .isOwned = Save::GetUnlockPet,
                                   .setOwned = Save::SetUnlockPet,
                                   .videos = Save::GetCountVideoPet,
                                   .setVideos = Save::SetCountVideoPet,
                                   .setStar = Save::SetStarPet,
                                   .setLevel = Save::SetLevelPet,
                                   .fragments = Save::GetFragmentPet,
                                   .addFragments = Save::SetFragmentPet,
                                   .generalFragments = Save::GetFragmentAllPet,
                                   .addGeneralFragments = Save::SetFragmentAllPet,
                                   .chosen = Save::GetPetChosenBySlot,
                                   .choose = Save::SetPetChosenBySlot};
  static constexpr Accessors kRuneStones{.count = kRuneStoneCount,
                                         .generalFragment = TypeGift::Fragment_RS_ALL,
                                         .isOwned = Save::GetUnlockRunestone,
                                         .setOwned = Save::SetUnlockRunestone,
                                         .videos = Save::GetCountVideoRS,
                                         .setVideos = Save::SetCountVideoRS,
                                         .setStar = Save::SetStarRunestone,
                                         .setLevel = Save::SetLevelRunestone,
                                         .fragments = Save::GetFragmentRS,
                                         .addFragments = Save::SetFragmentRS,
                                         .generalFragments = Save::GetFragmentAllRS,
                                         .addGeneralFragments = Save::SetFragmentAllRS,
                                         .chosen = Save::GetRunestoneChosenBySlot,
                                         .choose = Save::SetRunestoneChosenBySlot};

  if (kind == TAB_DRAGON::DRAGON) return kDragons;
  if (kind == TAB_DRAGON::PET) return kPets;
  if (kind == TAB_DRAGON::RUNSTONE) return kRuneStones;
  // Reached by NONE and by any other value outside the three kinds. A UnitKind that was
  // constructed from a kind therefore has a table, and its methods need no null check.
  throw GameError("a unit needs a kind");
}

// The tables are static, so the pointer stays valid for as long as the program runs, and copies of
// a UnitKind can share it.
UnitKind::UnitKind(TAB_DRAGON kind) : save(&AccessorsOf(kind)) {}
int UnitKind::Count() const { return save->count; }
int UnitKind::ChosenFor(int slot) const { return save->chosen(slot); }
void UnitKind::Choose(int type, int slot) const { save->choose(type, slot); }
int UnitKind::GeneralFragments() const { return save->generalFragments(); }
void UnitKind::AddGeneralFragments(int amount) const { save->addGeneralFragments(amount); }
TypeGift UnitKind::GeneralFragment() const { return save->generalFragment; }

const InfoUnitData& Unit::Row() const { return Tables().RowOf(*this); }
const std::string& Unit::Name() const { return Tables().NameOf(*this); }
// Kind() builds a UnitKind afresh, which costs only the choice of a table. A Unit of kind NONE can
// be constructed without an error, and throws once a call like this one needs its table.
bool Unit::IsOwned() const { return Kind().save->isOwned(type); }
void Unit::Unlock() const { Kind().save->setOwned(type, true); }
int Unit::VideosWatched() const { return Kind().save->videos(type); }
void Unit::SetVideosWatched(int videos) const { Kind().save->setVideos(type, videos); }
UnitGrade Unit::Grade() const { return Helper::StoredGrade(kind, type); }
bool Unit::IsMaxLevel() const { return Helper::IsMaxLevel(kind, type); }
bool Unit::IsMaxStar() const { return Helper::IsMaxStar(kind, type); }
int Unit::Fragments() const { return Kind().save->fragments(type); }
void Unit::AddFragments(int amount) const { Kind().save->addFragments(type, amount); }

// The level is written on every call, the star only when it differs from the current one. With a
// table star of 2 and none stored, saving star 2 and level 5 writes just the level, so a later
// table star of 3 still takes effect. Saving star 3 instead would store it and end that.
void Unit::SetGrade(UnitGrade grade) const {
  // A star that was never stored goes on following the table.
  if (grade.star != Grade().star) Kind().save->setStar(type, grade.star);
  Kind().save->setLevel(type, grade.level);
}

// Searches the slots in order, because the choice is read by slot and not by unit. If the first
// three slots hold 4, -1 and 7, unit 7 gives slot 2. The type must be that of a real unit, since
// an empty slot also reads as -1.
int Unit::Slot() const {
  for (int slot = 0; slot < kTeamSlotCount; ++slot) {
    if (Kind().ChosenFor(slot) == type) return slot;
  }
  return -1;
}

}  // namespace pyre
