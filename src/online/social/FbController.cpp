/*
 * FbController is the facade through which the game uses the social service, and its helper
 * behaviours on the same node carry out most of the requests. The facade checks the session and
 * the arguments, then passes the call on; the helpers look the facade up through GetNode to read
 * or update the user details, the picture and the sending flag it holds. Replies arrive later in
 * callbacks, so objects are held by Ref and tested there. A login fills only the user's id,
 * GetUserInfomation adds the name and picture address, and the picture request then uses that
 * address, so these three run in this order.
 */
#include "online/social/FbController.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/platform/Display.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/rules/PictureCache.h"
#include "foundation/rules/Utilities.h"

namespace pyre {
namespace {

const std::vector<std::string> kReadPermissions{"public_profile", "email", "user_friends"};
const std::vector<std::string> kPublishPermissions{"publish_actions"};
// Looked for as a part of the service's error text in FacebookLoginCallback, so it must match the
// service's wording exactly or the second login attempt no longer happens.
constexpr std::string_view kDifferentUser = "logged in as different Facebook user";
constexpr std::string_view kNotLoggedIn = "Is not logged in";
constexpr std::string_view kNoSuccess = "onSuccess null";

/// What a reply that is cancelled or failed says; empty for one that went through.
std::string Refusal(const SocialResult& result) {
  // Cancellation is tested first, so a cancelled reply that also carries an error is reported as
  // cancelled. The fixed words before an error keep the text from being empty, which callers read
  // as success.
  if (result.Cancelled) return "Cancelled == true";
  if (!result.Error.empty()) return "Error = " + result.Error;
  return {};
}

bool HasPermission(std::string_view permission) {
  const auto token = Social().CurrentAccessToken();
  // The token is tested before its list is searched, so having no session counts as not having the
  // permission.
  return token && std::ranges::find(token->Permissions, permission) != token->Permissions.end();
}

/// A window of `count` entries from a random start, or all of them when there are no more.
std::vector<Json> RandomWindow(const Json::Array& entries, int count) {
  // The entries are consecutive and keep their order: with a count of 3 and a start of 4, the
  // result is entries 4, 5 and 6. The early return leaves count below total, which keeps the upper
  // bound of the distribution from going negative. Both GetFriends methods of FbController turn
  // away counts below 1 before a request is made.
  const int total = static_cast<int>(entries.size());
  if (count >= total) return entries;
  std::uniform_int_distribution<int> start(0, total - count - 1);
  std::mt19937 random(std::random_device{}());
  const int first = start(random);
  return {entries.begin() + first, entries.begin() + first + count};
}

/// Fetches a picture and makes it a sprite; the address is the sprite's name.
void Download(const std::string& url, std::function<void(const Sprite*)> onSprite, Failed onFail) {
  // onSprite is called without a test, so callers must pass a real function; those here wrap their
  // own callback in a lambda. onFail may be empty.
  Helper::DownloadOrCache(url).Subscribe(
      Life(), [url, onSprite](const Picture& picture) { onSprite(Service<ArtCatalog>().AddPicture(url, picture)); },
      [onFail](std::exception_ptr error) {
        // An exception_ptr gives no access to its text, so the error is thrown again just to read
        // what() from it.
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
          if (onFail) onFail(thrown.what());
        }
      });
}

}  // namespace

// Leaves Id and Score as they are, so details that arrive after a login do not wipe the id the
// login stored.
void FbUserInfo::UpdateInfo(std::string name, std::string email, std::string profileImageUrl) {
  Name = std::move(name);
  Email = std::move(email);
  ProfileImageURL = std::move(profileImageUrl);
}

std::string FbUserInfo::ToString() const {
  return Format("ID: {0}\nName: {1}\nEmail: {2}\nScore: {3}", Id, Name, Email, Score);
}

