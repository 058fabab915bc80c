/*
 * Logs the player in and links social accounts. Callers of SendLoginRequest share one running
 * login through _loginAsyncSubject; StartLogin waits for the connection and sends the request, and
 * FinishLogin or FailLogin ends the attempt and answers everyone waiting. loginAttempt changes
 * whenever an attempt ends, so its late callbacks can tell that they no longer count. After a
 * login or a link, the reply decides whether the server's data comes down, the device's data goes
 * up, or uploads simply reopen. Uploads are closed while a link request is out, because its reply
 * may change the account.
 */
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/data/Preferences.h"
#include "engine/render/ArtCatalog.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/PictureCache.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefs.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/WaitingCanvas.h"
#include "online/backend/WendleErrorCodes.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "online/services/PlatformClients.h"
#include "online/services/ZentorUtils.h"
#include "online/social/FBManager.h"
#include "online/sync/UserDataServices.h"

namespace pyre {
namespace {

using net::ZentorError;
using net::ZentorErrorCode;

constexpr int kPlatform = 0;

std::exception_ptr AsException(const ZentorError& error) {
  return std::make_exception_ptr(net::ZentorException(error));
}

void ShowOverlay(float seconds) { WaitingCanvasNet::Instance()->Show("", {}, seconds); }
void HideOverlay() { WaitingCanvasNet::Instance()->Hide(); }

void ShowWarning(const std::string& text, Action onClose = {}) {
  DialogBehaviour::Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), text, std::move(onClose));
}

std::string OperatingSystem() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname).append(" ").append(system.release);
}

std::string DeviceModel() {
  utsname system{};
  // Gives for instance "desktop x86_64", or the bare word when uname fails.
  return uname(&system) == 0 ? std::string("desktop ").append(system.machine) : "desktop";
}

UserDataServices& Sync() { return UserDataServices::Instance(); }

/// A ban, at login or at a link: the error is kept, and with `ClearData` the device's save is wiped.
void RememberBan(ZentorIO& client, const ZentorError& error) {
  // Kept so that StartLogin can refuse later logins with the same error without asking the server.
  client.last_zentorException = error;
  if (!error.ClearData) return;
  // This also removes the chosen server index and the first-connection mark, so the next login
  // request reports FirstOpen again.
  DevicePreferences().DeleteAll();
  PlayerPrefsP::DeleteAll();
}

}  // namespace

namespace WendleErrorCodes {

std::string GetErrorCode(FunctionCode function, CantConnectCode cause) {
  return " " + std::to_string(static_cast<int>(function)) + "&" + std::to_string(static_cast<int>(cause)) + "&" +
         (ZentorIO::IntenetAvaiable() ? "1" : "0");
}

}  // namespace WendleErrorCodes

std::string ZentorIO::CheckInternetMessage() {
  return "Check internet" + WendleErrorCodes::GetErrorCode(FunctionCode::ButtonTeamFunctionInMainHome,
                                                           CantConnectCode::ZentorIO_NoInternet);
}

net::MobileLoginRequest ZentorIO::LoginRequest() {
  net::MobileLoginRequest request;
  request.OS = OperatingSystem();
  request.Platform = kPlatform;
  // The token is sent only while the social login is in force; otherwise AccessToken keeps its
  // default.
  if (const auto token = Social().CurrentAccessToken(); token && Social().IsLoggedIn()) {
    request.AccessToken = token->TokenString;
  }
  request.AdvertisingId = "";
  request.AppsflyerId = Hooks<AttributionClient>().AttributionId();
  request.DeviceId = ZentorUtils::GetDeviceId();
  request.DeviceModel = DeviceModel();
  // Only read here. DoLoginAction sets the mark after a successful login, so a login that fails
  // leaves FirstOpen true for the next try.
  request.FirstOpen = NerverConnectToServer();
  if (request.FirstOpen) Sync().ReasonUpdateData = "ReInstall";
  request.AppVersion = ZentorConfig::versionCode;
  request.PackageName = ZentorConfig::package_name;
  request.DataVersion = UserDataServices::DataChangeCount();
  return request;
}

