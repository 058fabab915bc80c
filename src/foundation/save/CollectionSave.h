#pragma once

#include <string>

#include "foundation/ids/UnitIds.h"

namespace pyre {

/// The saved collection: dragons, pets, rune stones, boosters and team slots. A unit is its enumeration's value, and -1
/// is none. Fragment and booster setters add their amount, so a negative one spends.
class CollectionSave {
 public:
  static bool GetUnlockDragon(int type);
  static void SetUnlockDragon(int type, bool isUnlock);
  static int GetStarDragon(int type);
  static void SetStarDragon(int type, int star);
  static int GetLevelDragon(int type);
  static void SetLevelDragon(int type, int level);
  static int GetFragmentDragon(int type);
  static void SetFragmentDragon(int type, int amount);
  static int GetFragmentAllDragon();
  static void SetFragmentAllDragon(int amount);
  static int GetCountVideoDragon(int type);
  static void SetCountVideoDragon(int type, int videos);
  static int GetDragonChosenBySlot(int slot);
  static void SetDragonChosenBySlot(int type, int slot);
  static int GetLevelDragonSoul(int typeDragon, TypeVy typeVy);
  static void SetLevelDragonSoul(int typeDragon, TypeVy typeVy, int level);

  static bool GetUnlockPet(int type);
  static void SetUnlockPet(int type, bool isUnlock);
  static int GetStarPet(int type);
  static void SetStarPet(int type, int star);
  static int GetLevelPet(int type);
  static void SetLevelPet(int type, int level);
  static int GetFragmentPet(int type);
  static void SetFragmentPet(int type, int amount);
  static int GetFragmentAllPet();
  static void SetFragmentAllPet(int amount);
  static int GetCountVideoPet(int type);
  static void SetCountVideoPet(int type, int videos);
  static int GetPetChosenBySlot(int slot);
  static void SetPetChosenBySlot(int type, int slot);

  static bool GetUnlockRunestone(int type);
  static void SetUnlockRunestone(int type, bool isUnlock);
  static int GetStarRunestone(int type);
  static void SetStarRunestone(int type, int star);
  static int GetLevelRunestone(int type);
  static void SetLevelRunestone(int type, int level);
  static int GetFragmentRS(int type);
  static void SetFragmentRS(int type, int amount);
  static int GetFragmentAllRS();
  static void SetFragmentAllRS(int amount);
  static int GetCountVideoRS(int type);
  static void SetCountVideoRS(int type, int videos);
  static int GetRunestoneChosenBySlot(int slot);
  static void SetRunestoneChosenBySlot(int type, int slot);

  static int GetBooster(TypeAdvancedTech type);
  static void SetBooster(TypeAdvancedTech type, int countBonus);
  /// A team slot opens through honor, or is bought.
  static bool GetUnlockDragonNest(int index);
  static void SetUnlockDragonNest(int index, bool isUnlock);

  /// How often a dragon was tried out.
  static int GetNumberTryShip(int id);
  static void SetNumberTryShip(int id, int number);
  /// When it was last tried out; now, if it never was.
  static std::string GetTimeTryShip(int id);
  static void SetTimeTryShip(int id, const std::string& time);
};

}  // namespace pyre
