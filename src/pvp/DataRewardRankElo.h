#pragma once

#include "foundation/tables/ConfigRankPvp.h"

namespace pyre {

/// One row of the list of band rewards: the rating that reaches the band, what it pays, and whether it has paid.
struct DataRewardRankElo {
  DataRewardRankElo(int idRank, const InfoRankPvp& band);

  /// The highest band that `points` reach, as the store keeps it; the lowest band is reached from the start.
  static int RankOfPoints(int points);

  int IdRank = 0;
  int TargetElo = 0;
  const GiftList& ListRewards;
  bool IsClaim = false;
};

}  // namespace pyre
