/*
 * Stands in for a social service by signing the player in with an identity kept in a file of this
 * machine. A login asks the player in a dialog, makes or reads the identity, then sets a flag in
 * the device preferences; the access token is later built from the file while that flag is 1.
 * Queries about the player and a few list queries are answered locally, and the rest end in a
 * failure. The last part holds the one installed service that Social() hands out, which starts as
 * this local one.
 */
#include "online/social/LocalSocialService.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/data/Preferences.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"

namespace pyre {
namespace {

// Holds 1 while signed in; a missing key counts as signed out. It is stored apart from the
// identity file, so either can change without the other.
constexpr std::string_view kLoggedInKey = "LOCAL_SIGN_IN";
constexpr std::string_view kIdentityFile = "identity";
constexpr std::string_view kUnavailable = "Not available with this computer's own sign-in";

// The configured folder wins, then XDG_DATA_HOME, then HOME. With XDG_DATA_HOME set to /data the
// result is /data/pyrelune-sign-in; an empty variable counts as unset, and HOME=/home/user then
// gives /home/user/.local/share/pyrelune-sign-in. Without HOME the path starts at the working
// directory.
std::filesystem::path IdentityFolder() {
  const std::filesystem::path& chosen = Service<SocialSettings>().folder;
  if (!chosen.empty()) return chosen;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "pyrelune-sign-in";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/pyrelune-sign-in";
}

// Each draw gives one digit. The range of std::random_device is a multiple of 16, so the remainder
// favours no digit; 32 digits carry up to 128 random bits.
std::string RandomHex(int digits) {
  std::random_device source;
  std::string text;
  for (int digit = 0; digit < digits; ++digit) text.push_back("0123456789abcdef"[source() % 16]);
  return text;
}

SocialResult Failure(std::string_view error) { return SocialResult::Failed(std::string(error)); }

}  // namespace

// Runs the callback before returning, so whatever the callback relies on must be ready before Init
// is called.
void LocalSocialService::Init(std::function<void()> onInitComplete) {
  isInitialized = true;
  if (onInitComplete) onInitComplete();
}

bool LocalSocialService::IsLoggedIn() { return DevicePreferences().GetInt(kLoggedInKey, 0) == 1; }

LocalSocialService::Identity LocalSocialService::LoadIdentity() {
  const std::filesystem::path file = IdentityFolder() / kIdentityFile;
  Identity identity;
  // Both words must read. A file that is absent, or holds just one word, leads to a new identity,
  // which replaces anything read so far.
  if (std::ifstream in(file); in >> identity.userId >> identity.token) return identity;
  identity = {"local" + RandomHex(12), RandomHex(32)};
  // Errors land here instead of being thrown, so a folder that cannot be written still yields an
  // identity, but the next call will not find it.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // permissions are narrowed to the owner.
  std::ofstream(file) << identity.userId << "\n" << identity.token << "\n";
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
  return identity;
}

// Gives nothing while signed out. The login flag outlasts a restart but the granted list lives in
// memory, so after a restart Permissions is empty until the next login.
std::optional<SocialAccessToken> LocalSocialService::CurrentAccessToken() {
  if (!IsLoggedIn()) return std::nullopt;
  const Identity identity = LoadIdentity();
  // The backend links the account by this text; the secret part keeps another from claiming it.
  return SocialAccessToken{identity.userId, "local1." + identity.userId + "." + identity.token, granted};
}

void LocalSocialService::LogInWithReadPermissions(const std::vector<std::string>& permissions, OnResult onResult) {
  LogIn(permissions, std::move(onResult));
}

void LocalSocialService::LogInWithPublishPermissions(const std::vector<std::string>& permissions, OnResult onResult) {
  LogIn(permissions, std::move(onResult));
}

void LocalSocialService::LogIn(std::vector<std::string> permissions, OnResult onResult) {
  // Captures copies because the player may answer after LogIn has returned. It also holds this, so
  // the service must outlive an open dialog.
  const auto finish = [this, permissions, onResult](bool isAccepted) {
    // A refusal is reported as cancelled, not failed. It is checked first, so it does not use up
    // failNextLogin.
    if (!isAccepted) {
      if (onResult) onResult(SocialResult::WasCancelled());
      return;
    }
    // The exchange resets the flag as it reads it, so one accepted login fails and the next one
    // goes through.
    if (std::exchange(failNextLogin, false)) {
      if (onResult) onResult(Failure("The sign-in on this computer failed"));
      return;
    }
    // Called for its effect: the identity is made before the login is recorded.
    LoadIdentity();
    // Replaces the earlier grant instead of adding to it: a login for "a" followed by one for "b"
    // leaves just "b".
    granted = permissions;
    // Set before the callback, so that a callback asking for CurrentAccessToken already gets one.
    DevicePreferences().SetInt(kLoggedInKey, 1);
    if (onResult) onResult(SocialResult::Done());
  };
  DialogBehaviour::Instance()->ShowDialogYesNo(
      Localize("tit_local_sign_in"), Localize("lb_local_sign_in"), Localize("btn_local_sign_in"),
      Localize("btn_cancel_sign_in"), [finish] { finish(true); }, [finish] { finish(false); });
}

// Leaves the identity file alone, so the next login on this machine is the same user again.
void LocalSocialService::LogOut() {
  DevicePreferences().SetInt(kLoggedInKey, 0);
  granted.clear();
}

// The method and the form are ignored; the path alone decides the answer, which arrives before the
// call returns.
void LocalSocialService::Graph(const std::string& path, Method, const std::map<std::string, std::string>&,
                               OnResult onResult) {
  if (!onResult) return;
  if (!IsLoggedIn()) return onResult(Failure("Not signed in"));
  if (path.starts_with("/me/?") || path.starts_with("/me?")) {
    const std::string name = PlayerDataManager::GetUserName();
    Json me;
    me.Set("id", LoadIdentity().userId);
    me.Set("name", name);
    me.Set("email", "");
    me.Set("picture", Json().Set("data", Json().Set("url", "")));
    return onResult(SocialResult::Done(me));
  }
  const bool isList = path.starts_with("/me/friends") || path.starts_with("/me/invitable_friends") ||
                      path.starts_with("/me/apprequests") || path.starts_with("me/likes");
  // A list query succeeds with no entries, so "/me/friends?limit=5" replies {"data":[]}, while a
  // path outside the list, such as "/me/photos", fails.
  if (isList) return onResult(SocialResult::Done(Json().Set("data", Json(Json::Array{}))));
  onResult(Failure(kUnavailable));
}

// This dialog and the two shares below open nothing: they fail before returning, if there is a
// callback to tell.
void LocalSocialService::AppRequest(const std::string&, const std::vector<std::string>&, int, const std::string&,
                                    const std::string&, OnResult onResult) {
  if (onResult) onResult(Failure(kUnavailable));
}

void LocalSocialService::ShareLink(const std::string&, const std::string&, const std::string&, const std::string&,
                                   ShareDialogMode, OnResult onResult) {
  if (onResult) onResult(Failure(kUnavailable));
}

void LocalSocialService::FeedShare(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, OnResult onResult) {
  if (onResult) onResult(Failure(kUnavailable));
}

// Succeeds even while signed out, unlike Graph.
void LocalSocialService::GetAppLink(OnResult onResult) {
  if (onResult) onResult(SocialResult::Done(Json("")));
}

namespace {

// The default member puts the local service in place, so Social() works before anything has been
// installed.
struct SocialSlot {
  std::unique_ptr<SocialService> installed = std::make_unique<LocalSocialService>();
};

}  // namespace

// Dereferences without a check, so InstallSocialService must never be given null.
SocialService& Social() { return *Service<SocialSlot>().installed; }

// Destroys the service it replaces. References taken earlier from Social() then dangle, and so
// does the this held by an open login dialog.
void InstallSocialService(std::unique_ptr<SocialService> service) {
  Service<SocialSlot>().installed = std::move(service);
}

}  // namespace pyre