FbAppRequestData::FbAppRequestData(std::string requestId, std::string data, std::string senderName,
                                   std::string senderId)
    : requestId(std::move(requestId)),
      data(std::move(data)),
      senderName(std::move(senderName)),
      senderId(std::move(senderId)) {
  // Reads the member, not the parameter of the same name, because the parameter has already been
  // moved from by the initialiser list.
  requestIdPrefix = PrefixOf(this->requestId);
}

std::string FbAppRequestData::PrefixOf(const std::string& requestId) {
  // Takes the part before the first underscore: "123_456" gives "123". Without an underscore find
  // returns npos, and substr then yields the whole id.
  return requestId.substr(0, requestId.find('_'));
}

std::string FbAppRequestData::ToString() const {
  return Format("Request ID: {0}, Sender ID: {1}, Sender Name: {2}, Data: {3}", requestId, senderId, senderName, data);
}

std::filesystem::path CapturedScreenFile() { return Engine::Current().Config().dataDir / "FbCaptureImage.png"; }

namespace FBUtils {

Picture GetScreenshot() {
  // With an error_code, exists does not throw; a path that cannot be examined counts as missing
  // and leads to the new 720 by 1280 picture.
  std::error_code missing;
  if (std::filesystem::exists(CapturedScreenFile(), missing)) return Picture::Load(CapturedScreenFile());
  return Picture(720, 1280);
}

}  // namespace FBUtils

// The callback runs only after an initialisation started here that has left the service
// initialised. When the service is ready already, the app is just activated again and the callback
// is not used; LogIn therefore tests the state itself before it comes here.
void FbLogin::InitFacebook(std::function<void()> callback) {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    return;
  }
  Social().Init([callback] {
    if (!Social().IsInitialized()) return;
    if (callback) callback();
    Social().ActivateApp();
  });
}

void FbLogin::LoginWithReadPermission(LoginDone callback) { LogIn(kReadPermissions, std::move(callback)); }
void FbLogin::LoginWithPublishAction(LoginDone callback) { LogIn(kPublishPermissions, std::move(callback)); }

// Works in up to two passes. If the service is not initialised, it starts that and calls itself
// again with the same permissions and callback. InitFacebook runs the callback only once the
// service reports itself initialised, so the second pass goes on to the login instead of coming
// back here.
void FbLogin::LogIn(const std::vector<std::string>& permissions, LoginDone callback) {
  if (!Social().IsInitialized()) {
    InitFacebook([self = Ref(this), permissions, callback] {
      if (self) self->LogIn(permissions, callback);
    });
    return;
  }
  Social().LogInWithReadPermissions(permissions, [self = Ref(this), callback](const SocialResult& result) {
    if (self) self->FacebookLoginCallback(result, callback);
  });
}

void FbLogin::FacebookLoginCallback(const SocialResult& result, LoginDone callback) {
  if (result.Cancelled || !result.Error.empty()) {
    // The service holds a session of another account. That session is closed and the login is
    // started again with the same callback, so the caller hears about the outcome of the new
    // attempt and not about this error.
    if (result.Error.find(kDifferentUser) != std::string::npos) {
      Logout();
      LoginWithReadPermission(callback);
      return;
    }
    if (callback) callback(false, result);
    return;
  }
  // Must happen before the callback, which may ask for the user's details at once, as
  // FacebookController does. A fresh FbUserInfo also keeps the name of an earlier account from
  // passing the cache test in GetUserInfomation. Without a token the id is left empty.
  if (FbController* facade = GetNode()->Get<FbController>()) {
    const auto token = Social().CurrentAccessToken();
    facade->LoggedInUserInfo = FbUserInfo();
    facade->LoggedInUserInfo->Id = token ? token->UserId : "";
  }
  if (callback) callback(true, result);
}

// Ends the session at the service and then clears the facade's copies of the account's data, so
// that the cached name and picture do not outlive the login they belong to.
void FbLogin::Logout() {
  Social().LogOut();
  if (FbController* facade = GetNode()->Get<FbController>()) facade->ClearCurrentData();
}

