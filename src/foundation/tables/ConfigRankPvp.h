#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// One band of the PvP ladder.
struct InfoRankPvp {
  void Bind(Fields& fields);

  std::string NameElo;
  std::string Trophies;            ///< The art of its trophy.
  std::array<int, 2> RangRanks{};  ///< Its lowest and its highest rating.
  GiftList listRewardsRank;        ///< Paid once, on reaching it.
};

/// The PvP ladder, and how well bots play.
struct ConfigRankPvp {
  static constexpr int kBandCount = 14;

  void Bind(Fields& fields);

  std::vector<InfoRankPvp> listConfigRanksPvp;
  /// What each band would pay at the end of a season; the backend pays it, so the game only lists it.
  std::vector<InfoRankPvp> listRewardsEndSeasion;
  /// A bot's chance in percent to score a pickup or small enemy, then an enemy of each bigger class.
  std::array<int, 5> ListPercentReceiveScoreBot{};
  std::vector<std::string> listUrlAvatarsRdBot;  ///< May be empty.
};

}  // namespace pyre
