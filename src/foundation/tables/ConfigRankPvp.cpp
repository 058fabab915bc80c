/*
 * Reads the bands of the PvP ladder, with exactly one row for each RankElo in both the ladder and
 * the season rewards.
 */
#include "foundation/tables/ConfigRankPvp.h"

#include "foundation/tables/TableRules.h"

namespace pyre {

void InfoRankPvp::Bind(Fields& fields) {
  fields.Required("NameElo", NameElo);
  fields.Optional("Trophies", Trophies);
  fields.Required("RangRanks", RangRanks);
  listRewardsRank = ReadGifts(fields.Get<Data>("listRewardsRank"), GiftRoad::Plain);
}

void ConfigRankPvp::Bind(Fields& fields) {
  RequireExactly(fields, "listConfigRanksPvp", listConfigRanksPvp, kBandCount);
  // Rising ratings keep the rows lowest first, so a row's place agrees with its RankElo.
  ExpectRising(fields, "listConfigRanksPvp", listConfigRanksPvp, &InfoRankPvp::RangRanks);
  RequireExactly(fields, "listRewardsEndSeasion", listRewardsEndSeasion, kBandCount);
  fields.Required("ListPercentReceiveScoreBot", ListPercentReceiveScoreBot);
  fields.Optional("listUrlAvatarsRdBot", listUrlAvatarsRdBot);
}

}  // namespace pyre
