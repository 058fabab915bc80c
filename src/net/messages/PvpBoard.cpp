#include "net/messages/PvpBoard.h"

namespace net {

void GiftPvp::Visit(FieldVisitor& fields) {
  fields.Field("RewardId", RewardId);
  fields.Field("Amount", Amount);
}

void RewardPvp::Visit(FieldVisitor& fields) {
  fields.Field("StartRank", StartRank);
  fields.Field("EndRank", EndRank);
  fields.Field("DisplayRank", DisplayRank);
  ListField(fields, "Gifts", Gifts);
}

void LastSeasonRewardsPvp::Visit(FieldVisitor& fields) {
  fields.Field("lastRank", lastRank);
  ListField(fields, "Gifts", Gifts);
}

void InfoRankingPvp1vs1::Visit(FieldVisitor& fields) {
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

}  // namespace net
