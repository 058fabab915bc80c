/*
 * Checks the arithmetic of ratings, the table of rank bands and the record of match results, with
 * no screen and no backend. Previews and ranks are computed from the numbers passed in. Claims
 * live in the save and results in PvpTracking's static record, which starts empty and is emptied
 * by a restart.
 */
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "pvp/DataRewardRankElo.h"
#include "pvp/EloRank.h"
#include "pvp/PvpTracking.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using RatingTest = EngineTest;

TEST_F(RatingTest, ThePreviewRoundsTheChangeUpWithTheFactorOfTheOwnRating) {
  const struct {
    int own, opponent, win, loss;
  } cases[] = {
      {1000, 1000, 10, 10}, {2400, 2000, 4, 36}, {2401, 2401, 5, 5}, {2000, 2400, 19, 1}, {2300, 2300, 20, 20}};
  // 2400 against 2000 expects 0.909. With factor 40 a win is 3.64, rounded up to 4, and a loss is
  // -36.36, rounded up to -36. The factor is 20 for 1000 and 2000, and 10 for 2401.
  for (const auto& [own, opponent, win, loss] : cases) {
    SCOPED_TRACE(fmt::format("{} against {}", own, opponent));
    EXPECT_EQ(EloRank::PreviewWin(own, opponent), win);
    EXPECT_EQ(EloRank::PreviewLoss(own, opponent), loss);
  }
  EXPECT_NEAR(EloRank(40).GetExpected(2400, 2000), 0.909f, 0.001f);
  EXPECT_FLOAT_EQ(EloRank(40).GetExpected(2000, 2400) + EloRank(40).GetExpected(2400, 2000), 1);
}

TEST_F(RatingTest, FourteenRisingBandsEachStartWhereTheOneBelowEnds) {
  const auto& bands = Tables().configRankPvp.listConfigRanksPvp;
  ASSERT_EQ(bands.size(), 14u);
  EXPECT_EQ(bands.front().RangRanks[0], 0);
  for (std::size_t band = 1; band < bands.size(); ++band) {
    EXPECT_EQ(bands[band].RangRanks[0], bands[band - 1].RangRanks[1] + 1) << band;
  }
  EXPECT_EQ(Tables().configRankPvp.listRewardsEndSeasion.size(), bands.size());
  EXPECT_EQ(DataRewardRankElo::RankOfPoints(0), 0);
  EXPECT_EQ(DataRewardRankElo::RankOfPoints(199), 1);
  EXPECT_EQ(DataRewardRankElo::RankOfPoints(200), 2);
  // A rating beyond the table stays in the last band.
  EXPECT_EQ(DataRewardRankElo::RankOfPoints(1000000), 13);
}

TEST_F(RatingTest, ABandsRowReadsWhetherItsRewardWasClaimed) {
  PlayerDataManager::SetClaimedRewardEloRank(3, true);
  const auto& bands = Tables().configRankPvp.listConfigRanksPvp;
  const DataRewardRankElo claimed(3, bands[3]);
  EXPECT_TRUE(claimed.IsClaim);
  EXPECT_EQ(claimed.TargetElo, bands[3].RangRanks[0]);
  // The same address: the row refers to the table's list, which must outlive it.
  EXPECT_EQ(&claimed.ListRewards, &bands[3].listRewardsRank);
  EXPECT_FALSE(DataRewardRankElo(4, bands[4]).IsClaim);
}

// Saving ends the match and begins a fresh one, whose result already reads WIN_NORMAL; streaks
// must therefore look at saved matches only.
void Finish(PvpEndGameResult result) {
  PvpTracking::getCurrentTrackInfo().result = result;
  PvpTracking::SaveCurrentTrackInfo();
}

TEST_F(RatingTest, StreaksCountOnlyFinishedMatchesAndALeftMatchIsALoss) {
  EXPECT_TRUE(PvpTracking::tracks().empty());
  EXPECT_TRUE(PvpTracking::isWinNTime(0));
  EXPECT_TRUE(PvpTracking::isFailNTime(0));
  EXPECT_FALSE(PvpTracking::isFailNTime(1));

  Finish(PvpEndGameResult::WIN_NORMAL);
  Finish(PvpEndGameResult::WIN_HP);
  EXPECT_TRUE(PvpTracking::isWinNTime(2));
  EXPECT_FALSE(PvpTracking::isWinNTime(3)) << "two matches make no run of three";

  Finish(PvpEndGameResult::EXIT);
  EXPECT_FALSE(PvpTracking::isWinNTime(1));
  Finish(PvpEndGameResult::DISCONNECT);
  Finish(PvpEndGameResult::FAIL_LUCKYCARD);
  EXPECT_TRUE(PvpTracking::isFailNTime(3));
  // The fourth match back is the WIN_HP.
  EXPECT_FALSE(PvpTracking::isFailNTime(4));
  EXPECT_EQ(PvpTracking::getCurrentTrackInfo().result, PvpEndGameResult::WIN_NORMAL) << "a fresh match";

  Restart();
  EXPECT_TRUE(PvpTracking::tracks().empty()) << "nothing is saved";
}

}  // namespace
}  // namespace pyre
