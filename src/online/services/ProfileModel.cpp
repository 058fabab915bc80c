/*
 * Builds the account record from the JSON of a login reply, reading each member under its own
 * name.
 */
#include "online/services/ProfileModel.h"

namespace pyre {

ProfileModel ProfileModel::FromJson(const Json& body) {
  // Stands in for a key list that AsStrings cannot give, so both lists are then empty.
  const std::vector<std::string> noKeys;
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new one has to go in its matching place.
  return {.CountryCode = body["CountryCode"].AsString(),
          .ZentorId = body["ZentorId"].AsString(),
          .FacebookId = body["FacebookId"].AsString(),
          .GoogleId = body["GoogleId"].AsString(),
          .GameCenterId = body["GameCenterId"].AsString(),
          .DataVersion = body["DataVersion"].AsInt(),
          .DisplayName = body["DisplayName"].AsString(),
          .AvatarUrl = body["AvatarUrl"].AsString(),
          .LTVInApp = body["LTVInApp"].AsFloat(),
          .NewlyCreated = body["NewlyCreated"].AsBool(),
          .UploadAll = body["UploadAll"].AsBool(),
          .UserRole = static_cast<pyre::UserRole>(body["UserRole"].AsInt()),
          .Data = body["Data"],
          .AllKey = body["AllKey"].AsStrings().value_or(noKeys),
          .ProtectedKey = body["ProtectedKey"].AsStrings().value_or(noKeys),
          .Settings = body["Settings"]};
}

}  // namespace pyre
