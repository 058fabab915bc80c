/*
 * Drives the social service for login, friends, invitations, app requests and sharing. Login and
 * logout travel as events through FacebookWrapper, from which each observable picks one event
 * type. The other requests answer through action callbacks, which may be unset and are tested
 * before they run. The list requests share _listNode, so its contents belong to the latest reply
 * that refilled or cleared it. Replies are handled through a plain this, so the manager must
 * outlive its pending requests.
 */
#include "online/social/FBManager.h"

#include <algorithm>
#include <regex>

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/data/Preferences.h"
#include "foundation/config/ZentorConfig.h"

namespace pyre {
namespace {

constexpr std::string_view kNextInvitableFriendsKey = "FBNextInvitableFriends";
const std::vector<std::string> kReadPermissions{"public_profile", "email"};
const std::vector<std::string> kFriendsPermissions{"public_profile", "email", "user_friends"};
constexpr std::string_view kAvatarQuery = "/me/?fields=picture.width(100).height(100),name";
constexpr std::string_view kFriendsQuery = "/me/friends?fields=id,name,picture.width(40).height(40)&limit=100";
constexpr std::string_view kInvitableQuery =
    "/me/invitable_friends?fields=id,name,picture.width(40).height(40)&limit=50";
constexpr std::string_view kAppRequestsQuery = "/me/apprequests?fields=created_time,data,from";
constexpr int kMostInvited = 50;

// Having no current token counts as not having the permission.
bool HasPermission(std::string_view permission) {
  const auto token = Social().CurrentAccessToken();
  return token && std::ranges::find(token->Permissions, permission) != token->Permissions.end();
}

// Decodes one part of a query: a plus becomes a space, and a percent sign with two hexadecimal
// digits becomes that byte. A broken escape stays as it is. For example, "a%20b+c%" gives "a b
// c%".
std::string PercentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size() && std::isxdigit(text[at + 1]) && std::isxdigit(text[at + 2])) {
      decoded.push_back(static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
      // Skips the two digits; the loop's own step then passes the percent sign.
      at += 2;
    } else {
      decoded.push_back(text[at] == '+' ? ' ' : text[at]);
    }
  }
  return decoded;
}

}  // namespace

FacebookWrapper::FacebookWrapper() {
  // One listener that does nothing, so that raising the stream never meets an empty list.
  eventStream.store(std::make_shared<const Listeners>(Listeners{{0, [](const auto&) {}}}));
}

// Changes a copy of the list and swaps it in, so a round of events under way goes on over the list
// it loaded. If another change got in first, the exchange fails and reloads current, and the copy
// is made anew from that. The returned id is the one RemoveListener takes.
int FacebookWrapper::AddListener(Listener listener) {
  const int id = nextId++;
  auto current = eventStream.load();
  std::shared_ptr<const Listeners> replaced;
  do {
    auto copy = std::make_shared<Listeners>(*current);
    // The listener is copied and not moved, because a failed exchange runs this step again.
    copy->emplace_back(id, listener);
    replaced = std::move(copy);
  } while (!eventStream.compare_exchange_weak(current, replaced));
  return id;
}

// Works by copy and swap like AddListener. An unknown id removes nothing.
void FacebookWrapper::RemoveListener(int id) {
  auto current = eventStream.load();
  std::shared_ptr<const Listeners> replaced;
  do {
    auto copy = std::make_shared<Listeners>(*current);
    std::erase_if(*copy, [id](const auto& entry) { return entry.first == id; });
    replaced = std::move(copy);
  } while (!eventStream.compare_exchange_weak(current, replaced));
}

void FacebookWrapper::OnEventStream(std::shared_ptr<const IFacebookEvent> event) const {
  auto& self = const_cast<FacebookWrapper&>(*this);
  // Listeners whose life is over are dropped before the list is loaded, so they do not receive
  // this event.
  for (auto it = self.listenerLives.begin(); it != self.listenerLives.end();) {
    if (it->second.IsOver()) {
      self.RemoveListener(it->first);
      it = self.listenerLives.erase(it);
    } else {
      ++it;
    }
  }
  // Holding the list keeps it alive and unchanged for the whole round. A listener may therefore
  // add or remove listeners while it runs; the change shows from the next event on.
  const std::shared_ptr<const Listeners> listeners = eventStream.load();
  for (const auto& [id, listener] : *listeners) listener(event);
}

