#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Stream.h"
#include "foundation/managers/Singleton.h"
#include "net/messages/Catalogue.h"
#include "online/ApplicationStart.h"
#include "online/backend/BackendSocket.h"

namespace pyre {

class FBManager;

/// The one client of the account backend: its connection, the login on every connection, and every request and
/// reply. Replies, pushes and time-outs all arrive on the game's thread, at the start of a frame.
class ZentorIO final : public IService, public SingletonClass<ZentorIO> {
 public:
  enum class Server { Publish = 0, Test = 1 };
  enum class ConnectState {
    INITIAL = 0,
    ACTION_CONNECTED = 1,
    ACTION_DISCONNECTED = 2,
    ACTION_RECONNECTED = 3,
    ACTION_RESCONNECTING = 4,
  };
  enum class ELoginState { LOGINED = 0, LOGOUT = 1, BANNED = 2 };

  using SuccessCallback = std::function<void(const net::MessageResponse&)>;
  using ErrorCallback = std::function<void(const net::ZentorError&)>;
  using TimeOutCallback = std::function<void()>;

  static constexpr std::string_view TAG = "ZentorIO";
  static constexpr std::string_view REMOTECONFIG_RESPONSE = "REMOTECONFIG_RESPONSE";
  static constexpr std::string_view DATA_CHANGED_RESPONSE = "DATA_CHANGED_RESPONSE";
  static constexpr std::string_view ON_USER_LOGIN = "ON_USER_LOGIN";
  static constexpr std::string_view FIRST_TIME_CONNECT_SERVER = "FIRST_TIME_CONNECT_SERVER";
  static constexpr std::string_view REQUEST_GUARANTEED_CACHED = "REQUEST_GUARANTEED_CACHED";
  static constexpr std::string_view REQUEST_GUARANTEED_COUNT = "REQUEST_GUARANTEED_COUNT";
  /// A login whose reply does not come in this time fails as if the server were down.
  static constexpr float kLoginReplySeconds = 15;
  static constexpr float kConnectWaitSeconds = 10;
  static constexpr float kLoginOverlaySeconds = 15;
  static constexpr float kLinkSeconds = 30;

  ZentorIO();
  ~ZentorIO() override;

  void Init() override;
  /// Makes the connection when none is open, and opens it.
  void Connect(const std::string& serverUri);
  /// The address in force: the command line's, else the deployment's, else a backend on this machine.
  static std::string ServerUrl(Server server);
  /// Yields once: at once when connected, else at the next connection.
  Stream<> Connected() const;

  static int CurrentServer();
  static void CurrentServer(int index);
  static bool NerverConnectToServer();
  /// Whatever it is given, marks the install as having logged in.
  static void NerverConnectToServer(bool);
  static bool IntenetAvaiable();
  static bool IsLogined() { return Instance().LoginState == ELoginState::LOGINED; }
  static ELoginState GetLoginState() { return Instance().LoginState; }
  BackendSocket* GetSocket() const { return socketManager.get(); }
  static void Close();
  static void ChangeServer() {}
  void LoadMyFlag() {}

  // Login and linking.

  /// Yields once when logged in, or fails with a `net::ZentorException`. With `showLoading` the wait shows, and most
  /// failures open a dialog.
  Stream<> SendLoginRequest(bool showLoading);
  /// Yields at once when logged in, else at the next login.
  Stream<> LoginSequence() const;
  static net::MobileLoginRequest LoginRequest();
  void OnLoginError(const net::ZentorError& error, bool showLoading);
  void OnMultipleDevice();
  /// Links the social account that has just logged in.
  void LinkFacebook();
  void LoginGoogle();
  void OnLoginGoogle(const std::string& id, const std::string& displayName, const std::string& imageUrl);
  void LoginGameCenter();
  void OnGameCenterLogin(bool success);

  // Sending.

  void SendMessage(const net::MessageRequest& request, SuccessCallback onSuccess = {}, ErrorCallback onError = {},
                   float timeout = 0, TimeOutCallback onTimeOut = {});
  void SendMessageT(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError, float timeout,
                    TimeOutCallback onTimeOut = {});
  /// Sent now when logged in, else kept on the device and sent after the next login; kept until the server takes it.
  void SendMessageG(const net::MessageRequest& request);
  void SendMessageG(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError = {});
  /// Logs in first; yields the reply's body as text, or fails.
  Stream<std::string> SendMessageText(const net::MessageRequest& request, float timeout, bool showLoading);
  template <class T>
  Stream<T> SendMessage(const net::MessageRequest& request, float timeout, bool showLoading);
  void SendMessageAsync(const net::MessageRequest& request);
  void SendMessageTimeServer(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                             float timeout = 0, TimeOutCallback onTimeOut = {});
  void SendMessageClan(const net::MessageRequest& request);
  void SendMessageGuildChat(const net::MessageRequest& request);
  void SendMessageMailBox(const net::MessageRequest& request);
  void LogClient(const std::string& reason, const std::string& action, const std::string& note);
  /// Opens the guaranteed queue and has it sent.
  void QueueRequest(bool allow);
  /// How many requests wait in the guaranteed queue.
  int QueuedRequestCount();

