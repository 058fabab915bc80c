/*
 * Names each world-score record's members once, so the same Visit serves the JSON writer and the
 * reader: the strings are the wire names, and the order of the calls is the order written. Nested
 * rows go through ListField and OptionalField, which hand the inner records to the same visitor.
 */
#include "net/messages/WorldScore.h"

namespace net {

void DataRankingWorldScore::Visit(FieldVisitor& fields) {
  fields.Field("ZentorId", ZentorId);
  fields.Field("Rank", Rank);
  fields.Field("AvatarUrl", AvatarUrl);
  fields.Field("DisplayName", DisplayName);
  fields.Field("Score", Score);
  fields.Field("Country", Country);
}

void Reward::Visit(FieldVisitor& fields) {
  fields.Field("StartRank", StartRank);
  fields.Field("EndRank", EndRank);
  fields.Field("DisplayRank", DisplayRank);
  fields.Field("RewardId", RewardId);
  fields.Field("Amount", Amount);
}

void DataLevelWS::Visit(FieldVisitor& fields) {
  fields.Field("Level", Level);
  fields.Field("Bonus", Bonus);
}

void LastSeasonRewards::Visit(FieldVisitor& fields) {
  fields.Field("lastRank", lastRank);
  fields.Field("RewardId", RewardId);
  fields.Field("Amount", Amount);
}

void InfoYourDataWS::Visit(FieldVisitor& fields) {
  fields.Field("ZentorId", ZentorId);
  fields.Field("Rank", Rank);
  fields.Field("Score", Score);
  fields.Field("DisplayName", DisplayName);
  fields.Field("Country", Country);
  fields.Field("AvatarUrl", AvatarUrl);
}

void InfoRankingIngameWS::Visit(FieldVisitor& fields) {
  fields.Field("Name", Name);
  ListField(fields, "Data", Data);
  // When YourData is empty the visitor gets a default record with present false. After the call,
  // present alone decides whether the optional is filled or emptied, so a null read clears an
  // older value.
  OptionalField(fields, "YourData", YourData);
  fields.Field("Version", Version);
}

void DataProfileWS::Visit(FieldVisitor& fields) {
  fields.Field("Id", Id);
  fields.Field("Level", Level);
  fields.Field("Star", Star);
  fields.Field("Team", Team);
  fields.Field("Turn", Turn);
}

void InfoProfileWS::Visit(FieldVisitor& fields) {
  ListField(fields, "Dragons", Dragons);
  ListField(fields, "Pets", Pets);
  ListField(fields, "RuneStone", RuneStone);
}

}  // namespace net
