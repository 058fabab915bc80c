#pragma once

#include "foundation/save/SavedKey.h"

// The units of a team. A slot's number follows the key, or for the world-score mode a team and a turn, as in "0WS2".
namespace pyre::TeamKeys {

inline constexpr int kNobody = -1;

/// A new player has the first dragon in the first place, and the other places empty.
inline int StartingDragonOf(std::string_view place) { return place == "0" || place == "0WS0" ? 0 : kNobody; }

inline const SavedKey<int> kDragon(Store::Protected, "DRAGON_CHOSEN", kNobody, StartingDragonOf);
inline const SavedKey<int> kPet(Store::Protected, "PET_CHOSEN", kNobody);
inline const SavedKey<int> kRuneStone(Store::Protected, "RUNESTONE_CHOSEN", kNobody);

}  // namespace pyre::TeamKeys
