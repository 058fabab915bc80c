#pragma once

namespace pyre {

/// The arena's ranks, lowest first. A rank indexes the reward tiers and the rank crests.
enum class PVPRank {
  None = -1,
  Bronze_3,
  Bronze_2,
  Bronze_1,
  Silver_3,
  Silver_2,
  Silver_1,
  Gold_3,
  Gold_2,
  Gold_1,
  Platinum_3,
  Platinum_2,
  Platinum_1,
  Diamond_3,
  Diamond_2,
  Diamond_1
};

}  // namespace pyre
