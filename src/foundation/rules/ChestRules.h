#pragma once

#include "foundation/tables/rewards/Gift.h"

namespace pyre::Helper {

/// What that many chests of each kind hold together, each kind of gift once.
GiftList MergeChestGifts(int amountRS, int amountPet, int amountDragon, int amountKing);
/// Draws the random kinds of a chest's list. Random fragments are shared between two units.
GiftList DrawChestGifts(const GiftList& contents);
/// The same with one unit for each entry, never the one that was drawn last of its kind.
GiftList DrawUnsharedChestGifts(const GiftList& contents);

}  // namespace pyre::Helper
