#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"
#include "engine/scene/Stream.h"
#include "online/social/SocialService.h"

namespace pyre {

/// An event of the social client's stream.
struct IFacebookEvent {
  virtual ~IFacebookEvent() = default;
  virtual bool IsSuccess() const = 0;
  virtual const SocialResult* Result() const = 0;
};

/// A login ended; not raised for a cancelled one.
class LoginEvent final : public IFacebookEvent {
 public:
  LoginEvent(std::shared_ptr<const SocialResult> result, bool isSuccess)
      : result(std::move(result)), success(isSuccess) {}
  bool IsSuccess() const override { return success; }
  const SocialResult* Result() const override { return result.get(); }

 private:
  std::shared_ptr<const SocialResult> result;
  bool success;
};

/// The backend has accepted the link of this social account.
struct LoginFBEvent final : IFacebookEvent {
  bool IsSuccess() const override { return true; }
  const SocialResult* Result() const override { return nullptr; }
};

struct LogoutEvent final : IFacebookEvent {
  bool IsSuccess() const override { return true; }
  const SocialResult* Result() const override { return nullptr; }
};

/// A failed event, as an error of its stream.
class FacebookException final : public std::runtime_error {
 public:
  explicit FacebookException(const SocialResult* result) : std::runtime_error(result ? result->Error : "") {}
};

/// The stream of the social client's events.
class FacebookWrapper {
 public:
  using Listener = std::function<void(const std::shared_ptr<const IFacebookEvent>&)>;

  FacebookWrapper();
  void OnEventStream(std::shared_ptr<const IFacebookEvent> event) const;
  /// The successful events of type T; a failed one ends the subscription with a `FacebookException`.
  template <class T>
  Stream<std::shared_ptr<const T>> EventStream();

 private:
  using Listeners = std::vector<std::pair<int, Listener>>;
  int AddListener(Listener listener);
  void RemoveListener(int id);

  /// Replaced whole on every change, so that a listener may come or go while the stream is raised.
  std::atomic<std::shared_ptr<const Listeners>> eventStream;
  int nextId = 1;
  std::vector<std::pair<int, Subscription>> listenerLives;
};

/// The linked social account, as the backend last told it.
class DataManager {
 public:
  static const std::string& FacebookID() { return Service<DataManager>().facebookId; }
  static const std::string& FbName() { return Service<DataManager>().fbName; }
  static const std::string& AvatarLink() { return Service<DataManager>().avatarLink; }
  static void Set(std::string facebookId, std::string name, std::string avatar);
  static void SetFacebookID(std::string id) { Service<DataManager>().facebookId = std::move(id); }

 private:
  std::string facebookId;
  std::string fbName;
  std::string avatarLink;
};

/// The game's client of the social service on the way to a linked account: it initialises the service, logs in and
/// out, and tells the backend client of each login. Friends, invitations and shares report to the callback slots.
class FBManager {
 public:
  using Nodes = std::vector<Json>;
  /// A result record that nothing fills.
  struct FBResult {};

  FBManager();

  std::function<void()> SendInviteSuccessAction;
  std::function<void()> SendInviteCancelledAction;
  std::function<void(const std::string&)> SendInviteFailAction;
  std::function<void(const Nodes&)> AppRequestSuccessAction;
  std::function<void(const std::string&)> AppRequestFailAction;
  std::function<void(const std::string&)> GetAvatarLinkSuccessAction;
  std::function<void(const std::string&)> GetAvatarLinkFailAction;
  std::function<void(const Nodes&)> GetAllFriendsSuccessAction;
  std::function<void(const std::string&)> GetAllFriendsFailAction;
  std::function<void(const Nodes&)> GetInvitableFriendsSuccessAction;
  std::function<void(const std::string&)> GetInvitableFriendsFailAction;
  std::function<void(const Nodes&)> CheckUserLike;
  std::function<void(const SocialResult&)> GetShareResult;
  std::function<void(int)> GetCurrentNumberFriend;
  Subject<> OnInitSuccess;
  std::string ShareLink;

  bool IsInit() const;
  bool IsLogin() const;
  std::optional<std::string> UserId() const;

  void FirstInit();
  Stream<> InitObservable() { return OnInitSuccess; }
  void FirstLogin();
  Stream<std::shared_ptr<const LoginEvent>> Login();
  Stream<std::shared_ptr<const LoginEvent>> LoginObservable();
  Stream<> LoginFBObservable();
  Stream<> LogoutObservable();
  void OnLoginFBObservable();
  void Logout();
  void GetAvatarLink();
  void GetAllFriends();
  void GetInvitableFriends();
  void SendInvite(const std::string& dataToSend);
  void SendInvite(const std::string& dataToSend, const std::vector<std::string>& to);
  void Send50InviteWithHandle(const std::string& dataToSend, const std::vector<std::string>& to);
  void CheckAppLink();
  void ShareFacebook();
  void CheckUserLikes();

 private:
  void HandleLogin(const SocialResult& result);
  void QueryFriends();
  void HandleFriends(const SocialResult& result);
  void HandleInvite(const SocialResult& result);
  void GetRequestInvite();
  void HandleAppRequest(const SocialResult& result);
  void HanldeNode(const Json& node);
  static std::vector<std::pair<std::string, std::string>> GetParams(const std::string& address);
  std::string _nextInvitableFriends() const;
  void _nextInvitableFriends(const std::string& cursor);

  FacebookWrapper _facebookWrapper;
  Nodes _listNode;
};

template <class T>
Stream<std::shared_ptr<const T>> FacebookWrapper::EventStream() {
  return Stream<std::shared_ptr<const T>>([this](Observer<std::shared_ptr<const T>> observer) {
    const int id = AddListener([this, observer](const std::shared_ptr<const IFacebookEvent>& event) {
      const auto typed = std::dynamic_pointer_cast<const T>(event);
      if (!typed) return;
      if (typed->IsSuccess()) return observer.Next(typed);
      observer.Fail(std::make_exception_ptr(FacebookException(typed->Result())));
    });
    // Ends with the subscription; the list drops a listener whose subscription is over when it is next raised.
    listenerLives.emplace_back(id, observer.subscription);
  });
}

}  // namespace pyre
