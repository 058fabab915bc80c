#pragma once

#include "foundation/ids/GameIds.h"
#include "foundation/tables/rewards/Gift.h"

// The chest for winning all ten levels of a map zone at one difficulty, apart from the map that shows it.
namespace pyre::ZoneChest {

/// How many of the zone's levels are won at that difficulty.
int CountWon(int zone, TypeModeLevel difficulty);
bool IsEarned(int zone, TypeModeLevel difficulty);
bool IsClaimed(int zone, TypeModeLevel difficulty);
/// The table's chest with the zone's own coins.
GiftList Contents(int zone, TypeModeLevel difficulty);
/// Marks an earned chest claimed and grants what it holds, with no screen; false when there is nothing to claim.
bool Claim(int zone, TypeModeLevel difficulty);

}  // namespace pyre::ZoneChest