Stream<> ZentorIO::SendLoginRequest(bool showLoading) {
  // The body runs once for each subscription, so calling SendLoginRequest without subscribing
  // sends nothing.
  return Stream<>([this, showLoading](Observer<std::monostate> observer) {
    if (LoginState == ELoginState::LOGINED) {
      observer.Next({});
      observer.Complete();
      return;
    }
    if (showLoading) ShowOverlay(kLoginOverlaySeconds);
    if (!IntenetAvaiable()) {
      const ZentorError error(ZentorErrorCode::CheckInternet, CheckInternetMessage());
      // A login already running is failed too, so the callers who joined it hear of the missing
      // network. Raising loginAttempt then silences the callbacks that attempt still has pending.
      if (Logining && _loginAsyncSubject) _loginAsyncSubject->Fail(AsException(error));
      Logining = false;
      ++loginAttempt;
      OnLoginError(error, showLoading);
      observer.Fail(AsException(error));
      return;
    }
    // A caller who arrives during a login joins it rather than sending a second request. The
    // outcome is then handled with the showLoading of the caller who started it.
    const bool joins = Logining && _loginAsyncSubject;
    if (!joins) {
      _loginAsyncSubject = std::make_shared<Subject<>>();
      Logining = true;
    }
    const std::shared_ptr<Subject<>> running = _loginAsyncSubject;
    running->Subscribe(
        observer.subscription.OwnerLife(), [observer](auto) { observer.Next({}); },
        [observer](std::exception_ptr error) { observer.Fail(error); }, [observer] { observer.Complete(); });
    // Started only after the subscription above, because StartLogin can fail at once, for example
    // for a remembered ban on an open connection, and this caller would miss it.
    if (!joins) StartLogin(showLoading);
  });
}

void ZentorIO::StartLogin(bool showLoading) {
  // Each callback below holds a copy of this number. If attempt 7 runs out of time, FailLogin
  // raises the count to 8, and a reply to 7 that arrives later is ignored. Two limits follow one
  // another: 10 seconds for the connection, then 15 of real time for the reply.
  const int attempt = ++loginAttempt;
  Connected()
      .First()
      .Timeout(kConnectWaitSeconds)
      .Subscribe(
          Life(),
          [this, attempt, showLoading](auto) {
            if (attempt != loginAttempt) return;
            // A banned player is answered from the stored error, and no request goes out.
            if (LoginState == ELoginState::BANNED && last_zentorException)
              return FailLogin(*last_zentorException, showLoading);
            // The protocol sets no limit; one keeps a lost reply from holding every later login.
            loginReplyLimit = Timers::After(
                Life(), kLoginReplySeconds,
                [this, attempt, showLoading] {
                  if (attempt != loginAttempt) return;
                  Log::Error("The login had no reply");
                  FailLogin(ZentorError(ZentorErrorCode::ServerDown, "ServerDown"), showLoading);
                },
                TimeBase::Real);
            // The limit is already set at this point, so a send that fails at once can dispose of
            // it through FailLogin.
            SendMessageP(
                LoginRequest(),
                [this, attempt, showLoading](const net::MessageResponse& reply) {
                  if (attempt == loginAttempt) FinishLogin(reply, showLoading);
                },
                [this, attempt, showLoading](const ZentorError& error) {
                  if (attempt == loginAttempt) FailLogin(error, showLoading);
                });
          },
          [this, attempt, showLoading](std::exception_ptr error) {
            if (attempt != loginAttempt) return;
            std::string reason = "no connection";
            try {
              std::rethrow_exception(error);
            } catch (const std::exception& thrown) {
              reason = thrown.what();
            }
            Log::Error((showLoading ? "True" : "False") + std::string("=====Connected=============") + reason);
            // No connection in time is treated like a server that is down, so the player sees the
            // "Maintenance" dialog if the wait was showing.
            FailLogin(ZentorError(ZentorErrorCode::ServerDown, "ServerDown"), showLoading);
          });
}

void ZentorIO::FinishLogin(const net::MessageResponse& reply, bool showLoading) {
  // The steps run in a fixed order: the reply is read before any state changes, OnLogin sets the
  // logged-in state, DoLoginAction settles the data, and the waiting callers hear last. A caller
  // that sends a request in answer therefore finds the login complete.
  loginReplyLimit.Dispose();
  net::ProfileModel profile;
  if (const net::ReadError error = net::ReadRecord(reply.Body.text, profile)) {
    return FailLogin(ZentorError({}, "The login's reply does not read: " + error.what), showLoading);
  }
  // Closes the attempt before the work below, so nothing else that belongs to it can end it a
  // second time.
  ++loginAttempt;
  OnLogin(profile);
  DoLoginAction(profile);
  OnLoginSuccess.Next();
  // DoLoginAction may have hidden the overlay, yet a caller such as LinkFacebook still has its own
  // request to make. That caller hides it when done, and the 15 seconds bound it.
  if (showLoading) ShowOverlay(kLoginOverlaySeconds);
  Logining = false;
  // The local copy keeps this subject alive while its subscribers run, even if one of them leads
  // to a new login that replaces the member.
  const std::shared_ptr<Subject<>> running = _loginAsyncSubject;
  running->Next();
  running->Complete();
}

