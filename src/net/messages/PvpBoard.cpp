/*
 * Names the JSON members of the PvP reward records; a tier and last season's reward each hold
 * their gifts as a list of nested records.
 */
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

}  // namespace net
