#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// A band of the rating ladder as the store keeps it ("CurrentRankEloPvp"), lowest first.
enum class RankElo {
  Class_K,
  Class_J,
  Class_I,
  Class_H,
  Class_G,
  Class_F,
  Class_E,
  Class_D,
  Class_C,
  Class_B,
  Class_A,
  Expert,
  National_Master,
  Senior_Master
};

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
  static constexpr int kBandCount = static_cast<int>(RankElo::Senior_Master) + 1;

  void Bind(Fields& fields);

  std::vector<InfoRankPvp> listConfigRanksPvp;
  /// What each band would pay at the end of a season; the backend pays it, so the game only lists it.
  std::vector<InfoRankPvp> listRewardsEndSeasion;
  /// A bot's chance in percent to score a pickup or small enemy, then an enemy of each bigger class.
  std::array<int, 5> ListPercentReceiveScoreBot{};
  std::vector<std::string> listUrlAvatarsRdBot;  ///< May be empty.
};

}  // namespace pyre