void FbGetUserInfor::GetUserInfomation(std::function<void(const FbUserInfo&)> onSuccess, Failed onFail) {
  FbController* facade = GetNode()->Get<FbController>();
  // A name marks the details as loaded. The id alone does not, because FacebookLoginCallback
  // stores it before any details have been requested.
  if (facade->LoggedInUserInfo && !facade->LoggedInUserInfo->Name.empty()) {
    DebugCustom::Log("User info already loaded");
    onSuccess(*facade->LoggedInUserInfo);
    return;
  }
  Social().Graph("/me?fields=name,email,id", SocialService::Method::GET, {},
                 [facade = Ref(facade), onSuccess, onFail](const SocialResult& result) {
                   if (const std::string refusal = Refusal(result); !refusal.empty()) {
                     if (onFail) onFail(refusal);
                     return;
                   }
                   if (!facade) return;
                   const Json& reply = result.RawResult;
                   // The id is needed to build the picture address and the name is what marks the
                   // details as loaded, so a reply without either as a string is a failure. The
                   // email is not required.
                   if (!reply["id"].IsString() || !reply["name"].IsString()) {
                     if (onFail) onFail("Exception = the reply has no id or name");
                     return;
                   }
                   // LoggedInUserInfo is empty until FacebookLoginCallback fills it and again
                   // after ClearCurrentData, and UpdateInfo needs an object to write to.
                   if (!facade->LoggedInUserInfo) facade->LoggedInUserInfo = FbUserInfo();
                   facade->LoggedInUserInfo->UpdateInfo(reply["name"].AsString(), reply["email"].AsString(),
                                                        FbController::PictureOf(reply["id"].AsString()));
                   onSuccess(*facade->LoggedInUserInfo);
                 });
}

// A picture that was fetched before is handed over at once, within this call. Otherwise the
// address comes from the user details, so GetUserInfomation has to have succeeded first; without
// details the address is empty.
void FbGetUserInfor::GetCurrentUserProfilePicture(SpriteDone onSuccess, Failed onFail) {
  FbController* facade = GetNode()->Get<FbController>();
  if (facade->UserProfilePicture) {
    DebugCustom::Log("Profile picture already downloaded");
    onSuccess(facade->UserProfilePicture);
    return;
  }
  GetProfilePicture(facade->LoggedInUserInfo ? facade->LoggedInUserInfo->ProfileImageURL : "", onSuccess, onFail);
}

void FbGetUserInfor::GetProfilePicture(const std::string& imageURL, SpriteDone onSuccess, Failed onFail) {
  FbController* facade = GetNode()->Get<FbController>();
  // The user's own picture address is noted when the request starts. Only a sprite fetched from
  // that same address is kept as UserProfilePicture; pictures of other people go to the callback
  // and leave the cached one alone.
  const std::string current = facade->LoggedInUserInfo ? facade->LoggedInUserInfo->ProfileImageURL : "";
  Download(
      imageURL,
      [facade = Ref(facade), imageURL, current, onSuccess](const Sprite* sprite) {
        if (facade && imageURL == current) facade->UserProfilePicture = sprite;
        if (onSuccess) onSuccess(sprite);
      },
      onFail);
}

void FbGetUserInfor::GetProfilePicture(const std::string& imageURL, Image* avatar) {
  Download(imageURL,
           [avatar = Ref(avatar)](const Sprite* sprite) {
             if (avatar) avatar->SetSprite(sprite);
           },
           {});
}

void FbGetUserInfor::GetProfilePicture(const std::string& imageURL, Image* avatar,
                                       std::function<void(Image*)> OnSuccess, Failed OnFail) {
  Download(
      imageURL,
      [avatar = Ref(avatar), OnSuccess](const Sprite* sprite) {
        // When the image has gone by the time the picture arrives, nothing is set and OnSuccess is
        // not called, so that callback can rely on getting a live image.
        if (!avatar) return;
        avatar->SetSprite(sprite);
        if (OnSuccess) OnSuccess(avatar.Get());
      },
      OnFail);
}

