/*
 * Ties the members of the catalogue's messages and records to their wire names by handing name and
 * member as a pair to a FieldVisitor in a fixed order. Records do this in the public Visit,
 * messages in the protected Fields, which code outside the class cannot call directly. Enums,
 * lists and maps of records, and a map that may be absent go through EnumField, ListField,
 * MapField and OptionalMapField; other members go to the visitor's own Field. A member without a
 * line here stays unseen by the visitor, and no compile error tells of it. Below these tables
 * stand the readers of a cloud value and the list of request names.
 */
#include "net/messages/Catalogue.h"

#include <cstdint>
#include <stdexcept>

namespace net {

// The key travels inside the record beside its value, so a map of these records can be keyed by
// something other than the saved value's name, as UpdatePrivateDataV1Request does.
void DataField::Visit(FieldVisitor& fields) {
  fields.Field("Key", Key);
  fields.Field("Val", Val);
}

void ProfileModel::Visit(FieldVisitor& fields) {
  fields.Field("CountryCode", CountryCode);
  fields.Field("ZentorId", ZentorId);
  fields.Field("FacebookId", FacebookId);
  fields.Field("GoogleId", GoogleId);
  fields.Field("GameCenterId", GameCenterId);
  fields.Field("DataVersion", DataVersion);
  fields.Field("DisplayName", DisplayName);
  fields.Field("AvatarUrl", AvatarUrl);
  fields.Field("LTVInApp", LTVInApp);
  fields.Field("NewlyCreated", NewlyCreated);
  fields.Field("UploadAll", UploadAll);
  // The enum needs EnumField, which takes the visitor as its first argument. The maps and lists
  // below go straight to Field because they hold plain text or raw JSON, not records of this
  // catalogue.
  EnumField(fields, "UserRole", UserRole);
  fields.Field("Data", Data);
  fields.Field("AllKey", AllKey);
  fields.Field("ProtectedKey", ProtectedKey);
  fields.Field("Settings", Settings);
}

void LinkResponse::Fields(FieldVisitor& fields) {
  fields.Field("ZentorId", ZentorId);
  EnumField(fields, "LinkType", LinkType);
  fields.Field("DisplayName", DisplayName);
  fields.Field("AvatarUrl", AvatarUrl);
  fields.Field("FacebookId", FacebookId);
  fields.Field("GoogleId", GoogleId);
  fields.Field("GameCenterId", GameCenterId);
  // The map sits in an optional, so it goes through OptionalMapField, while DataChangedResponse
  // hands its bare map to Field. Turning this line into a plain map would lose the difference
  // between no map and an empty one.
  OptionalMapField(fields, "Data", Data);
  fields.Field("AllKey", AllKey);
  fields.Field("UploadAll", UploadAll);
  fields.Field("DataVersion", DataVersion);
  fields.Field("ProtectedKey", ProtectedKey);
}

// Two pairs pass side by side: Data with AllKey, and DataProtected with ProtectedKey. Both maps
// have one type and both lists another, so swapping two names here would mix the plain and the
// protected values and still compile.
void DataChangedResponse::Fields(FieldVisitor& fields) {
  fields.Field("DataVersion", DataVersion);
  fields.Field("Message", Message);
  fields.Field("Data", Data);
  fields.Field("AllKey", AllKey);
  fields.Field("DataProtected", DataProtected);
  fields.Field("ProtectedKey", ProtectedKey);
}

void RemoteConfigResponse::Fields(FieldVisitor& fields) { fields.Field("Data", Data); }

void OnUserLogin::Fields(FieldVisitor& fields) { fields.Field("FirstLoginToDay", FirstLoginToDay); }

// The key starts with a small letter, as nextReset and id do. JSON member names are
// case-sensitive, so it cannot be brought into line with its neighbours at one end alone.
void GetServerTimeResponse::Fields(FieldVisitor& fields) { fields.Field("timeServer", timeServer); }

void CloudDataResponse::Fields(FieldVisitor& fields) { fields.Field("Data", Data); }

void AllKeyResponse::Fields(FieldVisitor& fields) {
  fields.Field("AllKey", AllKey);
  fields.Field("ProtectedKey", ProtectedKey);
}

void LeaderBoardMyScoreResponse::Fields(FieldVisitor& fields) {
  fields.Field("Score", Score);
  fields.Field("Version", Version);
  fields.Field("nextReset", nextReset);
}

void LeaderBoardMyRankResponse::Fields(FieldVisitor& fields) {
  fields.Field("ZentorId", ZentorId);
  fields.Field("AvatarUrl", AvatarUrl);
  fields.Field("Score", Score);
  fields.Field("Rank", Rank);
  fields.Field("Version", Version);
  fields.Field("nextReset", nextReset);
}

void LeaderboardEntry::Visit(FieldVisitor& fields) {
  fields.Field("ZentorId", ZentorId);
  fields.Field("Rank", Rank);
  fields.Field("Score", Score);
  fields.Field("DisplayName", DisplayName);
  fields.Field("Country", Country);
  fields.Field("AvatarUrl", AvatarUrl);
  // A map from gift type to a whole number, while the Rewards of LeaderBoardResponse are raw JSON:
  // the two share a wire name but not a shape.
  fields.Field("Rewards", Rewards);
}

void NotiGift::Visit(FieldVisitor& fields) {
  fields.Field("type", type);
  fields.Field("amount", amount);
}

void LeaderBoardResult::Visit(FieldVisitor& fields) {
  fields.Field("Score", Score);
  fields.Field("Version", Version);
}

// The first seven names are those that MobileLoginRequest opens with, in the same order. PushToken
// is the one the login lacks; UpdateDeviceToken carries it by itself.
void DeviceInfo::Visit(FieldVisitor& fields) {
  fields.Field("DeviceId", DeviceId);
  fields.Field("AppVersion", AppVersion);
  fields.Field("OS", OS);
  fields.Field("DeviceModel", DeviceModel);
  fields.Field("Platform", Platform);
  fields.Field("AppsflyerId", AppsflyerId);
  fields.Field("AdvertisingId", AdvertisingId);
  fields.Field("PushToken", PushToken);
}

void LeaderBoardResponse::Fields(FieldVisitor& fields) {
  fields.Field("Rewards", Rewards);
  // The rows are records, so they take ListField. Their columns are set in
  // LeaderboardEntry::Visit, which LeaderBoardAroundMeResponse shares, so a column changed there
  // changes for both replies.
  ListField(fields, "Data", Data);
  fields.Field("Version", Version);
  fields.Field("nextReset", nextReset);
}

void LeaderBoardAroundMeResponse::Fields(FieldVisitor& fields) {
  ListField(fields, "Data", Data);
  fields.Field("Version", Version);
  fields.Field("nextReset", nextReset);
}

void MobileLoginRequest::Fields(FieldVisitor& fields) {
  fields.Field("DeviceId", DeviceId);
  fields.Field("AppVersion", AppVersion);
  fields.Field("OS", OS);
  fields.Field("DeviceModel", DeviceModel);
  fields.Field("Platform", Platform);
  fields.Field("AppsflyerId", AppsflyerId);
  fields.Field("AdvertisingId", AdvertisingId);
  fields.Field("FirstOpen", FirstOpen);
  // The optional is handed over whole, so the visitor can see whether a token is set.
  // FBLinkRequest uses the same wire name for a plain string.
  fields.Field("AccessToken", AccessToken);
  fields.Field("PackageName", PackageName);
  fields.Field("DataVersion", DataVersion);
}

void FBLinkRequest::Fields(FieldVisitor& fields) {
  fields.Field("AccessToken", AccessToken);
  fields.Field("DeviceId", DeviceId);
  fields.Field("OS", OS);
  fields.Field("DeviceModel", DeviceModel);
  fields.Field("Platform", Platform);
  fields.Field("DataVersion", DataVersion);
}

void GoogleLoginRequest::Fields(FieldVisitor& fields) {
  fields.Field("GoogleId", GoogleId);
  fields.Field("DisplayName", DisplayName);
  fields.Field("AvatarUrl", AvatarUrl);
  fields.Field("DataVersion", DataVersion);
}

void GameCenterLoginRequest::Fields(FieldVisitor& fields) {
  fields.Field("GameCenterId", GameCenterId);
  fields.Field("DisplayName", DisplayName);
  fields.Field("DataVersion", DataVersion);
}

void DeviceDataRequest::Fields(FieldVisitor& fields) {
  fields.Field("DataVersion", DataVersion);
  // This map holds DataField records rather than raw JSON, which is why it needs MapField and the
  // Data of EventStreamRequest does not.
  MapField(fields, "Data", Data);
}

void UpdatePrivateDataV1Request::Fields(FieldVisitor& fields) { MapField(fields, "Data", Data); }

void EventStreamRequest::Fields(FieldVisitor& fields) {
  fields.Field("Event_ID", Event_ID);
  fields.Field("Event_Name", Event_Name);
  fields.Field("Data", Data);
}

void LogDongbo::Fields(FieldVisitor& fields) {
  fields.Field("Reason", Reason);
  fields.Field("Action", Action);
  fields.Field("Note", Note);
}

void UpdateDeviceToken::Fields(FieldVisitor& fields) { fields.Field("PushToken", PushToken); }

void ClouDataRequest::Fields(FieldVisitor& fields) {
  fields.Field("Key", Key);
  fields.Field("Default", Default);
}

void UpdateScoreRequest::Fields(FieldVisitor& fields) {
  fields.Field("Key", Key);
  // A whole number here, but any JSON value under the same key in UpdateCloudDataRequest.
  fields.Field("Value", Value);
}

void UpdateCloudDataRequest::Fields(FieldVisitor& fields) {
  fields.Field("Key", Key);
  fields.Field("Value", Value);
  EnumField(fields, "UpdateType", UpdateType);
}

void LeaderBoardRequest::Fields(FieldVisitor& fields) {
  fields.Field("LeaderBoardName", LeaderBoardName);
  fields.Field("StartPosition", StartPosition);
  fields.Field("Country", Country);
  fields.Field("LastVersion", LastVersion);
  fields.Field("LastVersionClaim", LastVersionClaim);
}

void LeaderBoardAroundMeRequest::Fields(FieldVisitor& fields) { fields.Field("LeaderBoardName", LeaderBoardName); }

void LeaderBoardMyScoreRequest::Fields(FieldVisitor& fields) { fields.Field("LeaderBoardName", LeaderBoardName); }

void LeaderBoardMyRankRequest::Fields(FieldVisitor& fields) {
  fields.Field("LeaderBoardName", LeaderBoardName);
  fields.Field("Version", Version);
}

void LeaderBoardMyCurrentRankRequest::Fields(FieldVisitor& fields) { fields.Field("LeaderBoardName", LeaderBoardName); }

void UpdateLeaderBoardRequest::Fields(FieldVisitor& fields) {
  fields.Field("LeaderBoardName", LeaderBoardName);
  fields.Field("Score", Score);
  // The same enum as in UpdateCloudDataRequest, where its wire name is "UpdateType"; the two names
  // are not interchangeable.
  EnumField(fields, "Aggregate", Aggregate);
}

void GetOtherPlayerInfoDataRequest::Fields(FieldVisitor& fields) { fields.Field("id", id); }

void GetOtherPlayerPvpInfoDataRequest::Fields(FieldVisitor& fields) { fields.Field("id", id); }

void CreateRoomPVPRequest::Fields(FieldVisitor& fields) {
  fields.Field("RoomId", RoomId);
  fields.Field("Player1", Player1);
  fields.Field("Player2", Player2);
  fields.Field("Player1_Country", Player1_Country);
  fields.Field("Player2_Country", Player2_Country);
  fields.Field("Player1_ELO", Player1_ELO);
  fields.Field("Player2_ELO", Player2_ELO);
  fields.Field("RematchCount", RematchCount);
}

void EndGameRequest::Fields(FieldVisitor& fields) {
  fields.Field("RoomId", RoomId);
  fields.Field("WinnerId", WinnerId);
  fields.Field("RematchCount", RematchCount);
}

void SetNameRequest::Fields(FieldVisitor& fields) { fields.Field("DisplayName", DisplayName); }

void UpdateUserProfileRequest::Fields(FieldVisitor& fields) { fields.Field("DisplayName", DisplayName); }

void UpdatePublicDataRequest::Fields(FieldVisitor& fields) { fields.Field("Data", Data); }

void ConversionRequest::Fields(FieldVisitor& fields) {
  fields.Field("Af_status", Af_status);
  fields.Field("Media_source", Media_source);
  fields.Field("Campaign", Campaign);
  fields.Field("Cost_cents_USD", Cost_cents_USD);
}

void ReviewsBoxRequest::Fields(FieldVisitor& fields) { fields.Field("content", content); }

void AddKeyRequest::Fields(FieldVisitor& fields) {
  fields.Field("Key", Key);
  fields.Field("Encrypt", Encrypt);
}

void PvpUserReportRequest::Fields(FieldVisitor& fields) {
  fields.Field("Comment", Comment);
  fields.Field("ReporteeId", ReporteeId);
}

void BeatScoreRequest::Fields(FieldVisitor& fields) {
  fields.Field("LevelName", LevelName);
  fields.Field("MyAvatar", MyAvatar);
  fields.Field("MyScore", MyScore);
  fields.Field("MyRank", MyRank);
  fields.Field("FriendZentorId", FriendZentorId);
  fields.Field("FriendAvatar", FriendAvatar);
  fields.Field("FriendScore", FriendScore);
  fields.Field("FriendRank", FriendRank);
  // A list of plain strings, so Field takes it without ListField.
  fields.Field("FriendIds", FriendIds);
}

void AchivementRequest::Fields(FieldVisitor& fields) { fields.Field("EventName", EventName); }

void SettingsRequest::Fields(FieldVisitor& fields) { fields.Field("settings", settings); }

// IntValue, FloatValue and BoolValue all start from this text, so a change to the text form
// changes what each of them accepts.
std::string CloudDataResponse::Value() const { return TextForm(Data); }

// The number 42 and the text "42" both read as 42, since both have the same text form. An empty
// text or "True" has no digits, and std::stol itself throws std::invalid_argument for it.
std::int32_t CloudDataResponse::IntValue() const {
  const std::string text = Value();
  std::size_t used = 0;
  const long number = std::stol(text, &used);
  // std::stol stops at the first character that does not belong to the number and leaves the count
  // of characters read in `used`. For "1.5" it returns 1 with `used` 1 against a size of 3, so the
  // comparison turns down fractions and trailing text instead of dropping them. The range test
  // matters where long has 64 bits: 3000000000 fits there, but lies above INT32_MAX (2147483647)
  // and would not survive the cast.
  if (used != text.size() || number < INT32_MIN || number > INT32_MAX)
    throw std::invalid_argument("not an int: " + text);
  return static_cast<std::int32_t>(number);
}

float CloudDataResponse::FloatValue() const {
  const std::string text = Value();
  std::size_t used = 0;
  const float number = std::stof(text, &used);
  // The same whole-text rule as in IntValue: "1.5x" yields 1.5 with `used` 3 against a size of 4,
  // and is turned down. A whole number such as "2" passes.
  if (used != text.size()) throw std::invalid_argument("not a number: " + text);
  return number;
}

// The vector is built on the first call and lives until the program ends, so the reference stays
// valid for callers that keep it. The language runs this initialisation once even when several
// threads arrive together. The views point at string literals, so they do not dangle either.
const std::vector<std::string_view>& AllRequestNames() {
  // Nothing ties this list to the request types: a new request compiles without an entry here, and
  // a caller that looks names up would then take it for unknown. The kPush names and the kName of
  // the leaderboard replies are left out, as they do not name requests.
  static const std::vector<std::string_view> kNames{
      MobileLoginRequest::kName,
      FBLinkRequest::kName,
      GoogleLoginRequest::kName,
      GameCenterLoginRequest::kName,
      DeviceDataRequest::kName,
      UpdatePrivateDataV1Request::kName,
      EventStreamRequest::kName,
      RemoteConfigRequest::kName,
      LogDongbo::kName,
      GetServerTimeRequest::kName,
      UpdateDeviceToken::kName,
      ClouDataRequest::kName,
      UpdateScoreRequest::kName,
      UpdateCloudDataRequest::kName,
      LeaderBoardRequest::kName,
      LeaderBoardAroundMeRequest::kName,
      LeaderBoardMyScoreRequest::kName,
      LeaderBoardMyRankRequest::kName,
      LeaderBoardMyCurrentRankRequest::kName,
      UpdateLeaderBoardRequest::kName,
      GetOtherPlayerInfoDataRequest::kName,
      GetOtherPlayerPvpInfoDataRequest::kName,
      CreateRoomPVPRequest::kName,
      EndGameRequest::kName,
      SetNameRequest::kName,
      UpdateUserProfileRequest::kName,
      UpdatePublicDataRequest::kName,
      ConversionRequest::kName,
      ReviewsBoxRequest::kName,
      AddKeyRequest::kName,
      AllKeyRequest::kName,
      PvpUserReportRequest::kName,
      BeatScoreRequest::kName,
      AchivementRequest::kName,
      SettingsRequest::kName,
  };
  return kNames;
}

}  // namespace net
