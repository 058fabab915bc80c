/*
 * Declares the typed messages exchanged with the backend and the records nested in them. A request
 * gives its wire name to MessageRequest when it is built; the sender then fills the public
 * members, and Fields presents them to a visitor. Replies derive from MessageResponse and pass
 * through the same kind of Fields, while records derive from Record and are walked by Visit. The
 * members are bare data without setters or range checks, so whoever fills them answers for the
 * values. Numbers, flags and enums have a starting value, so a fresh object holds none that is
 * indeterminate.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/Envelope.h"

// Every message that the game and the backend exchange. A request names itself on the wire with `kName`; its members
// are written in the order of `Fields`.

namespace net {

// The numbers are written out, so a role added in between does not move the others. An enum with a
// fixed underlying type can hold any int32, so code that switches over a role must cope with a
// number that has no name here, such as 3.
enum class UserRole : std::int32_t { Player = 0, Tester = 1, Manager = 2, Admin = 99 };
// FirstLink is 0 and also the starting value in LinkResponse, so finding it there does not prove
// that the reply named it.
enum class LinkFBType : std::int32_t { FirstLink = 0, LinkNewDevice = 1, ReLogin = 2 };
// No enumerator stands for 0, so a zeroed value would be neither of the two. The members of this
// type therefore state their starting value, ADDED.
enum class AggregateType : std::int32_t { ADDED = 1, OVERRIDE = 2 };

/// One saved value: its key and its value in its own JSON type.
struct DataField final : Record {
  // Written out because the constructor below would otherwise suppress it. A std::map needs it to
  // create an entry through operator[].
  DataField() = default;
  DataField(std::string key, AnyJson value) : Key(std::move(key)), Val(std::move(value)) {}
  std::string Key;
  AnyJson Val;
  void Visit(FieldVisitor& fields) override;
};

/// The player's account, as the login gives it.
struct ProfileModel final : Record {
  std::string CountryCode;
  std::string ZentorId;
  std::string FacebookId;
  std::string GoogleId;
  std::string GameCenterId;
  std::int32_t DataVersion = 0;
  std::string DisplayName;
  std::string AvatarUrl;
  float LTVInApp = 0;
  bool NewlyCreated = false;
  bool UploadAll = false;
  // The type is written net::UserRole because the member bears the same name and hides the enum
  // inside the struct; a plain UserRole would mean the member.
  net::UserRole UserRole = net::UserRole::Player;
  /// The server's copy of the saved values, and the keys of the plain and of the protected store ("INT|COIN").
  std::map<std::string, AnyJson> Data;
  std::vector<std::string> AllKey;
  std::vector<std::string> ProtectedKey;
  std::map<std::string, AnyJson> Settings;
  void Visit(FieldVisitor& fields) override;
};

// Repeats much of ProfileModel member by member instead of nesting it, so a wire name changed in
// one has to be changed in the other. LinkType is the one member that ProfileModel does not have.
struct LinkResponse final : MessageResponse {
  std::string ZentorId;
  LinkFBType LinkType = LinkFBType::FirstLink;
  std::string DisplayName;
  std::string AvatarUrl;
  std::string FacebookId;
  std::string GoogleId;
  std::string GameCenterId;
  /// Absent and empty differ: a reply with a `Data` member, even an empty one, replaces the local data.
  std::optional<std::map<std::string, AnyJson>> Data;
  std::vector<std::string> AllKey;
  bool UploadAll = false;
  std::int32_t DataVersion = 0;
  std::vector<std::string> ProtectedKey;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Protected values have a map of their own here, which ProfileModel and LinkResponse lack. Neither
// map is optional, so unlike in LinkResponse the struct cannot tell an absent map from an empty
// one.
struct DataChangedResponse final : MessageResponse {
  // A reply with a kPush can be recognised by that name. Replies such as LinkResponse declare
  // none, so the type to read them as has to be known from elsewhere, for example from the request
  // that was sent.
  static constexpr std::string_view kPush = "DATA_CHANGED_RESPONSE";
  std::int32_t DataVersion = 0;
  std::string Message;
  std::map<std::string, AnyJson> Data;
  std::vector<std::string> AllKey;
  std::map<std::string, AnyJson> DataProtected;
  std::vector<std::string> ProtectedKey;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct RemoteConfigResponse final : MessageResponse {
  static constexpr std::string_view kPush = "REMOTECONFIG_RESPONSE";
  // The values are texts, not AnyJson as in the other Data maps of the replies, so a reader that
  // wants a number or a flag has to convert it.
  std::map<std::string, std::string> Data;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct OnUserLogin final : MessageResponse {
  static constexpr std::string_view kPush = "ON_USER_LOGIN";
  bool FirstLoginToDay = false;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct GetServerTimeResponse final : MessageResponse {
  std::string timeServer;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct CloudDataResponse final : MessageResponse {
  // Kept as raw JSON because the type of the value is not fixed; the caller picks the reader that
  // fits what was saved under the key.
  AnyJson Data;
  /// The text of `Data`: a text as it stands, true and false as "True" and "False", anything else as its JSON.
  std::string Value() const;
  /// Throw `std::invalid_argument` for a text that does not read as such a number.
  std::int32_t IntValue() const;
  float FloatValue() const;
  // The comparison is exact, so JSON true and the text "True" both count, while "true", "1" and an
  // empty text are false. Unlike the number readers, it does not report a text that fits neither
  // case.
  bool BoolValue() const { return Value() == "True"; }

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct AllKeyResponse final : MessageResponse {
  std::vector<std::string> AllKey;
  std::vector<std::string> ProtectedKey;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct LeaderBoardMyScoreResponse final : MessageResponse {
  std::int32_t Score = 0;
  std::int32_t Version = 0;
  std::string nextReset;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Holds its own Version and nextReset because it arrives alone. A LeaderboardEntry has neither and
// depends on the reply around it for both.
struct LeaderBoardMyRankResponse final : MessageResponse {
  std::string ZentorId;
  std::string AvatarUrl;
  std::int32_t Score = 0;
  std::int32_t Rank = 0;
  std::int32_t Version = 0;
  std::string nextReset;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct LeaderboardEntry final : Record {
  std::string ZentorId;
  std::int32_t Rank = 0;
  std::int32_t Score = 0;
  std::string DisplayName;
  std::string Country;
  std::string AvatarUrl;
  /// By gift type.
  std::map<std::string, std::int32_t> Rewards;
  void Visit(FieldVisitor& fields) override;
};

// The gift type is a number here, but a text key in the Rewards of LeaderboardEntry, so comparing
// the two needs a conversion.
struct NotiGift final : Record {
  std::int32_t type = 0;
  std::int32_t amount = 0;
  void Visit(FieldVisitor& fields) override;
};

struct LeaderBoardResult final : Record {
  std::int32_t Score = 0;
  std::int32_t Version = 0;
  void Visit(FieldVisitor& fields) override;
};

struct DeviceInfo final : Record {
  std::string DeviceId;
  std::int32_t AppVersion = 0;
  std::string OS;
  std::string DeviceModel;
  std::int32_t Platform = 0;
  std::string AppsflyerId;
  std::string AdvertisingId;
  std::string PushToken;
  void Visit(FieldVisitor& fields) override;
};

struct LeaderBoardResponse final : MessageResponse {
  static constexpr std::string_view kName = "LEADERBOARD_RESPONSE";
  /// A list of lists of `NotiGift`, one list a rank band, kept as it came.
  AnyJson Rewards;
  std::vector<LeaderboardEntry> Data;
  std::int32_t Version = 0;
  std::string nextReset;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Like LeaderBoardResponse but without rewards at the level of the reply; the rows still have
// their own.
struct LeaderBoardAroundMeResponse final : MessageResponse {
  static constexpr std::string_view kName = "LEADERBOARD_AROUNDME_RESPONSE";
  std::vector<LeaderboardEntry> Data;
  std::int32_t Version = 0;
  std::string nextReset;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Requests.

struct MobileLoginRequest final : MessageRequest {
  static constexpr std::string_view kName = "MOBILE_LOGIN_REQUEST";
  // kName is a static constant over a string literal, so it is ready before the base is
  // constructed and outlives the request. The other requests follow the same pattern, and the
  // default constructor is what lets a caller create one and then fill it.
  MobileLoginRequest() : MessageRequest(kName) {}
  std::string DeviceId;
  std::int32_t AppVersion = 0;
  std::string OS;
  std::string DeviceModel;
  std::int32_t Platform = 0;
  std::string AppsflyerId;
  std::string AdvertisingId;
  bool FirstOpen = false;
  /// The social login's token, when the player is logged in there.
  std::optional<std::string> AccessToken;
  std::string PackageName;
  std::int32_t DataVersion = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct FBLinkRequest final : MessageRequest {
  static constexpr std::string_view kName = "FB_LINK_REQUEST_V2";
  FBLinkRequest() : MessageRequest(kName) {}
  std::string AccessToken;
  std::string DeviceId;
  // Optional here but a plain string in MobileLoginRequest, so this request can tell an unset OS
  // from an empty one.
  std::optional<std::string> OS;
  std::string DeviceModel;
  std::int32_t Platform = 0;
  std::int32_t DataVersion = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct GoogleLoginRequest final : MessageRequest {
  static constexpr std::string_view kName = "GOOGLE_LOGIN_REQUEST";
  GoogleLoginRequest() : MessageRequest(kName) {}
  std::string GoogleId;
  std::string DisplayName;
  std::string AvatarUrl;
  std::int32_t DataVersion = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Matches GoogleLoginRequest with another id, except that it has no AvatarUrl.
struct GameCenterLoginRequest final : MessageRequest {
  static constexpr std::string_view kName = "GAMECENTER_LOGIN_REQUEST";
  GameCenterLoginRequest() : MessageRequest(kName) {}
  std::string GameCenterId;
  std::string DisplayName;
  std::int32_t DataVersion = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct DeviceDataRequest final : MessageRequest {
  static constexpr std::string_view kName = "DEVICE_UPLOAD_REQUEST";
  DeviceDataRequest() : MessageRequest(kName) {}
  std::int32_t DataVersion = 0;
  std::map<std::string, DataField> Data;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// The keys of the map are strings and sort as text, so "10" stands before "2". Walking the map
// therefore does not give the changes in the order of their numbers.
struct UpdatePrivateDataV1Request final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_PRIVATE_DATA_V1";
  UpdatePrivateDataV1Request() : MessageRequest(kName) {}
  /// Under their change numbers.
  std::map<std::string, DataField> Data;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// The values in Data are raw JSON, so one event can mix numbers, texts and flags.
struct EventStreamRequest final : MessageRequest {
  static constexpr std::string_view kName = "EVENT_STREAM_REQUEST";
  EventStreamRequest() : MessageRequest(kName) {}
  std::string Event_ID;
  std::string Event_Name;
  std::map<std::string, AnyJson> Data;

 protected:
  void Fields(FieldVisitor& fields) override;
};

/// Goes on "msgAsync"; the answer is the push "REMOTECONFIG_RESPONSE".
struct RemoteConfigRequest final : MessageRequest {
  static constexpr std::string_view kName = "GET_REMOTE_CONFIG";
  RemoteConfigRequest() : MessageRequest(kName) {}
};

/// A line of the log of the data's comings and goings.
struct LogDongbo final : MessageRequest {
  static constexpr std::string_view kName = "LOG_DONG_BO";
  LogDongbo() : MessageRequest(kName) {}
  std::string Reason;
  std::string Action;
  std::string Note;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Has no members to send, so it leaves Fields as the base defines it, like RemoteConfigRequest and
// AllKeyRequest. Once a member is added, an override is needed to carry it.
struct GetServerTimeRequest final : MessageRequest {
  static constexpr std::string_view kName = "GET_TIME";
  GetServerTimeRequest() : MessageRequest(kName) {}
};

struct UpdateDeviceToken final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_DEVICE_TOKEN";
  UpdateDeviceToken() : MessageRequest(kName) {}
  std::string PushToken;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct ClouDataRequest final : MessageRequest {
  static constexpr std::string_view kName = "GET_CLOUD_DATA_REQUEST";
  ClouDataRequest() : MessageRequest(kName) {}
  std::string Key;
  // Raw JSON, so the default can have whatever type the saved value has.
  AnyJson Default;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Has no AggregateType, unlike UpdateCloudDataRequest and UpdateLeaderBoardRequest, so the sender
// cannot state here whether the value adds or replaces.
struct UpdateScoreRequest final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_SCORE_REQUEST";
  UpdateScoreRequest() : MessageRequest(kName) {}
  std::string Key;
  std::int32_t Value = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct UpdateCloudDataRequest final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_CLOUD_DATA_REQUEST";
  UpdateCloudDataRequest() : MessageRequest(kName) {}
  // Takes the value in its own JSON type and makes the caller choose the aggregate. Key and value
  // come by value and are moved on into the members.
  UpdateCloudDataRequest(std::string key, AnyJson value, AggregateType type)
      : MessageRequest(kName), Key(std::move(key)), Value(std::move(value)), UpdateType(type) {}
  // Stores the value as a JSON string and overrides. Passing "5" saves the text "5", not the
  // number 5; to send a number, build the AnyJson and use the constructor above.
  UpdateCloudDataRequest(std::string key, std::string_view value)
      : UpdateCloudDataRequest(std::move(key), AnyJson::String(value), AggregateType::OVERRIDE) {}
  std::string Key;
  AnyJson Value;
  // A request made with the default constructor therefore says ADDED, while one made from a key
  // and a text says OVERRIDE. Set this member when filling a default-built request that should
  // replace the value.
  AggregateType UpdateType = AggregateType::ADDED;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct LeaderBoardRequest final : MessageRequest {
  static constexpr std::string_view kName = "TOP_LEADERBOARD_REQUEST";
  LeaderBoardRequest() : MessageRequest(kName) {}
  std::string LeaderBoardName;
  std::int32_t StartPosition = 0;
  // A yes or no, although LeaderboardEntry uses the same name for a text. A country's name or code
  // cannot be passed here.
  bool Country = false;
  std::int32_t LastVersion = 0;
  std::int32_t LastVersionClaim = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct LeaderBoardAroundMeRequest final : MessageRequest {
  static constexpr std::string_view kName = "LEADERBOARD_AROUNDME_REQUEST";
  LeaderBoardAroundMeRequest() : MessageRequest(kName) {}
  std::string LeaderBoardName;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct LeaderBoardMyScoreRequest final : MessageRequest {
  static constexpr std::string_view kName = "MY_SCORE_REQUEST";
  LeaderBoardMyScoreRequest() : MessageRequest(kName) {}
  std::string LeaderBoardName;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct LeaderBoardMyRankRequest final : MessageRequest {
  static constexpr std::string_view kName = "MY_RANK_REQUEST";
  LeaderBoardMyRankRequest() : MessageRequest(kName) {}
  std::string LeaderBoardName;
  // Optional, so that leaving the version out differs from asking for version 0.
  std::optional<std::int32_t> Version;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Like LeaderBoardMyRankRequest but with no Version member, so the sender cannot name one.
struct LeaderBoardMyCurrentRankRequest final : MessageRequest {
  static constexpr std::string_view kName = "MY_CURRENT_RANK_REQUEST";
  LeaderBoardMyCurrentRankRequest() : MessageRequest(kName) {}
  std::string LeaderBoardName;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct UpdateLeaderBoardRequest final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_LEADERBOARD_REQUEST";
  UpdateLeaderBoardRequest() : MessageRequest(kName) {}
  std::string LeaderBoardName;
  std::int32_t Score = 0;
  AggregateType Aggregate = AggregateType::ADDED;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct GetOtherPlayerInfoDataRequest final : MessageRequest {
  static constexpr std::string_view kName = "GET_OTHER_DATA_WS";
  GetOtherPlayerInfoDataRequest() : MessageRequest(kName) {}
  std::string id;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// The body is the same as in GetOtherPlayerInfoDataRequest; the wire name alone tells the two
// requests apart, so picking the wrong type still compiles and sends a well-formed message.
struct GetOtherPlayerPvpInfoDataRequest final : MessageRequest {
  static constexpr std::string_view kName = "GET_OTHER_DATA_PVP";
  GetOtherPlayerPvpInfoDataRequest() : MessageRequest(kName) {}
  std::string id;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// The digit in a member's name binds it to its player: id, country and ELO with the same digit
// belong together, and nothing here checks that they do.
struct CreateRoomPVPRequest final : MessageRequest {
  static constexpr std::string_view kName = "CREATE_ROOM_PVP";
  CreateRoomPVPRequest() : MessageRequest(kName) {}
  std::string RoomId;
  std::string Player1;
  std::string Player2;
  std::string Player1_Country;
  std::string Player2_Country;
  std::int32_t Player1_ELO = 0;
  std::int32_t Player2_ELO = 0;
  std::int32_t RematchCount = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Repeats the RoomId and RematchCount of CreateRoomPVPRequest but not the players, so the result
// is tied to a game by those two values.
struct EndGameRequest final : MessageRequest {
  static constexpr std::string_view kName = "END_GAME_PVP";
  EndGameRequest() : MessageRequest(kName) {}
  std::string RoomId;
  std::string WinnerId;
  std::int32_t RematchCount = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct SetNameRequest final : MessageRequest {
  static constexpr std::string_view kName = "SET_NAME";
  SetNameRequest() : MessageRequest(kName) {}
  std::string DisplayName;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Has the same single member as SetNameRequest and differs from it in the wire name, so the two
// types are not interchangeable.
struct UpdateUserProfileRequest final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_DISPLAY_NAME";
  UpdateUserProfileRequest() : MessageRequest(kName) {}
  std::string DisplayName;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct UpdatePublicDataRequest final : MessageRequest {
  static constexpr std::string_view kName = "UPDATE_PUBLIC_DATA";
  UpdatePublicDataRequest() : MessageRequest(kName) {}
  std::map<std::string, AnyJson> Data;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct ConversionRequest final : MessageRequest {
  static constexpr std::string_view kName = "CONVERSION_REQUEST";
  ConversionRequest() : MessageRequest(kName) {}
  std::string Af_status;
  std::string Media_source;
  std::string Campaign;
  std::int32_t Cost_cents_USD = 0;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct ReviewsBoxRequest final : MessageRequest {
  static constexpr std::string_view kName = "REVIEWS_BOX";
  ReviewsBoxRequest() : MessageRequest(kName) {}
  std::string content;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct AddKeyRequest final : MessageRequest {
  static constexpr std::string_view kName = "ADD_KEY_REQUEST";
  AddKeyRequest() : MessageRequest(kName) {}
  std::string Key;
  bool Encrypt = false;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct AllKeyRequest final : MessageRequest {
  static constexpr std::string_view kName = "ALL_KEY_REQUEST";
  AllKeyRequest() : MessageRequest(kName) {}
};

struct PvpUserReportRequest final : MessageRequest {
  static constexpr std::string_view kName = "PVP_USER_REPORT_REQUEST";
  PvpUserReportRequest() : MessageRequest(kName) {}
  std::string Comment;
  std::string ReporteeId;

 protected:
  void Fields(FieldVisitor& fields) override;
};

// Two sets of members run in parallel, one under My and one under Friend. FriendZentorId has no
// counterpart, and FriendIds is a separate list.
struct BeatScoreRequest final : MessageRequest {
  static constexpr std::string_view kName = "BEAT_SCORE_REQUEST";
  BeatScoreRequest() : MessageRequest(kName) {}
  std::string LevelName;
  std::string MyAvatar;
  std::int32_t MyScore = 0;
  std::int32_t MyRank = 0;
  std::string FriendZentorId;
  std::string FriendAvatar;
  std::int32_t FriendScore = 0;
  std::int32_t FriendRank = 0;
  std::vector<std::string> FriendIds;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct AchivementRequest final : MessageRequest {
  static constexpr std::string_view kName = "ACHIEVEMENT_REQUEST";
  AchivementRequest() : MessageRequest(kName) {}
  std::string EventName;

 protected:
  void Fields(FieldVisitor& fields) override;
};

struct SettingsRequest final : MessageRequest {
  // This text must be the same at both ends, letter for letter, and need not match the type's
  // name. The type can be renamed freely, the text cannot; the same holds for AchivementRequest,
  // whose wire name is spelled differently from its type.
  static constexpr std::string_view kName = "SETINGS_REQUEST";
  SettingsRequest() : MessageRequest(kName) {}
  std::map<std::string, AnyJson> settings;

 protected:
  void Fields(FieldVisitor& fields) override;
};

/// The wire names of all requests, for a server that must tell a known message from an unknown one.
const std::vector<std::string_view>& AllRequestNames();

}  // namespace net
