#pragma once

#include <string>

#include "foundation/tables/rewards/Gift.h"

namespace pyre::Helper {

/// Grants one reward. `analystic` names its source; with `isAnimation` the lobby's counters wait for the flying icons.
/// Random kinds must have been drawn first, and chests are opened by whoever hands them out.
void SaveGift(int amount, TypeGift type, const std::string& analystic, bool isAnimation);

/// A unit of the ordinary pool other than the one given (-1 for any), favouring those the player has least of.
int GetRandomUnit(TAB_DRAGON kind, int typeExcept);
inline int Get_Dragon_Random(int typeDragonExcept) { return GetRandomUnit(TAB_DRAGON::DRAGON, typeDragonExcept); }
inline int Get_Pet_Random(int typeGiftExcept) { return GetRandomUnit(TAB_DRAGON::PET, typeGiftExcept); }
inline int Get_RS_Random(int typeGiftExcept) { return GetRandomUnit(TAB_DRAGON::RUNSTONE, typeGiftExcept); }

TypeGift Get_Fragment_Dragon_Random();
TypeGift Get_Fragment_Pet_Random();
TypeGift Get_Fragment_RS_Random();
TypeGift Get_Fragment_Booster_Random();

/// Draws a real kind for each random one, and leaves the others as they are.
TypeGift ResolveRandomGift(TypeGift type);
GiftList ResolveRandomGifts(GiftList gifts);

}  // namespace pyre::Helper
