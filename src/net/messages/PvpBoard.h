#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/WorldScore.h"

/// The PvP board's reply, which differs from the world score's in its rewards: each tier, and last season's reward,
/// carries a list of gifts.
namespace net {

struct GiftPvp final : Record {
  std::int32_t RewardId = 0;  // the gift's type
  std::int32_t Amount = 0;
  void Visit(FieldVisitor& fields) override;
};

/// One tier of a PvP season's rewards: the ranks it covers, as numbers and as the text shown.
struct RewardPvp final : Record {
  std::int32_t StartRank = 0;
  std::int32_t EndRank = 0;
  std::string DisplayRank;
  std::vector<GiftPvp> Gifts;
  void Visit(FieldVisitor& fields) override;
};

struct LastSeasonRewardsPvp final : Record {
  std::int32_t lastRank = 0;
  std::vector<GiftPvp> Gifts;
  void Visit(FieldVisitor& fields) override;
};

/// The body of the TOP_LEADERBOARD_REQUEST reply for the board "PVP".
struct InfoRankingPvp1vs1 final : SeasonBoardReply<RewardPvp, LastSeasonRewardsPvp> {};

}  // namespace net