void FbShare::ShareScreenshot(const std::string& message, Done callback) {
  Upload(message, FBUtils::GetScreenshot(), std::move(callback));
}

void FbShare::ShareImage(const std::string& message, const Picture& image, Done callback) {
  Upload(message, image, std::move(callback));
}

void FbShare::Upload(const std::string& message, const Picture& image, Done callback) {
  FbController* facade = GetNode()->Get<FbController>();
  if (!HasPermission("publish_actions")) {
    // Without the permission, a login for it is started and the whole upload begins again once
    // that succeeds. Message, picture and callback are copied into the lambda because the caller's
    // objects may be gone by then.
    facade->LoginWithPublishAction([self = Ref(this), message, image, callback](bool isDone, const SocialResult&) {
      if (isDone && self) self->Upload(message, image, callback);
    });
    return;
  }
  // Raised before the request so that the facade turns away further picture shares until the reply
  // arrives.
  facade->IsSendingDataToFacebook(true);
  // The service takes the picture as a file; this machine's sign-in has no photos to put it in.
  Social().Graph("/me/photos", SocialService::Method::POST, {{"message", message}},
                 [facade = Ref(facade), callback](const SocialResult& result) {
                   const std::string refusal = Refusal(result);
                   if (!refusal.empty()) DebugCustom::Log("SHARE ERROR: " + refusal);
                   // The flag is lowered after the callback, so a picture share that the callback
                   // starts through the facade is still refused with false.
                   if (callback) callback(refusal.empty());
                   if (facade) facade->IsSendingDataToFacebook(false);
                 });
}

// Makes no session check of its own; the facade does that before it calls. The callback gets true
// only for a reply that was neither cancelled nor failed.
void FbShare::FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                        const std::string& linkDescription, const std::string& linkPicture, Done callback) {
  Social().FeedShare("", link, linkName, linkCaption, linkDescription, linkPicture,
                     [callback](const SocialResult& result) {
                       if (callback) callback(Refusal(result).empty());
                     });
}

void FbShare::ShareLink(const std::string& link, Done callback) {
  if (!Social().IsLoggedIn()) {
    if (callback) callback(false);
    return;
  }
  Social().ShareLink(link, "", "", "", SocialService::ShareDialogMode::AUTOMATIC,
                     [callback](const SocialResult& result) {
                       if (callback) callback(Refusal(result).empty());
                     });
}

void FbInviteFriend::GetFriends(int numberFriend, bool justFriendPlayedGame, FriendsDone onSuccess, Failed onFail) {
  // The flag chooses between friends who already play and friends who can be invited. Up to 1000
  // entries are requested and cut down to numberFriend only after the reply, so repeated calls can
  // return different friends.
  const std::string query = justFriendPlayedGame
                                ? "/me/friends?fields=id,name,picture&limit=1000"
                                : "/me/invitable_friends?fields=id,name,picture.width(100).height(100)&limit=1000";
  Social().Graph(query, SocialService::Method::GET, {}, [numberFriend, onSuccess, onFail](const SocialResult& result) {
    if (const std::string refusal = Refusal(result); !refusal.empty()) {
      if (onFail) onFail(refusal);
      return;
    }
    std::vector<FbUserInfo> found;
    for (const Json& entry : RandomWindow(result.RawResult["data"].Items(), numberFriend)) {
      FbUserInfo user(entry["id"].AsString(), entry["name"].AsString(), "", 0,
                      entry["picture"]["data"]["url"].AsString());
      for (const Json& score : entry["score"]["data"].Items()) user.Score = score["score"].AsInt();
      found.push_back(std::move(user));
    }
    onSuccess(found);
  });
}

