#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/Record.h"

/// The bodies of the world-score board's replies and of another player's profile, which the backend writes and the
/// game reads.
namespace net {

/// One row of a board, or the player's own.
struct DataRankingWorldScore final : Record {
  std::string ZentorId;
  std::int32_t Rank = 0;  // from 1; 0 or less is unranked
  std::string AvatarUrl;
  std::string DisplayName;
  std::int32_t Score = 0;
  std::string Country;
  void Visit(FieldVisitor& fields) override;
};

/// One tier of a season's rewards.
struct Reward final : Record {
  std::int32_t StartRank = 0;
  std::int32_t EndRank = 0;
  std::string DisplayRank;
  std::int32_t RewardId = 0;  // the gift's type
  std::int32_t Amount = 0;
  void Visit(FieldVisitor& fields) override;
};

/// A round of a season: the campaign level played, and the step by which its enemies are stronger.
struct DataLevelWS final : Record {
  std::int32_t Level = 0;
  std::int32_t Bonus = 0;
  void Visit(FieldVisitor& fields) override;
};

/// The player's reward of the season before, while it is still to be given.
struct LastSeasonRewards final : Record {
  std::int32_t lastRank = 0;
  std::int32_t RewardId = 0;
  std::int32_t Amount = 0;
  void Visit(FieldVisitor& fields) override;
};

/// The body of a TOP_LEADERBOARD_REQUEST reply. Boards differ only in the shape of their rewards: a season's tier is a
/// `Tier`, and last season's reward a `LastReward`.
template <class Tier, class LastReward>
struct SeasonBoardReply : Record {
  std::string Name;
  std::vector<DataRankingWorldScore> Data;
  std::int32_t Version = 0;  // the season's number
  std::string nextReset;
  std::int64_t TimeRemain = 0;  // seconds until the season ends
  std::vector<Tier> Rewards;
  std::optional<DataRankingWorldScore> YourData;
  std::vector<DataLevelWS> Level;
  std::optional<LastReward> LastSeasonRewards;  // while it is still to be given
  bool Maintain = false;
  std::int64_t MaintainTime = 0;  // seconds until the next season starts
  std::int64_t LastRank = 0;      // the player's rank in the season before

  void Visit(FieldVisitor& fields) override {
    fields.Field("Name", Name);
    ListField(fields, "Data", Data);
    fields.Field("Version", Version);
    fields.Field("nextReset", nextReset);
    fields.Field("TimeRemain", TimeRemain);
    ListField(fields, "Rewards", Rewards);
    OptionalField(fields, "YourData", YourData);
    ListField(fields, "Level", Level);
    OptionalField(fields, "LastSeasonRewards", LastSeasonRewards);
    fields.Field("Maintain", Maintain);
    fields.Field("MaintainTime", MaintainTime);
    fields.Field("LastRank", LastRank);
  }
};

/// The world-score board's reply.
struct InfoRankingWS final : SeasonBoardReply<Reward, LastSeasonRewards> {};

/// The player's own row of the board around them.
struct InfoYourDataWS final : Record {
  std::string ZentorId;
  std::int32_t Rank = 0;
  std::int32_t Score = 0;
  std::string DisplayName;
  std::string Country;
  std::string AvatarUrl;
  void Visit(FieldVisitor& fields) override;
};

/// The body of the LEADERBOARD_AROUNDME_REQUEST reply that a world-score run asks for.
struct InfoRankingIngameWS final : Record {
  std::string Name;
  std::vector<DataRankingWorldScore> Data;
  std::optional<InfoYourDataWS> YourData;
  std::int32_t Version = 0;
  void Visit(FieldVisitor& fields) override;
};

/// One unit of another player's collection.
struct DataProfileWS final : Record {
  std::int32_t Id = 0;     // the kind, by the list it is in
  std::int32_t Level = 0;  // not shown
  std::int32_t Star = 0;   // 0 is the kind's first rank
  std::int32_t Team = -1;  // the team of the world-score slot that holds it, or -1
  std::int32_t Turn = 0;   // the turn of that slot
  void Visit(FieldVisitor& fields) override;
};

/// The body of the GET_OTHER_DATA_WS reply: another player's dragons, pets and rune stones.
struct InfoProfileWS final : Record {
  std::vector<DataProfileWS> Dragons;
  std::vector<DataProfileWS> Pets;
  std::vector<DataProfileWS> RuneStone;
  void Visit(FieldVisitor& fields) override;
};

}  // namespace net