// Replaces all three values together, so a caller that wants to keep one must pass it again.
void DataManager::Set(std::string facebookId, std::string name, std::string avatar) {
  DataManager& held = Service<DataManager>();
  held.facebookId = std::move(facebookId);
  held.fbName = std::move(name);
  held.avatarLink = std::move(avatar);
}

FBManager::FBManager() : ShareLink(ZentorConfig::Settings().OPEN_LINK_RATE) {}

bool FBManager::IsInit() const { return Social().IsInitialized(); }
bool FBManager::IsLogin() const { return IsInit() && Social().IsLoggedIn(); }

// Empty without a login, and also when the service reports a login but has no token.
std::optional<std::string> FBManager::UserId() const {
  if (!IsLogin()) return std::nullopt;
  const auto token = Social().CurrentAccessToken();
  return token ? std::optional(token->UserId) : std::nullopt;
}

// When the service is already up, this only activates the app. OnInitSuccess is raised on the
// other path alone, after Init has called back.
void FBManager::FirstInit() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    return;
  }
  Social().Init([this] {
    Social().ActivateApp();
    OnInitSuccess.Next();
  });
}

void FBManager::FirstLogin() {
  if (Social().IsLoggedIn()) return;
  Social().LogInWithReadPermissions(kReadPermissions, [this](const SocialResult& result) { HandleLogin(result); });
}

// For a player who is already logged in, the stream completes without an event, so the caller must
// handle completion as well as values.
Stream<std::shared_ptr<const LoginEvent>> FBManager::Login() {
  if (Social().IsLoggedIn()) {
    return Stream<std::shared_ptr<const LoginEvent>>(
        [](Observer<std::shared_ptr<const LoginEvent>> observer) { observer.Complete(); });
  }
  FirstLogin();
  return LoginObservable();
}

void FBManager::HandleLogin(const SocialResult& result) {
  // A plain cancel raises no event, so listeners hear only of success or error. A cancelled result
  // that also carries an error counts as an error.
  if (result.Error.empty() && result.Cancelled) return;
  // The result is only lent to this call, while the event is shared and may be kept longer, so the
  // event gets its own copy.
  const auto kept = std::make_shared<const SocialResult>(result);
  if (!result.Error.empty()) Log::Info(Format("Login Error:{0}", result.Error));
  _facebookWrapper.OnEventStream(std::make_shared<LoginEvent>(kept, result.Error.empty()));
}

Stream<std::shared_ptr<const LoginEvent>> FBManager::LoginObservable() {
  return _facebookWrapper.EventStream<LoginEvent>();
}

// Turns the typed event into a bare signal. The inner subscription is tied to the life of the
// observer's owner.
Stream<> FBManager::LoginFBObservable() {
  const auto events = _facebookWrapper.EventStream<LoginFBEvent>();
  return Stream<>([events](Observer<std::monostate> observer) {
    events.Subscribe(observer.subscription.OwnerLife(), [observer](const auto&) { observer.Next({}); });
  });
}

Stream<> FBManager::LogoutObservable() {
  const auto events = _facebookWrapper.EventStream<LogoutEvent>();
  return Stream<>([events](Observer<std::monostate> observer) {
    events.Subscribe(observer.subscription.OwnerLife(), [observer](const auto&) { observer.Next({}); });
  });
}

// Raises the event that LoginFBObservable passes on. HandleLogin raises only LoginEvent, so code
// that wants this signal sent must call here.
void FBManager::OnLoginFBObservable() { _facebookWrapper.OnEventStream(std::make_shared<LoginFBEvent>()); }

void FBManager::Logout() {
  Social().LogOut();
  // Sent after LogOut has returned, so listeners run once the logout has been requested.
  _facebookWrapper.OnEventStream(std::make_shared<LogoutEvent>());
}