// Logining is cleared and OnLoginError has set the login state before the subscribers are told, so
// one that tries again at once starts a new attempt rather than joining this one.
void ZentorIO::FailLogin(const ZentorError& error, bool showLoading) {
  loginReplyLimit.Dispose();
  ++loginAttempt;
  Logining = false;
  OnLoginError(error, showLoading);
  if (const std::shared_ptr<Subject<>> running = _loginAsyncSubject) running->Fail(AsException(error));
}

void ZentorIO::OnLoginError(const ZentorError& error, bool showLoading) {
  // Every failure logs out first; only a ban then replaces this with BANNED.
  LoginState = ELoginState::LOGOUT;
  Log::Warning("The backend's login failed: " + error.ToString());
  // For a silent login this does nothing, so a background reconnect opens none of these dialogs.
  // The cases that break instead of returning reach the HideOverlay at the end.
  const auto dialog = [showLoading](const std::string& text) {
    if (!showLoading) return;
    HideOverlay();
    ShowWarning(text);
  };
  switch (error.Error) {
    case ZentorErrorCode::ServerDown:
      return dialog("Maintenance");
    case ZentorErrorCode::AccountBanned:
      LoginState = ELoginState::BANNED;
      RememberBan(*this, error);
      return dialog(error.ErrorMessage);
    case ZentorErrorCode::MultiDeviceOnline:
      // This one is shown even for a silent login. During a battle only the flag is set, and
      // OnSceneLoaded shows the dialog afterwards.
      multi_device = true;
      if (!IsPlaying()) OnMultipleDevice();
      break;
    case ZentorErrorCode::CheckInternet:
      return dialog("Check Internet");
    case ZentorErrorCode::UpdateRequire:
      return dialog("You Need Update Newer Version");
    default:
      break;
  }
  if (showLoading) HideOverlay();
}

void ZentorIO::OnMultipleDevice() {
  ShowWarning(Localize("lb_other_account_login"), [] { Context::ExitGame(); });
}

void ZentorIO::OnLogin(const net::ProfileModel& profile) {
  LoginState = ELoginState::LOGINED;
  // Set before LoadMyAvatar, which reads the id and name from the current profile and not from an
  // argument. Observers come last and find everything in place.
  Context::SetCurrentUserProfile(profile);
  DataManager::Set(profile.FacebookId, profile.DisplayName, profile.AvatarUrl);
  LoadMyAvatar(profile.FacebookId);
  ZentorObservable::ZentorLoginObservable().Next(profile);
}

void ZentorIO::LoadMyAvatar(const std::string& facebookId) {
  const net::ProfileModel& profile = Context::CurrentUserProfile();
  if (!profile.ZentorId.empty()) PlayerDataManager::SetUserId(profile.ZentorId);
  // A name chosen on this device stays when the account has none yet.
  if (!profile.DisplayName.empty()) PlayerDataManager::SetUserName(profile.DisplayName);
  // An empty id still updates the user id and name above and skips only the picture; the failure
  // path of OnLoginGoogle relies on this.
  if (facebookId.empty()) return;
  PlayerDataManager::SetAvaFbLink(profile.AvatarUrl);
  PlayerDataManager::SetFBId(facebookId);
  const std::string address = PlayerDataManager::GetAvaFbLink();
  if (address.empty()) return;
  // The address is captured by value because the download may end long after this method has
  // returned.
  Helper::DownloadOrCache(address).Subscribe(Life(), [address](const Picture& picture) {
    RunningProfile().UserProfilePicture = Service<ArtCatalog>().AddPicture(address, picture);
    EventManager::Instance().Raise(EventAvatarFB(RunningProfile().UserProfilePicture));
  });
}

void ZentorIO::DoLoginAction(const net::ProfileModel& profile) {
  if (NerverConnectToServer()) {
    // On the first connection to an account that already existed, changes queued on this install
    // are dropped; a newly created account keeps them.
    if (!profile.NewlyCreated) Sync().ClearPrivateQueue("DoLoginAction_NerverConnectToServer_!NewlyCreated");
    NerverConnectToServer(true);
  }
  // Three outcomes: data in the reply is applied here; with neither data nor UploadAll, uploads
  // open at once; with UploadAll the whole device save is sent first.
  if (!profile.Data.empty()) {
    Sync().ClearPrivateQueue("DoLoginAction profile.Data.Count > 0");
    Sync().HandlePrivateData(profile.Data, profile.AllKey, profile.DataVersion, profile.ProtectedKey, "DoLoginAction");
    return;
  }
  if (!profile.UploadAll) {
    HideOverlay();
    Sync().AllowUpload(true, "HandlePrivateData_(Data != null && Data.Count > 0)==false");
    return;
  }
  Sync().ClearPrivateQueue("DoLoginAction UploadAll");
  UploadAllData(profile.AllKey, profile.ProtectedKey, "LoginAction");
}

