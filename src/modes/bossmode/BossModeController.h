#pragma once

#include "foundation/ids/GameIds.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// The boss mode's day: a first win of each boss at each difficulty pays once a day, and midnight clears the wins.
class BossModeController {
 public:
  /// Boss levels, one for each boss of the campaign.
  static constexpr int kBossLevels = 21;

  /// Clears the wins if a day has begun since they were last cleared. A stored time that cannot be read is none.
  static void SetupLevelModeBoss();
  /// Clears the wins at once, and notes when.
  static void Reset();
  static void ResetLevelBossNewDay();

  /// What a first win of the day of boss level `lvl` pays, with random kinds drawn. The levels past the last table
  /// pay as that one.
  static GiftList RewardsOf(int lvl, TypeModeLevel difficulty);
};

}  // namespace pyre