void FBManager::GetAvatarLink() {
  Social().Graph(std::string(kAvatarQuery), SocialService::Method::GET, {}, [this](const SocialResult& result) {
    if (!result.Error.empty()) {
      Log::Info(Format("AvatarQuery  Error:{0}", result.Error));
      if (GetAvatarLinkFailAction) GetAvatarLinkFailAction(result.Error);
      return;
    }
    const std::string address = result.RawResult["picture"]["data"]["url"].AsString();
    if (GetAvatarLinkSuccessAction) GetAvatarLinkSuccessAction(address);
  });
}

// Asks for the friends permission only when the token lacks it. The login result is ignored: a
// cancel, an error and a refusal all leave the permission missing, and so end in the same failure
// action.
void FBManager::GetAllFriends() {
  if (HasPermission("user_friends")) return QueryFriends();
  Social().LogInWithReadPermissions(kFriendsPermissions, [this](const SocialResult&) {
    if (HasPermission("user_friends")) return QueryFriends();
    if (GetAllFriendsFailAction) GetAllFriendsFailAction("Dont have permission.");
  });
}

void FBManager::QueryFriends() {
  Social().Graph(std::string(kFriendsQuery), SocialService::Method::GET, {},
                 [this](const SocialResult& result) { HandleFriends(result); });
}

// An error leaves the list of the previous reply in place; only a good reply replaces it.
void FBManager::HandleFriends(const SocialResult& result) {
  if (!result.Error.empty()) {
    Log::Info(Format("Apprequest Error:{0}", result.Error));
    if (GetAllFriendsFailAction) GetAllFriendsFailAction(result.Error);
    return;
  }
  _listNode.clear();
  for (const Json& node : result.RawResult["data"].Items()) _listNode.push_back(node);
  if (GetAllFriendsSuccessAction) GetAllFriendsSuccessAction(_listNode);
}

std::string FBManager::_nextInvitableFriends() const { return DevicePreferences().GetString(kNextInvitableFriendsKey); }

void FBManager::_nextInvitableFriends(const std::string& cursor) {
  DevicePreferences().SetString(kNextInvitableFriendsKey, cursor);
}

// Fetches one page per call. The cursor is stored on the device, so paging goes on across runs:
// the first call sends no cursor, and if its reply names a next page, the second call sends that
// reply's "after" cursor. An empty cursor asks for the first page.
void FBManager::GetInvitableFriends() {
  const std::string cursor = _nextInvitableFriends();
  std::string query(kInvitableQuery);
  if (!cursor.empty()) query.append("&after=").append(cursor);
  Social().Graph(query, SocialService::Method::GET, {}, [this](const SocialResult& result) {
    if (!result.Error.empty()) {
      // Forgets the cursor, so that one the service no longer accepts cannot make every later call
      // fail.
      _nextInvitableFriends("");
      if (GetInvitableFriendsFailAction) GetInvitableFriendsFailAction(result.Error);
      return;
    }
    _listNode.clear();
    for (const Json& node : result.RawResult["data"].Items()) _listNode.push_back(node);
    const Json& paging = result.RawResult["paging"];
    // The last page names no next one, which clears the cursor, and the following call begins
    // again at the first page.
    _nextInvitableFriends(paging["next"].AsString().empty() ? "" : paging["cursors"]["after"].AsString());
    if (GetInvitableFriendsSuccessAction) GetInvitableFriendsSuccessAction(_listNode);
  });
}

// Passes an empty list, which names no recipients.
void FBManager::SendInvite(const std::string& dataToSend) { SendInvite(dataToSend, {}); }

void FBManager::SendInvite(const std::string& dataToSend, const std::vector<std::string>& to) {
  Social().AppRequest("Come to play with me.", to, kMostInvited, dataToSend, "",
                      [this](const SocialResult& result) { HandleInvite(result); });
}

// Adds no limit of its own; SendInvite passes kMostInvited along with the list.
void FBManager::Send50InviteWithHandle(const std::string& dataToSend, const std::vector<std::string>& to) {
  SendInvite(dataToSend, to);
}

