/*
 * Answers questions about the player's team and the growth of its units by reading the save, the
 * profile and the tables, without changing them. The main unit of each kind comes from one slot,
 * the first that holds a dragon. Maximum checks set the saved grade against the limits of the
 * kind, while skill checks compare a star with the table's threshold.
 */
#include "foundation/rules/ProgressRules.h"

#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre::Helper {
namespace {

// The campaign takes the rank from the player table, and the endless mode has one star for
// whichever dragon is asked about.
int StarForDragonSkills(int typeDragon) {
  switch (RunningProfile().CurrentGameMode) {
    case GameMode::CAMPAIGN:
      return Tables().playerData.GetRank(typeDragon);
    case GameMode::ENDLESS:
      return PlayerDataManager::GetStarDragonEndless();
    default:
      return PlayerDataManager::GetStarDragon(typeDragon);
  }
}

}  // namespace

std::vector<int> GetSlotDragonEquiped() {
  std::vector<int> slots;
  for (int slot = 0; slot < kTeamSlotCount; ++slot) {
    // A negative id marks a slot without a dragon.
    if (PlayerDataManager::GetDragonChosenBySlot(slot) >= 0) slots.push_back(slot);
  }
  return slots;
}

int GetDragoNestMain() {
  const std::vector<int> slots = GetSlotDragonEquiped();
  return slots.empty() ? 0 : slots.front();
}

int GetDragonMain() { return PlayerDataManager::GetDragonChosenBySlot(GetDragoNestMain()); }

// The dragon decides the slot: with dragons in slots 1 and 2, the pet of slot 1 is returned even
// if slot 0 has a pet.
int GetPetMain() { return PlayerDataManager::GetPetChosenBySlot(GetDragoNestMain()); }

int GetRSMain() { return PlayerDataManager::GetRunestoneChosenBySlot(GetDragoNestMain()); }

UnitGrade StoredGrade(TAB_DRAGON kind, int type) {
  switch (kind) {
    case TAB_DRAGON::PET:
      return {PlayerDataManager::GetStarPet(type), PlayerDataManager::GetLevelPet(type)};
    case TAB_DRAGON::RUNSTONE:
      return {PlayerDataManager::GetStarRunestone(type), PlayerDataManager::GetLevelRunestone(type)};
    // Dragons land here, and so does NONE; HighestGrade falls back the same way, so the two stay
    // comparable.
    default:
      return {PlayerDataManager::GetStarDragon(type), PlayerDataManager::GetLevelDragon(type)};
  }
}

UnitGrade HighestGrade(TAB_DRAGON kind) {
  const GameConfig& limits = Tables().dataGameConfig;
  switch (kind) {
    case TAB_DRAGON::PET:
      return {limits.starPetUpgradeMax, limits.levelPetUpgradeMax};
    case TAB_DRAGON::RUNSTONE:
      return {limits.starRSUpgradeMax, limits.levelRSUpgradeMax};
    default:
      return {limits.starDragonUpgradeMax, limits.levelDragonUpgradeMax};
  }
}

// Level and star are judged apart, so a unit can be at its top level and still have stars to gain.
bool IsMaxLevel(TAB_DRAGON kind, int type) { return StoredGrade(kind, type).level == HighestGrade(kind).level; }

bool IsMaxStar(TAB_DRAGON kind, int type) { return StoredGrade(kind, type).star == HighestGrade(kind).star; }

bool IsUnlockDragonSkill(int idSkill, int typeDragon) {
  // The threshold itself is enough: a skill listed at 3 opens with the third star.
  return StarForDragonSkills(typeDragon) >= Tables().dataGameConfig.starUnlockDragonSkill.at(idSkill);
}

bool IsUnlockPetSkill(int idSkill, int typePet) {
  return PlayerDataManager::GetStarPet(typePet) >= Tables().dataGameConfig.starUnlockPetSkill.at(idSkill);
}

bool IsUnlockRSSkill(int idSkill, int typeRS) {
  return PlayerDataManager::GetStarRunestone(typeRS) >= Tables().dataGameConfig.starUnlockRSSkill.at(idSkill);
}

TAB_DRAGON TypeTryNow() {
  // The profile's value counts just while the lobby shows the try-out screen, so one left over
  // from earlier has no effect elsewhere.
  const bool isTrying = GameManager::Instance()->currentScreenLobby == TypeScreenLooby::TRYNOW;
  return isTrying ? RunningProfile().typeTryNow : TAB_DRAGON::NONE;
}

bool AreCompanionsUngraded() {
  // Trying out a dragon counts too, not just a pet or rune stone.
  return TypeTryNow() != TAB_DRAGON::NONE || RunningProfile().CurrentGameMode == GameMode::ENDLESS;
}

}  // namespace pyre::Helper