void FbInviteFriend::InviteFriends(const std::string& message, const std::vector<std::string>& friendList,
                                   std::function<void(int)> callback) {
  Social().AppRequest(message, friendList, 0, "", std::string(ZentorConfig::ProductName),
                      [callback](const SocialResult& result) {
                        if (!Refusal(result).empty()) {
                          if (callback) callback(0);
                          return;
                        }
                        if (!result.RawResult.Has("to") || !callback) return;
                        const std::string to = result.RawResult["to"].AsString();
                        // The recipients come as one comma-separated text, so their number is the
                        // commas plus one: "11,22,33" has two commas and gives 3. An empty text
                        // would also give 1 by that sum and is therefore handled apart.
                        callback(to.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(to, ',')));
                      });
}

void FbLeaderboard::GetLeaderboardScoreData(int top, FriendsDone onSuccess, Failed onFail) {
  Social().Graph("/app/scores?limit=" + std::to_string(top), SocialService::Method::GET, {},
                 [onSuccess, onFail](const SocialResult& result) {
                   if (const std::string refusal = Refusal(result); !refusal.empty()) {
                     if (onFail) onFail(refusal);
                     return;
                   }
                   std::vector<FbUserInfo> board;
                   for (const Json& entry : result.RawResult["data"].Items()) {
                     const std::string id = entry["user"]["id"].AsString();
                     // Only the id, name and score are taken from the reply; the picture address
                     // is built from the id, so no further request is needed to fill the board.
                     board.emplace_back(id, entry["user"]["name"].AsString(), "", entry["score"].AsInt(),
                                        FbController::PictureOf(id));
                   }
                   onSuccess(board);
                 });
}

void FbLeaderboard::PostScoreToFacebook(int score, Done callback) {
  Social().Graph("/me/scores", SocialService::Method::POST, {{"score", std::to_string(score)}},
                 [callback](const SocialResult& result) {
                   if (callback) callback(Refusal(result).empty());
                 });
}

void FbController::OnStart() {
  // The flag starts lowered, as a raised one would make ShareScreenshot and ShareImage refuse. The
  // node then stays across scene changes, which keeps the session data and the helpers beside it.
  IsSendingDataToFacebook(false);
  GetNode()->KeepAcrossScenes();
  DebugCustom::Log("Facebook SDK Initiator started");
}

// These accessors dereference the lookup without a test, so the node that carries the facade must
// also carry all five helpers.
FbLogin& FbController::fbLogin() const { return *GetNode()->Get<FbLogin>(); }
FbGetUserInfor& FbController::fbGetUserInfor() const { return *GetNode()->Get<FbGetUserInfor>(); }
FbShare& FbController::fbShare() const { return *GetNode()->Get<FbShare>(); }
FbInviteFriend& FbController::fbInviteFriend() const { return *GetNode()->Get<FbInviteFriend>(); }
FbLeaderboard& FbController::fbLeaderboard() const { return *GetNode()->Get<FbLeaderboard>(); }

std::string FbController::PictureOf(const std::string& fbId) {
  // For the id "42" the path after the service's base address is
  // "/42/picture?width=130&height=130".
  return Social().GraphBase() + Format("/{0}/picture?width=130&height=130", fbId);
}

void FbController::InitFacebook(std::function<void()> callback) { fbLogin().InitFacebook(std::move(callback)); }
void FbController::LoginWithReadPermission(LoginDone callback) {
  fbLogin().LoginWithReadPermission(std::move(callback));
}
void FbController::LoginWithPublishAction(LoginDone callback) { fbLogin().LoginWithPublishAction(std::move(callback)); }
void FbController::Logout() { fbLogin().Logout(); }
bool FbController::IsLoggedIn() const { return Social().IsLoggedIn(); }