void ZentorIO::UploadAllData(const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey,
                             const std::string& location) {
  Log::Info("UploadAllLocalData");
  Sync().AllDeviceData(allKey, protectedKey).Subscribe(Life(), [this, location](const ChangeQueue& values) {
    HideOverlay();
    Sync().ReasonUpdateData = location;
    net::DeviceDataRequest request;
    request.DataVersion = UserDataServices::DataChangeCount();
    request.Data = values;
    // Uploads open only in the reply's callback, so single changes do not overtake the full set.
    SendMessage(request, [](const net::MessageResponse&) { Sync().AllowUpload(true, "DeviceDataUpload"); });
  });
}

void ZentorIO::LinkFacebook() {
  const auto token = Social().CurrentAccessToken();
  if (!token || token->TokenString.empty()) return;
  // Copied before the login, which may take many seconds, so the link uses the token that prompted
  // it even if the current one changes meanwhile.
  const std::string tokenText = token->TokenString;
  SendLoginRequest(true).Subscribe(
      Life(),
      [this, tokenText](auto) {
        net::FBLinkRequest request;
        request.AccessToken = tokenText;
        request.DeviceId = ZentorUtils::GetDeviceId();
        request.DeviceModel = DeviceModel();
        request.Platform = kPlatform;
        request.DataVersion = UserDataServices::DataChangeCount();
        // Closed before the request, so changes made on this device are not uploaded while the
        // account may be switching. OnLinkFailed opens it again on failure, and
        // OnLinkFacebookSuccess takes over on success.
        Sync().AllowUpload(false, "ZentorServices_LoginSequence_LinkFBRequest_SuccessCallback");
        SendMessage<net::LinkResponse>(request, kLinkSeconds, true)
            .Subscribe(
                Life(),
                [this](const net::LinkResponse& reply) {
                  facebook->OnLoginFBObservable();
                  facebook->GetAvatarLink();
                  OnLinkFacebookSuccess(reply);
                },
                [this](std::exception_ptr error) {
                  try {
                    // Rethrowing is how the stored exception's type is found: a ZentorException
                    // carries the backend's error code and gets its own reaction, while others are
                    // logged. Either way OnLinkFailed then undoes the social login.
                    std::rethrow_exception(error);
                  } catch (const net::ZentorException& refused) {
                    ReactToLinkError(refused.Error);
                  } catch (const std::exception& other) {
                    Log::Warning(std::string("The link failed: ") + other.what());
                  }
                  OnLinkFailed("ZentorServices_LoginSequence_LinkFBRequest_Error");
                });
      },
      [this](std::exception_ptr) { OnLinkFailed("ZentorServices_LoginSequence_Error"); });
}

void ZentorIO::OnLinkFailed(const std::string& reason) {
  // The stored id and the social session are both cleared, so the game does not go on as if it
  // were linked.
  DataManager::SetFacebookID("");
  facebook->Logout();
  HideOverlay();
  Sync().AllowUpload(true, reason);
}

void ZentorIO::ReactToLinkError(const ZentorError& error) {
  Log::Warning("The link was refused: " + error.ToString());
  switch (error.Error) {
    case ZentorErrorCode::AccountBanned:
      LoginState = ELoginState::BANNED;
      RememberBan(*this, error);
      // Unlike a ban at login, closing this dialog also exits the game.
      ShowWarning(error.ErrorMessage, [] { Context::ExitGame(); });
      break;
    case ZentorErrorCode::MultiDeviceOnline:
      multi_device = true;
      if (!IsPlaying()) OnMultipleDevice();
      break;
    case ZentorErrorCode::FACEBOOK_ALREADY_LINK:
      ShowWarning(Localize("lb_other_account_login"));
      break;
    default:
      break;
  }
}