  int connectState() const { return static_cast<int>(connectStateValue); }
  ConnectState GetConnectState() const { return connectStateValue; }
  bool Logining = false;
  bool multi_device = false;
  std::optional<net::ZentorError> last_zentorException;
  bool allowQueue = false;
  static inline bool lb_reopen_game = false;
  static inline std::string WebClientId;
  std::map<Server, std::string> ServerList;
  /// The production backend and the test one: settings of the deployment.
  static std::string server() { return ServerUrl(Server::Publish); }
  static std::string server_test() { return ServerUrl(Server::Test); }
  /// How the Google sign-in would be asked for; this machine has none.
  struct GoogleSignInConfiguration {
    std::string WebClientId;
    bool RequestIdToken = true;
    bool UseGameSignIn = false;
  } configuration;
  Subject<> OnLoginSuccess;
  Subject<> OnDataChange;
  FBManager& fbManager() { return *facebook; }

 private:
  struct GuaranteedQueue;

  /// "Check internet" and the codes of the connection.
  static std::string CheckInternetMessage();
  void ListenToSocialLogins();
  void HookSocketEvents();
  void OnConnect();
  void OnDisconnect(const std::string& reason);
  void OnReconnecting();
  /// The connection's own "connect" that follows does the work.
  void OnReconnect() {}
  void OnSceneLoaded();
  void OnPush(const std::string& json);
  void PollSocket();

  void StartLogin(bool showLoading);
  void FinishLogin(const net::MessageResponse& reply, bool showLoading);
  void FailLogin(const net::ZentorError& error, bool showLoading);
  void OnLoginSucess(const net::MessageResponse& reply);
  void OnLogin(const net::ProfileModel& profile);
  void DoLoginAction(const net::ProfileModel& profile);
  void LoadMyAvatar(const std::string& facebookId);
  void UploadAllData(const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey,
                     const std::string& location);
  void OnLinkFacebookSuccess(const net::LinkResponse& reply);
  void OnLinkFailed(const std::string& reason);
  void ReactToLinkError(const net::ZentorError& error);

  void SendMessageP(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError);
  void SendMsg(const net::MessageData& envelope, SuccessCallback onSuccess, ErrorCallback onError,
               std::string_view event = net::Events::kMsg);
  /// Emits and reads the acknowledgement: a reply, a code-0 error for one that does not read, or `onNoReply` when
  /// the link drops first.
  void EmitRequest(const net::MessageData& envelope, std::string_view event, SuccessCallback onSuccess,
                   ErrorCallback onError, std::function<void()> onNoReply);
  void SendMessageG(const net::MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                    bool logSuccess);
  void SendQueued(const std::string& key, bool isChain);
  void UploadRequestQueue();
  void SaveCachedData();
  GuaranteedQueue& Queue();
  /// After a lost link, the requests sent on it wait for the next.
  void ForgetRequestsInFlight();

  static bool IsPlaying();

  /// The one connection, made once and kept while it is open.
  std::unique_ptr<BackendSocket> socketManager;
  ConnectState connectStateValue = ConnectState::INITIAL;
  ELoginState LoginState = ELoginState::LOGOUT;
  Subject<> _ConnectSubject;
  std::shared_ptr<Subject<>> _loginAsyncSubject;
  int loginAttempt = 0;
  TimerHandle loginReplyLimit;
  std::unique_ptr<GuaranteedQueue> requestQueue;
  std::unique_ptr<FBManager> facebook;
  bool isInitialised = false;
};

template <class T>
Stream<T> ZentorIO::SendMessage(const net::MessageRequest& request, float timeout, bool showLoading) {
  const Stream<std::string> body = SendMessageText(request, timeout, showLoading);
  return Stream<T>([body](Observer<T> observer) {
    body.Subscribe(
        observer.subscription.OwnerLife(),
        [observer](const std::string& json) {
          T reply;
          if (const net::ReadError error = net::ReadRecord(json, reply)) {
            observer.Fail(std::make_exception_ptr(net::ZentorException(net::ZentorError({}, error.what))));
            return;
          }
          observer.Next(reply);
          observer.Complete();
        },
        [observer](std::exception_ptr error) { observer.Fail(error); });
  });
}

}  // namespace pyre
