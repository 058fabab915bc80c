/*
 * Builds a row of the band rewards from the rank table and the player's claims, and finds the band
 * for a number of points.
 */
#include "pvp/DataRewardRankElo.h"

#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {

// `ListRewards` refers into `band`, which must outlive the row; `IsClaim` is read once, here.
DataRewardRankElo::DataRewardRankElo(int idRank, const InfoRankPvp& band)
    : IdRank(idRank),
      TargetElo(band.RangRanks[0]),
      ListRewards(band.listRewardsRank),
      IsClaim(PlayerDataManager::IsClaimRewardEloRank(idRank)) {}

int DataRewardRankElo::RankOfPoints(int points) {
  const std::vector<InfoRankPvp>& bands = Tables().configRankPvp.listConfigRanksPvp;
  int rank = 0;
  for (int band = 1; band < std::ssize(bands); ++band) {
    // With bounds 0, 100 and 200, 150 points give band 1.
    if (bands[band].RangRanks[0] <= points) rank = band;
  }
  return rank;
}

}  // namespace pyre
