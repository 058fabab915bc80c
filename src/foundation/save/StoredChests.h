#pragma once

#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// Chests that are the player's but have not been opened yet. They are saved, so quitting in between loses none: the
/// lobby opens what is left as it starts.
struct StoredChests {
  /// Adds every chest in the list to the saved counts.
  static void Add(const GiftList& gifts);
  /// All that are saved, which the caller must now open.
  static StoredChests Take();

  bool Any() const { return rune + pet + dragon + king > 0; }

  int rune = 0;
  int pet = 0;
  int dragon = 0;
  int king = 0;
};

}  // namespace pyre
