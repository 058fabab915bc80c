#pragma once

#include <vector>

#include "foundation/tables/units/UnitData.h"

namespace pyre::Helper {

/// The indexes of the team slots that hold a dragon, in order.
std::vector<int> GetSlotDragonEquiped();
/// The first slot that holds a dragon; 0 when none does.
int GetDragoNestMain();
/// The dragon, pet and rune stone of that slot; -1 for none.
int GetDragonMain();
int GetPetMain();
int GetRSMain();

/// A unit's star and level as saved, and the limits of its kind.
UnitGrade StoredGrade(TAB_DRAGON kind, int type);
UnitGrade HighestGrade(TAB_DRAGON kind);

bool IsMaxLevel(TAB_DRAGON kind, int type);
bool IsMaxStar(TAB_DRAGON kind, int type);
inline bool IsDragonMaxLevel(int typeDragon) { return IsMaxLevel(TAB_DRAGON::DRAGON, typeDragon); }
inline bool IsDragonMaxStar(int typeDragon) { return IsMaxStar(TAB_DRAGON::DRAGON, typeDragon); }
inline bool IsPetMaxLevel(int typePet) { return IsMaxLevel(TAB_DRAGON::PET, typePet); }
inline bool IsPetMaxStar(int typePet) { return IsMaxStar(TAB_DRAGON::PET, typePet); }
inline bool IsRSMaxLevel(int typeRS) { return IsMaxLevel(TAB_DRAGON::RUNSTONE, typeRS); }
inline bool IsRSMaxStar(int typeRS) { return IsMaxStar(TAB_DRAGON::RUNSTONE, typeRS); }

/// A dragon's skills go by the star that counts in the mode being played; the others' always by the stored one.
bool IsUnlockDragonSkill(int idSkill, int typeDragon);
bool IsUnlockPetSkill(int idSkill, int typePet);
bool IsUnlockRSSkill(int idSkill, int typeRS);

/// The kind of unit being tried out, or NONE.
TAB_DRAGON TypeTryNow();
/// Whether pets and rune stones fight without their upgrades, as they do in a try-out and in the endless mode.
bool AreCompanionsUngraded();

}  // namespace pyre::Helper
