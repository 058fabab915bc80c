/*
 * Keeps the one socket to the backend, drives it each frame and turns its events into the client's
 * state. Init calls Connect, which makes the socket through the registered factory and hooks its
 * events before opening it; PollSocket then polls it in the frame's first phase. A new connection
 * starts a login, and a lost one fails the login in progress, closes uploads and resets the login
 * state. Pushes take a separate path through OnPush to the configuration, the data sync or the
 * login observers.
 */
#include "online/backend/ZentorIO.h"

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/screens/LoadingScene.h"
#include "online/backend/BackendAddress.h"
#include "online/backend/LocalBackend.h"
#include "online/services/Network.h"
#include "online/social/FBManager.h"
#include "online/sync/UserDataServices.h"

namespace pyre {
namespace {

constexpr std::string_view kServerIndexKey = "SERVER_INDEX";
constexpr std::string_view kVersionCodeKey = "VersionCode";

}  // namespace

/// The address in force: the command line's, else the deployment's, else a backend on this machine.
std::string ZentorIO::ServerUrl(Server server) {
  const BackendSettings& settings = Service<BackendSettings>();
  if (!settings.url.empty()) return settings.url;
  const Deployment& deployment = ZentorConfig::Settings();
  const std::string& deployed =
      server == ZentorIO::Server::Publish ? deployment.liveServerUrl : deployment.sandboxServerUrl;
  return deployed.empty() ? LocalBackendUrl(TheLocalBackendPlan().port) : deployed;
}

void ZentorIO::Init() {
  // exchange sets the flag and returns its old value, so a second Init leaves before it could
  // double the subscriptions.
  if (std::exchange(isInitialised, true)) return;
  DevicePreferences().SetInt(kVersionCodeKey, ZentorConfig::versionCode);
  OnDataChange.DebounceFrame().Subscribe(Life(), [this](auto) { UploadRequestQueue(); });
  LoginState = ELoginState::LOGOUT;
  Engine::Current().OnPhase(Phase::Begin, [this] { PollSocket(); });
  const int index = CurrentServer();
  // Only a stored index of 1 selects Test; 0, the default, and any other value select Publish.
  // ServerList must be filled before this, since operator[] yields an empty address for a missing
  // entry.
  Connect(ServerList[index == 1 ? Server::Test : Server::Publish]);
  Service<Scenes>().loaded.Add(Life(), [this](int) { OnSceneLoaded(); });
  facebook->FirstInit();
  ListenToSocialLogins();
}

void ZentorIO::ListenToSocialLogins() {
  // A failed social login ends a subscription to the login stream; listening again keeps the connect buttons alive.
  facebook->LoginObservable().Subscribe(
      Life(), [this](const auto&) { LinkFacebook(); },
      [this](std::exception_ptr) {
        Log::Info("The social login failed; waiting for the next");
        ListenToSocialLogins();
      });
}

void ZentorIO::Connect(const std::string& serverUri) {
  // An open connection is left alone. A socket that exists but is not connected is opened again as
  // it is, so serverUri counts only while no socket has been made.
  if (socketManager && socketManager->IsConnected()) return;
  if (!socketManager) {
    // The check gives an empty text for an acceptable address. A refusal leaves socketManager
    // null, so a later call can try another address.
    if (const std::string refusal = CheckBackendUrl(serverUri); !refusal.empty()) {
      Log::Error("The backend is not contacted: " + refusal);
      return;
    }
    const auto& make = Service<BackendSocketFactory>().make;
    if (!make) return;
    socketManager = make(BackendSocketOptions{.url = serverUri});
    if (!socketManager) return;
    // Hooked before the socket opens, so the first connect event finds its handler, and once per
    // socket, so no event is handled twice.
    HookSocketEvents();
  }
  socketManager->Connect();
}

void ZentorIO::HookSocketEvents() {
  socketManager->OnConnect([this] { OnConnect(); });
  socketManager->OnDisconnect([this](const std::string& reason) { OnDisconnect(reason); });
  socketManager->OnReconnecting([this] { OnReconnecting(); });
  socketManager->On(net::Events::kMsgAsync, [this](const std::string& json) { OnPush(json); });
  socketManager->OnConnectError([](const std::string& reason) {
    Log::Error((reason.find("time") != std::string::npos ? "connect_timeout " : "connect_error ") + reason);
  });
}

void ZentorIO::PollSocket() {
  if (socketManager) socketManager->Poll();
}

Stream<> ZentorIO::Connected() const {
  // _ConnectSubject fires at every connection, so a caller that wants a single value takes
  // First(), as StartLogin does.
  if (connectStateValue == ConnectState::ACTION_CONNECTED) return Stream<>::Just({});
  return _ConnectSubject;
}

void ZentorIO::OnConnect() {
  // Set first, because a login started on the next line reads it through Connected() and then goes
  // ahead at once. A login already waiting is joined instead, and _ConnectSubject below wakes it.
  connectStateValue = ConnectState::ACTION_CONNECTED;
  SendLoginRequest(false).Subscribe(Life(), {}, [](std::exception_ptr) {});
  _ConnectSubject.Next();
}

void ZentorIO::OnDisconnect(const std::string& reason) {
  Log::Info("The backend's connection is lost: " + reason);
  connectStateValue = ConnectState::ACTION_DISCONNECTED;
  LoginState = ELoginState::LOGOUT;
  // Callers who wait on a running login are told now; its reply can no longer come over this
  // connection.
  if (Logining && _loginAsyncSubject) {
    const net::ZentorError lost(net::ZentorErrorCode::CheckInternet, CheckInternetMessage());
    _loginAsyncSubject->Fail(std::make_exception_ptr(net::ZentorException(lost)));
  }
  Logining = false;
  loginReplyLimit.Dispose();
  // Callbacks of the old attempt compare their number with this one: if attempt 3 was running, the
  // count is now 4 and they do nothing.
  ++loginAttempt;
  ForgetRequestsInFlight();
  UserDataServices::Instance().AllowUpload(false, "OnDisconnect");
}

void ZentorIO::OnReconnecting() { connectStateValue = ConnectState::ACTION_RESCONNECTING; }

void ZentorIO::OnSceneLoaded() {
  // A second-device error that came during a battle was only noted in multi_device; the first
  // scene loaded outside battle shows it.
  if (!IsPlaying() && multi_device) OnMultipleDevice();
}

bool ZentorIO::IsPlaying() { return Service<Scenes>().Current() == LoadingScene::kBattle; }

int ZentorIO::CurrentServer() { return DevicePreferences().GetInt(kServerIndexKey, 0); }
void ZentorIO::CurrentServer(int index) { DevicePreferences().SetInt(kServerIndexKey, index); }

// A missing key reads as 0, so a fresh install counts as never connected.
bool ZentorIO::NerverConnectToServer() { return DevicePreferences().GetInt(FIRST_TIME_CONNECT_SERVER, 0) == 0; }
void ZentorIO::NerverConnectToServer(bool) { DevicePreferences().SetInt(FIRST_TIME_CONNECT_SERVER, 1); }

bool ZentorIO::IntenetAvaiable() { return Service<Network>().isReachable; }

void ZentorIO::Close() {
  // The socket object stays, so a later Connect reopens the same one with its handlers in place.
  if (ZentorIO& client = Instance(); client.socketManager) client.socketManager->Close();
}

void ZentorIO::OnPush(const std::string& json) {
  try {
    net::MessageResponse push;
    // Read in two steps: the envelope first, then the body as the type its Name calls for. A body
    // that does not read, or a name not listed here, is passed over without a log line.
    if (const net::ReadError error = net::ReadRecord(json, push)) {
      Log::Warning("A push that does not read: " + error.what);
      return;
    }
    if (push.Name == REMOTECONFIG_RESPONSE) {
      if (const auto config = net::ReadAs<net::RemoteConfigResponse>(push.Body.text)) {
        Json table = Json::Object();
        for (const auto& [key, value] : config->Data) table.Set(key, value);
        ZentorRemoteConfig::OnLoadConfig(table);
      }
    } else if (push.Name == DATA_CHANGED_RESPONSE) {
      if (const auto changed = net::ReadAs<net::DataChangedResponse>(push.Body.text)) {
        UserDataServices& sync = UserDataServices::Instance();
        // Queued local changes are dropped before the server's values are applied, the same order
        // that the login and link paths keep.
        sync.ClearPrivateQueue("HandlePrivateData");
        sync.HandleDataChanged(changed->Message, changed->Data, changed->AllKey, changed->DataVersion,
                               changed->ProtectedKey, "DataChange From Server");
      }
    } else if (push.Name == ON_USER_LOGIN) {
      if (const auto login = net::ReadAs<net::OnUserLogin>(push.Body.text))
        ZentorObservable::OnUserLogin().Next(*login);
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("A push could not be handled: ") + error.what());
  }
}

}  // namespace pyre