void ZentorIO::OnLinkFacebookSuccess(const net::LinkResponse& reply) {
  // The device has moved to another save, so changes queued for the old one are dropped whatever
  // else the reply holds.
  if (reply.LinkType == net::LinkFBType::LinkNewDevice) {
    Sync().ClearPrivateQueue("ZentorServices_LoginSequence_LinkFBRequest_SuccessCallback");
  }
  // Works on a copy of the current profile, so fields the reply does not carry are kept, and the
  // finished copy is stored in one step.
  net::ProfileModel profile = Context::CurrentUserProfile();
  // The role was the old account's; the next login tells the new one's.
  if (profile.ZentorId != reply.ZentorId) profile.UserRole = net::UserRole::Player;
  profile.ZentorId = reply.ZentorId;
  profile.DisplayName = reply.DisplayName;
  profile.FacebookId = reply.FacebookId;
  profile.GoogleId = reply.GoogleId;
  profile.AvatarUrl = reply.AvatarUrl;
  profile.GameCenterId = reply.GameCenterId;
  Context::SetCurrentUserProfile(profile);
  DataManager::Set(reply.FacebookId, reply.DisplayName, reply.AvatarUrl);
  LoadMyAvatar(DataManager::FacebookID());
  // The same three outcomes as in DoLoginAction, but here the test is whether Data is present, so
  // an empty set that was sent still counts as data. This branch returns without hiding the
  // overlay; the other two hide it below.
  if (reply.Data) {
    Sync().ReasonUpdateData = "LinkFacebook-FB";
    Sync().ClearPrivateQueue("OnLinkFacebookSuccess");
    Sync().HandlePrivateData(*reply.Data, reply.AllKey, reply.DataVersion, reply.ProtectedKey, "OnLinkFacebookSuccess");
    return;
  }
  HideOverlay();
  if (!reply.UploadAll) {
    Sync().AllowUpload(true, "OnLinkFacebookSuccess linkResponse.Data == null");
    return;
  }
  Sync().ClearPrivateQueue("OnLinkFacebookSuccess UploadAll");
  UploadAllData(reply.AllKey, reply.ProtectedKey, "OnLinkFacebookSuccess");
}

void ZentorIO::LoginGoogle() {
  SendLoginRequest(true).Subscribe(
      Life(),
      [](auto) {
        ShowOverlay(kLoginOverlaySeconds);
        // This machine has no such sign-in: it ends as a sign-in that failed.
        HideOverlay();
        ShowWarning(Localize("lb_login_failed"));
        Log::Error("No Google sign-in on this machine| Unavailable");
      },
      [](std::exception_ptr) {});
}

void ZentorIO::OnLoginGoogle(const std::string& id, const std::string& displayName, const std::string& imageUrl) {
  Sync().AllowUpload(false, "GoogleLoginRequest");
  net::GoogleLoginRequest request;
  request.GoogleId = id;
  request.DisplayName = displayName;
  request.AvatarUrl = imageUrl;
  request.DataVersion = UserDataServices::DataChangeCount();
  // The reply has the same type as a Facebook link's, so OnLinkFacebookSuccess handles both.
  SendMessage<net::LinkResponse>(request, kLinkSeconds, true)
      .Subscribe(
          Life(), [this](const net::LinkResponse& reply) { OnLinkFacebookSuccess(reply); },
          [this](std::exception_ptr error) {
            try {
              std::rethrow_exception(error);
            } catch (const net::ZentorException& refused) {
              Log::Error(std::string("Link Google Errror") + refused.what());
              Log::Error("Link Google Errror" + refused.Error.ErrorMessage);
              if (refused.ErrorCode() == ZentorErrorCode::FACEBOOK_ALREADY_LINK) {
                ShowWarning(Localize("lb_login_failed"));
              } else if (refused.ErrorCode() == ZentorErrorCode::AccountBanned) {
                // Marks the ban as the Facebook link does, so later logins are refused locally,
                // but closing this dialog leaves the game running.
                LoginState = ELoginState::BANNED;
                RememberBan(*this, refused.Error);
                ShowWarning(refused.Error.ErrorMessage);
              } else if (refused.ErrorCode() == ZentorErrorCode::MultiDeviceOnline) {
                multi_device = true;
                if (!IsPlaying()) OnMultipleDevice();
              }
            } catch (const std::exception& other) {
              Log::Error(std::string("Link Google Errror") + other.what());
            }
            Log::Info("Unldo Login");
            // The empty id puts back the user id and name of the unchanged profile and loads no
            // picture. Uploads, closed at the start, then reopen for every kind of failure.
            LoadMyAvatar("");
            Sync().AllowUpload(true, "ZentorServices_LoginSequence_LinkGoogleRequest_Error");
          });
}

void ZentorIO::LoginGameCenter() {
  if (lb_reopen_game) return;
  // No platform player to authenticate here: the login alone.
  SendLoginRequest(true).Subscribe(Life(), {}, [](std::exception_ptr) {});
}

void ZentorIO::OnGameCenterLogin(bool) {}

}  // namespace pyre