// The error is tested before the cancel, so a result with both is reported as a failure. The other
// two outcomes clear the shared list, even a cancel.
void FBManager::HandleInvite(const SocialResult& result) {
  if (!result.Error.empty()) {
    Log::Info(Format("SendInvite Error:{0}", result.Error));
    if (SendInviteFailAction) SendInviteFailAction(result.Error);
    return;
  }
  _listNode.clear();
  if (result.Cancelled) {
    if (SendInviteCancelledAction) SendInviteCancelledAction();
  } else if (SendInviteSuccessAction) {
    SendInviteSuccessAction();
  }
}

std::vector<std::pair<std::string, std::string>> FBManager::GetParams(const std::string& address) {
  // Group 2 is the name and group 3 the value, both decoded afterwards. A name needs a question
  // mark or an ampersand before it, and a value may be empty. For example, "?request_ids=1%2C2&x="
  // gives request_ids with "1,2" and x with an empty value. Repeated names are all kept, in order.
  static const std::regex kParameter(R"([\?&](([^&=]+)=([^&=#]*)))");
  std::vector<std::pair<std::string, std::string>> parameters;
  for (auto it = std::sregex_iterator(address.begin(), address.end(), kParameter); it != std::sregex_iterator(); ++it) {
    parameters.emplace_back(PercentDecoded((*it)[2].str()), PercentDecoded((*it)[3].str()));
  }
  return parameters;
}

// Fetches the app requests only if the link that opened the game has a request_ids parameter. A
// link without one runs neither the success nor the failure action.
void FBManager::CheckAppLink() {
  Social().GetAppLink([this](const SocialResult& result) {
    const std::string address = result.RawResult.AsString();
    if (!result.Error.empty() || address.empty()) {
      if (AppRequestFailAction) AppRequestFailAction("No app request.");
      return;
    }
    const auto parameters = GetParams(address);
    const bool namesRequests =
        std::ranges::any_of(parameters, [](const auto& parameter) { return parameter.first == "request_ids"; });
    if (namesRequests) GetRequestInvite();
  });
}

void FBManager::GetRequestInvite() {
  Social().Graph(std::string(kAppRequestsQuery), SocialService::Method::GET, {},
                 [this](const SocialResult& result) { HandleAppRequest(result); });
}

void FBManager::HandleAppRequest(const SocialResult& result) {
  if (!result.Error.empty()) {
    Log::Info(Format("Apprequest Error:{0}", result.Error));
    if (AppRequestFailAction) AppRequestFailAction(result.Error);
    return;
  }
  _listNode.clear();
  for (const Json& node : result.RawResult["data"].Items()) {
    // Adds the request to the list only if it carries data, so the list may be shorter than the
    // reply.
    HanldeNode(node);
    // Every request fetched is used up, whether it carries data or not.
    Social().Graph(node["id"].AsString(), SocialService::Method::DELETE, {}, [](const SocialResult&) {});
  }
  // Does not wait for the deletions, whose outcomes are ignored.
  if (AppRequestSuccessAction) AppRequestSuccessAction(_listNode);
}

void FBManager::HanldeNode(const Json& node) {
  if (!node["data"].AsString().empty()) _listNode.push_back(node);
}

void FBManager::ShareFacebook() {
  const Deployment& deployment = ZentorConfig::Settings();
  Social().ShareLink(deployment.OPEN_LINK_RATE, "Orbelline", "Lets have a great adventure.", deployment.OPEN_LINK_RATE,
                     SocialService::ShareDialogMode::FEED, [this](const SocialResult& result) {
                       // Gets the result whatever the outcome, so the callback itself must tell
                       // success, cancel and error apart.
                       if (GetShareResult) GetShareResult(result);
                     });
}

void FBManager::CheckUserLikes() {
  Social().Graph("me/likes/" + ZentorConfig::Settings().LinkGroupWeb, SocialService::Method::GET, {},
                 [this](const SocialResult& result) {
                   if (!result.Error.empty()) {
                     Log::Info(Format("Apprequest Error:{0}", result.Error));
                     if (GetAllFriendsFailAction) GetAllFriendsFailAction(result.Error);
                     return;
                   }
                   // The list may end up empty; what that means is left to CheckUserLike, which
                   // runs either way.
                   _listNode.clear();
                   for (const Json& node : result.RawResult["data"].Items()) _listNode.push_back(node);
                   if (CheckUserLike) CheckUserLike(_listNode);
                 });
}

}  // namespace pyre