// Logout reaches this through FbLogin. A new field that belongs to the signed-in account has to be
// cleared here too, or it would carry over to the next one.
void FbController::ClearCurrentData() {
  friends.clear();
  ListFacebookFriendID.clear();
  friendsPhotoProfiles.clear();
  friendsNames.clear();
  LoggedInUserInfo.reset();
  UserProfilePicture = nullptr;
}

void FbController::GetUserInfomation(std::function<void(const FbUserInfo&)> onSuccess, Failed onFail) {
  // Both branches of the conditional are void, so one statement calls onFail if there is one and
  // leaves the method. The facade's other checks use the same form.
  if (!IsLoggedIn()) return onFail ? onFail(std::string(kNotLoggedIn)) : void();
  // The helper calls onSuccess without testing it, so an empty one must be stopped here.
  if (!onSuccess) return onFail ? onFail(std::string(kNoSuccess)) : void();
  fbGetUserInfor().GetUserInfomation(std::move(onSuccess), std::move(onFail));
}

void FbController::GetCurrentUserProfilePicture(SpriteDone onSuccess, Failed onFail) {
  if (!IsLoggedIn()) return onFail ? onFail(std::string(kNotLoggedIn)) : void();
  if (!onSuccess) return onFail ? onFail(std::string(kNoSuccess)) : void();
  fbGetUserInfor().GetCurrentUserProfilePicture(std::move(onSuccess), std::move(onFail));
}

void FbController::GetProfilePicture(const std::string& imageURL, SpriteDone onSuccess, Failed onFail) {
  if (!onSuccess) return onFail ? onFail(std::string(kNoSuccess)) : void();
  fbGetUserInfor().GetProfilePicture(imageURL, std::move(onSuccess), std::move(onFail));
}

void FbController::GetProfilePicture(const std::string& imageURL, Image* avatar) {
  fbGetUserInfor().GetProfilePicture(imageURL, avatar);
}

void FbController::GetProfilePicture(const std::string& imageURL, Image* avatar, std::function<void(Image*)> OnSuccess,
                                     Failed OnFail) {
  fbGetUserInfor().GetProfilePicture(imageURL, avatar, std::move(OnSuccess), std::move(OnFail));
}

void FbController::SetProfilePictureById(const std::string& fbId, Image* avatar) {
  SetProfilePicture(PictureOf(fbId), avatar);
}

void FbController::SetProfilePicture(const std::string& imageURL, Image* avatar) {
  Download(
      imageURL,
      [avatar = Ref(avatar)](const Sprite* sprite) {
        if (avatar) avatar->SetSprite(sprite);
      },
      [](const std::string&) { DebugCustom::Log("Get profile img 2"); });
}

void FbController::GetProfilePictureById(const std::string& fbId, SpriteDone callback) {
  GetProfilePicture(PictureOf(fbId), std::move(callback));
}

void FbController::GetProfilePicture(const std::string& imageURL, SpriteDone callback) {
  // The download lambda calls the callback untested, so without one no download is started and the
  // cached picture stays as it is.
  if (!callback) return;
  const std::string current = LoggedInUserInfo ? LoggedInUserInfo->ProfileImageURL : "";
  Download(
      imageURL,
      [self = Ref(this), imageURL, current, callback](const Sprite* sprite) {
        if (self && imageURL == current) self->UserProfilePicture = sprite;
        callback(sprite);
      },
      [](const std::string&) { DebugCustom::Log("Get profile img "); });
}

void FbController::TakeScreenshotForShare() {
  // In headless mode no file is written; a later ShareScreenshot then uses a capture left from
  // before or the substitute picture from GetScreenshot.
  if (Engine::Current().Config().headless) return;
  Service<Display>().Screenshot().SavePng(CapturedScreenFile());
}

