/*
 * Declares a callback-driven layer over the social service: FbController is the singleton that
 * callers use, and behind it stand separate Behaviour parts for login, player data, shares,
 * friends and scores. Requests go down from the controller to a part, and answers come back
 * through std::function callbacks, mostly as a bool, a list or a success and failure pair. The
 * controller also holds shared state about the player and friends in public fields, so any caller
 * can read or change it. Sprites and images are passed as raw pointers, which carry no ownership.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "foundation/managers/Singleton.h"
#include "online/social/SocialService.h"

namespace pyre {

// Forward declarations are enough because Image and Sprite appear here only behind pointers; code
// that looks inside them needs their own headers.
class Image;
struct Sprite;

/// A player of the social service, as its queries give one.
struct FbUserInfo {
  // Written out because the constructor below suppresses the implicit default one. It gives empty
  // texts, a score of 0 and hasError false.
  FbUserInfo() = default;
  // The texts are taken by value and moved into place, so a caller that passes temporaries pays
  // for no copy. hasError cannot be set here and stays false.
  FbUserInfo(std::string id, std::string name, std::string email, int score, std::string profileImageURL)
      : Id(std::move(id)),
        Name(std::move(name)),
        Email(std::move(email)),
        Score(score),
        ProfileImageURL(std::move(profileImageURL)) {}

  // Takes neither an id nor a score, so a caller cannot hand it new values for those.
  void UpdateInfo(std::string name, std::string email, std::string profileImageUrl);
  /// "ID: ...\nName: ...\nEmail: ...\nScore: ...".
  std::string ToString() const;

  std::string Id;
  std::string Name;
  std::string Email;
  int Score = 0;
  std::string ProfileImageURL;
  // False in a default-made record too, so false alone does not show that the record was ever
  // filled.
  bool hasError = false;
};

/// One invitation that a friend sent.
struct FbAppRequestData {
  FbAppRequestData() = default;
  // All four parameters are texts, so swapped arguments still compile. The sender's name comes
  // before the id here, while FbUserInfo takes the id before the name.
  FbAppRequestData(std::string requestId, std::string data, std::string senderName, std::string senderId);
  /// The part of an id before its first "_".
  static std::string PrefixOf(const std::string& requestId);
  std::string ToString() const;

  std::string requestId;
  // The constructor has no parameter for this. By the rule of PrefixOf, an id such as "12_34" has
  // the prefix "12".
  std::string requestIdPrefix;
  std::string data;
  std::string senderName;
  std::string senderId;
};

using Failed = std::function<void(const std::string&)>;
using Done = std::function<void(bool)>;
using LoginDone = std::function<void(bool, const SocialResult&)>;
using SpriteDone = std::function<void(const Sprite*)>;
using FriendsDone = std::function<void(const std::vector<FbUserInfo>&)>;

namespace FBUtils {
/// The picture captured for a share, or a blank one of the screen's size when there is none.
Picture GetScreenshot();
}  // namespace FBUtils

/// The helper's initialisation, login and logout.
class FbLogin final : public Behaviour {
 public:
  void InitFacebook(std::function<void()> callback);
  // The bool alone cannot tell a login that the player cancelled from one that failed; the
  // SocialResult beside it can, through Cancelled and Error.
  void LoginWithReadPermission(LoginDone callback);
  void LoginWithPublishAction(LoginDone callback);
  void Logout();

 private:
  void LogIn(const std::vector<std::string>& permissions, LoginDone callback);
  void FacebookLoginCallback(const SocialResult& result, LoginDone callback);
};

/// The logged-in player and pictures of players.
class FbGetUserInfor final : public Behaviour {
 public:
  // The record reaches onSuccess by reference, so a callback that needs it later has to keep a
  // copy.
  void GetUserInfomation(std::function<void(const FbUserInfo&)> onSuccess, Failed onFail);
  void GetCurrentUserProfilePicture(SpriteDone onSuccess, Failed onFail);
  void GetProfilePicture(const std::string& imageURL, SpriteDone onSuccess, Failed onFail);
  void GetProfilePicture(const std::string& imageURL, Image* avatar);
  // The avatar is a raw pointer that nothing in this signature keeps alive, so the caller has to
  // make sure that it lives as long as the request may use it.
  void GetProfilePicture(const std::string& imageURL, Image* avatar, std::function<void(Image*)> OnSuccess,
                         Failed OnFail);
};

/// Photo uploads and shares.
class FbShare final : public Behaviour {
 public:
  void ShareScreenshot(const std::string& message, Done callback);
  void ShareImage(const std::string& message, const Picture& image, Done callback);
  // Five texts in a row, so their order matters and the compiler cannot check it.
  // SocialService::FeedShare begins with a recipient; there is none here, so a caller cannot name
  // one.
  void FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                 const std::string& linkDescription, const std::string& linkPicture, Done callback);
  void ShareLink(const std::string& link, Done callback);

 private:
  void Upload(const std::string& message, const Picture& image, Done callback);
};

/// Friends and invitations.
class FbInviteFriend final : public Behaviour {
 public:
  void GetFriends(int numberFriend, bool justFriendPlayedGame, FriendsDone onSuccess, Failed onFail);
  void InviteFriends(const std::string& message, const std::vector<std::string>& friendList,
                     std::function<void(int)> callback);
};

/// The social service's own board of scores.
class FbLeaderboard final : public Behaviour {
 public:
  // Rows use the same FbUserInfo list as the friends queries, with the points in its Score.
  void GetLeaderboardScoreData(int top, FriendsDone onSuccess, Failed onFail);
  void PostScoreToFacebook(int score, Done callback);
};

/// The reusable social helper: it checks each request and hands it to one of its five parts. A login through it
/// links no backend account.
class FbController final : public Singleton<FbController> {
 public:
  static constexpr SingletonAttribute kSingleton{"FbController", true};

  void OnStart() override;

  void InitFacebook(std::function<void()> callback);
  void LoginWithReadPermission(LoginDone callback);
  void LoginWithPublishAction(LoginDone callback);
  void Logout();
  bool IsLoggedIn() const;
  void ClearCurrentData();
  // The default onFail is an empty std::function. Calling an empty one throws
  // std::bad_function_call, so it has to be tested before use.
  void GetUserInfomation(std::function<void(const FbUserInfo&)> onSuccess, Failed onFail = {});
  void GetCurrentUserProfilePicture(SpriteDone onSuccess, Failed onFail = {});
  void GetProfilePicture(const std::string& imageURL, SpriteDone onSuccess, Failed onFail);
  void GetProfilePicture(const std::string& imageURL, Image* avatar);
  void GetProfilePicture(const std::string& imageURL, Image* avatar, std::function<void(Image*)> OnSuccess,
                         Failed OnFail);
  void SetProfilePictureById(const std::string& fbId, Image* avatar);
  void SetProfilePicture(const std::string& imageURL, Image* avatar);
  void GetProfilePictureById(const std::string& fbId, SpriteDone callback);
  // Overloads with the two-argument Image* form. A lambda picks this one, but a literal nullptr
  // picks the Image* form, since a pointer conversion ranks above building a std::function.
  void GetProfilePicture(const std::string& imageURL, SpriteDone callback);
  void TakeScreenshotForShare();
  void ShareScreenshot(const std::string& message, Done callback);
  // Takes a pointer where FbShare::ShareImage takes a reference. A caller can therefore pass null
  // here, and that has to be dealt with before the picture is handed on.
  void ShareImage(const std::string& message, const Picture* image, Done callback);
  void FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                 const std::string& linkDescription, const std::string& linkPicture, Done callback);
  void ShareLink(const std::string& link, Done callback);
  void GetFriends(int numberFriend, bool isFriendAndPlayed, FriendsDone onSuccess, Failed onFail);
  // With a single callback that gets just a list, the caller has no separate signal for a failure;
  // the overload with onFail has one.
  void GetFriends(int numberFriend, bool justFriendPlayedGame, FriendsDone callback);
  // The list is a pointer and may be null, unlike the reference that FbInviteFriend::InviteFriends
  // takes, so it must be checked before it is dereferenced.
  void InviteFriends(const std::string& message, const std::vector<std::string>* friendList,
                     std::function<void(int)> callback);
  void InviteFriends(const std::string& message, const std::vector<std::string>& friendList, const std::string& data,
                     std::function<void(int)> callback);
  void SendDataToFriendViaAppRequest(const std::string& message, const std::vector<std::string>& friendList,
                                     const std::string& data, std::function<void(int)> callback);
  // The list comes by pointer, so a callback has to be ready for null.
  void GetDataFromFriendAppRequest(std::function<void(const std::vector<FbAppRequestData>*)> callback);
  void DeleteDataFromFriendAppRequest(const std::vector<std::string>& requestIds,
                                      std::function<void(const std::vector<std::string>*)> callback);
  void GetLeaderboardScoreData(int top, FriendsDone onSuccess, Failed onFail);
  void PostScoreToFacebook(int score, Done callback);

  /// The address of a user's picture.
  static std::string PictureOf(const std::string& fbId);

  // Getter and setter share one name and differ by the argument: IsSendingDataToFacebook() reads
  // sendingData, IsSendingDataToFacebook(true) sets it. The public field isSendingDataToFacebook
  // is a separate flag that neither of them touches.
  bool IsSendingDataToFacebook() const { return sendingData; }
  void IsSendingDataToFacebook(bool isSending) { sendingData = isSending; }

  // Starts without a value, so test it before reading: dereferencing an empty optional is
  // undefined.
  std::optional<FbUserInfo> LoggedInUserInfo;
  // Not owned here. Whoever releases the sprite must also see that this pointer is no longer used.
  const Sprite* UserProfilePicture = nullptr;
  std::vector<FbUserInfo> friends;
  std::vector<std::string> ListFacebookFriendID;
  // Use find to look up a picture: operator[] on an unknown key would add an entry with a null
  // Image*.
  std::map<std::string, Image*> friendsPhotoProfiles;
  std::map<std::string, std::string> friendsNames;
  bool isSendingDataToFacebook = false;

 private:
  // These accessors return references, so a part has to exist by the time it is asked for. They
  // are const, yet give a part that can be changed.
  FbLogin& fbLogin() const;
  FbGetUserInfor& fbGetUserInfor() const;
  FbShare& fbShare() const;
  FbInviteFriend& fbInviteFriend() const;
  FbLeaderboard& fbLeaderboard() const;

  bool sendingData = false;
};

/// Placeholders for asking friends for lives and sending them, which the game does not use.
struct FbLifeAsk {};
struct FbLifeSend {};
struct FBConstants {};

/// Where the social helper keeps a screen captured for sharing, in the game's data folder.
std::filesystem::path CapturedScreenFile();

}  // namespace pyre