void FbController::ShareScreenshot(const std::string& message, Done callback) {
  // Only the sending flag is tested here. A missing capture file does not stop the share, since
  // GetScreenshot supplies a picture in its place.
  if (IsSendingDataToFacebook()) {
    DebugCustom::Log("Sending data to FB or Screenshot not exists");
    if (callback) callback(false);
    return;
  }
  if (!IsLoggedIn()) return callback ? callback(false) : void();
  fbShare().ShareScreenshot(message, std::move(callback));
}

void FbController::ShareImage(const std::string& message, const Picture* image, Done callback) {
  // The null test also protects the dereference below, where the helper takes the picture by
  // reference.
  if (IsSendingDataToFacebook() || !image) {
    DebugCustom::Log("Sending data to FB or Image is null");
    if (callback) callback(false);
    return;
  }
  if (!IsLoggedIn()) return callback ? callback(false) : void();
  fbShare().ShareImage(message, *image, std::move(callback));
}

void FbController::FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                             const std::string& linkDescription, const std::string& linkPicture, Done callback) {
  if (!IsLoggedIn()) return callback ? callback(false) : void();
  fbShare().FeedShare(link, linkName, linkCaption, linkDescription, linkPicture, std::move(callback));
}

void FbController::ShareLink(const std::string& link, Done callback) {
  if (!IsLoggedIn()) return callback ? callback(false) : void();
  fbShare().ShareLink(link, std::move(callback));
}

void FbController::GetFriends(int numberFriend, bool isFriendAndPlayed, FriendsDone onSuccess, Failed onFail) {
  // Wraps onFail so that each refusal is logged as well. The same wrapper goes to the helper, so a
  // failed request is logged in the same way as a bad argument.
  const auto fail = [onFail](const std::string& why) {
    DebugCustom::Log(why);
    if (onFail) onFail(why);
  };
  if (!IsLoggedIn()) return fail(std::string(kNotLoggedIn));
  if (numberFriend <= 0) return fail("number of friend <= 0");
  if (!onSuccess) return fail(std::string(kNoSuccess));
  fbInviteFriend().GetFriends(numberFriend, isFriendAndPlayed, std::move(onSuccess), fail);
}

// The quiet variant: bad arguments, no session or a refused reply end it without calling the
// callback, so a caller must not wait for an answer. Both queries ask for pictures of 130 by 130.
void FbController::GetFriends(int numberFriend, bool justFriendPlayedGame, FriendsDone callback) {
  if (!IsLoggedIn() || numberFriend <= 0 || !callback) return;
  const std::string query = justFriendPlayedGame
                                ? "/me/friends?fields=id,name,picture.width(130).height(130)&limit=1000"
                                : "/me/invitable_friends?fields=id,name,picture.width(130).height(130)&limit=1000";
  Social().Graph(query, SocialService::Method::GET, {}, [numberFriend, callback](const SocialResult& result) {
    if (!Refusal(result).empty()) return;
    std::vector<FbUserInfo> found;
    for (const Json& entry : RandomWindow(result.RawResult["data"].Items(), numberFriend)) {
      found.emplace_back(entry["id"].AsString(), entry["name"].AsString(), "", 0,
                         entry["picture"]["data"]["url"].AsString());
    }
    callback(found);
  });
}

void FbController::InviteFriends(const std::string& message, const std::vector<std::string>* friendList,
                                 std::function<void(int)> callback) {
  // The null test has to stay ahead of the call to empty(). A null list, an empty list and a
  // missing session all report 0 invitations at once, without a request.
  if (!friendList || !IsLoggedIn() || friendList->empty()) return callback ? callback(0) : void();
  fbInviteFriend().InviteFriends(message, *friendList, std::move(callback));
}

void FbController::InviteFriends(const std::string& message, const std::vector<std::string>& friendList,
                                 const std::string& data, std::function<void(int)> callback) {
  if (!IsLoggedIn()) return;
  Social().AppRequest(message, friendList, 0, data, std::string(ZentorConfig::ProductName),
                      [callback](const SocialResult& result) {
                        // Unlike the overload without data, a refused reply is not reported as 0
                        // here; the callback simply does not run.
                        if (!Refusal(result).empty() || !callback) return;
                        const std::string to = result.RawResult["to"].AsString();
                        callback(to.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(to, ',')));
                      });
}

void FbController::SendDataToFriendViaAppRequest(const std::string& message, const std::vector<std::string>& friendList,
                                                 const std::string& data, std::function<void(int)> callback) {
  InviteFriends(message, friendList, data, std::move(callback));
}

void FbController::GetDataFromFriendAppRequest(std::function<void(const std::vector<FbAppRequestData>*)> callback) {
  if (!IsLoggedIn() || !callback) return;
  Social().Graph("/me/apprequests?fields=id,data,from", SocialService::Method::GET, {},
                 [callback](const SocialResult& result) {
                   // Null tells the caller that the request was refused, while a pointer to an
                   // empty list means that it went through and found nothing. The list is local to
                   // this lambda, so a callback that needs it later must copy it.
                   if (!Refusal(result).empty()) return callback(nullptr);
                   std::vector<FbAppRequestData> requests;
                   for (const Json& entry : result.RawResult["data"].Items()) {
                     // Requests without a data field are left out, so the list can be shorter than
                     // the reply.
                     if (!entry.Has("data")) continue;
                     requests.emplace_back(entry["id"].AsString(), entry["data"].AsString(),
                                           entry["from"]["name"].AsString(), entry["from"]["id"].AsString());
                   }
                   callback(&requests);
                 });
}

void FbController::DeleteDataFromFriendAppRequest(const std::vector<std::string>& requestIds,
                                                  std::function<void(const std::vector<std::string>*)> callback) {
  if (!IsLoggedIn() || requestIds.empty()) return;
  DebugCustom::Log("DELETE: ");
  Social().Graph("?ids=" + Json(requestIds).Dump() + "&method=delete", SocialService::Method::GET, {},
                 [callback](const SocialResult& result) {
                   if (!callback) return;
                   if (!Refusal(result).empty()) return callback(nullptr);
                   std::vector<std::string> deleted;
                   for (const auto& [key, done] : result.RawResult.Members()) {
                     // Only entries marked true are reported as deleted. The key is cut at its
                     // first colon, so "12_7:x" becomes "12_7"; a key without a colon is kept
                     // whole.
                     if (done.AsBool()) deleted.push_back(key.substr(0, key.find(':')));
                   }
                   callback(&deleted);
                 });
}

void FbController::GetLeaderboardScoreData(int top, FriendsDone onSuccess, Failed onFail) {
  if (!IsLoggedIn()) return onFail ? onFail(std::string(kNotLoggedIn)) : void();
  if (top <= 0) return onFail ? onFail("top <= 0") : void();
  if (!onSuccess) return onFail ? onFail(std::string(kNoSuccess)) : void();
  fbLeaderboard().GetLeaderboardScoreData(top, std::move(onSuccess), std::move(onFail));
}

void FbController::PostScoreToFacebook(int score, Done callback) {
  if (!IsLoggedIn()) return callback ? callback(false) : void();
  // A score that does not beat the stored one counts as success without a request: with 50 stored,
  // posting 50 calls back true at once and posting 51 is sent. When no user details are held there
  // is nothing to compare with, and the score is sent.
  if (LoggedInUserInfo && score <= LoggedInUserInfo->Score) return callback ? callback(true) : void();
  fbLeaderboard().PostScoreToFacebook(score, std::move(callback));
}

PYRE_BEHAVIOUR(FbController);
PYRE_BEHAVIOUR(FbLogin);
PYRE_BEHAVIOUR(FbGetUserInfor);
PYRE_BEHAVIOUR(FbShare);
PYRE_BEHAVIOUR(FbInviteFriend);
PYRE_BEHAVIOUR(FbLeaderboard);

}  // namespace pyre
