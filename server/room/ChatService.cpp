#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "net/chat/ChatProtocol.h"
#include "server/Backend.h"
#include "server/MessageRegistry.h"
#include "server/handlers/Accounts.h"
#include "server/handlers/Pvp.h"
#include "server/room/EventMembers.h"

// The lobby chat, on its own namespace beside the rooms: channels by game version, each keeping its last lines for
// those who come later. A client says which device it is, and speaks from then on as that device's account: every
// line goes out under the account's id, name, picture and rating as the backend has them, whatever the client says.
// One lock holds the whole service, and lines are sent while it is held, so that everyone hears a channel in one order.
namespace backend {
namespace {

using nlohmann::json;
namespace wire = net::chat;

constexpr std::size_t kLongestDeviceId = 128;
constexpr std::size_t kLongestVersion = 64;

struct Speaker {
  std::string version;
  std::string account;  // empty until its hello is taken
  std::set<std::string> channels;
};

struct Channel {
  std::deque<json> lines;
  std::set<net::ConnectionId> listeners;
};

/// Reads a member of a message, or throws the reason the message is refused.
struct Message : EventMembers {
  std::vector<std::string> Channels() const {
    const auto found = body.find("channels");
    if (found == body.end() || !found->is_array()) throw BadRequest("channels is a list of names");
    if (found->size() > wire::kMaxChannels) throw BadRequest("too many channels");
    std::vector<std::string> names;
    for (const auto& name : *found) {
      if (!name.is_string()) throw BadRequest("channels is a list of names");
      if (auto why = wire::ChannelRefusal(name.get<std::string>())) throw BadRequest(*why);
      names.push_back(name.get<std::string>());
    }
    return names;
  }
};

class ChatService final : public NamespaceService {
 public:
  ChatService(Backend& backend, net::SocketIoServer& server) : backend(backend), server(server) {
    const std::string ns(wire::kNamespace);
    server.OnConnect(ns, [this](net::ConnectionId id) {
      std::lock_guard lock(mutex);
      speakers[id];
    });
    server.OnDisconnect(ns, [this](net::ConnectionId id) {
      std::lock_guard lock(mutex);
      Leave(id, speakers[id], {});
      speakers.erase(id);
    });
    On(wire::ToService::kHello, &ChatService::Hello);
    On(wire::ToService::kSubscribe, &ChatService::Subscribe);
    On(wire::ToService::kUnsubscribe, &ChatService::Unsubscribe);
    On(wire::ToService::kSay, &ChatService::Say);
  }

 private:
  using Handler = void (ChatService::*)(net::ConnectionId, Speaker&, const Message&);

  /// What the service will not take is answered by `refused` with the reason, and nobody else hears of it.
  void On(std::string_view event, Handler handler) {
    server.On(std::string(wire::kNamespace), std::string(event),
              [this, handler](net::ConnectionId id, std::string_view text, const net::Ack&) {
                std::lock_guard lock(mutex);
                const auto found = speakers.find(id);
                if (found == speakers.end()) return;
                const auto body = json::parse(text, nullptr, false);
                try {
                  if (body.is_discarded() || !body.is_object()) throw BadRequest("a message is an object");
                  (this->*handler)(id, found->second, Message{body});
                } catch (const BadRequest& error) {
                  Send(id, wire::ToClient::kRefused, {{"reason", error.what()}});
                } catch (const std::exception& error) {
                  fmt::print(stderr, "pyrelune-backend: a chat message failed: {}\n", error.what());
                  Send(id, wire::ToClient::kRefused, {{"reason", "the chat could not do that"}});
                }
              });
  }

  void Send(net::ConnectionId id, std::string_view event, const json& body) {
    server.Push(id, event, body.dump(-1, ' ', false, json::error_handler_t::replace));
  }

  /// Channels are those of one game version: players who cannot meet in a room do not talk either.
  static std::string KeyOf(const Speaker& speaker, const std::string& channel) {
    return speaker.version + '\n' + channel;
  }

  static void RequireHello(const Speaker& speaker) {
    if (speaker.account.empty()) throw BadRequest("say hello first");
  }

  void Hello(net::ConnectionId id, Speaker& speaker, const Message& message) {
    if (!speaker.account.empty()) throw BadRequest("hello was said already");
    const auto version = message.Get<std::string>("version", "");
    const auto device = message.Get<std::string>("device", "");
    if (version.size() > kLongestVersion) throw BadRequest("version is too long");
    if (device.empty() || device.size() > kLongestDeviceId) throw BadRequest("device is missing or too long");
    const auto account = accounts::AccountOfDevice(backend.GetStore(), device);
    if (!account) throw BadRequest("log in to the game first");
    speaker.version = version;
    speaker.account = account->id;
    Send(id, wire::ToClient::kConnected, {{"user", account->id}, {"name", account->displayName}});
  }

  void Subscribe(net::ConnectionId id, Speaker& speaker, const Message& message) {
    RequireHello(speaker);
    const auto names = message.Channels();
    const auto history =
        static_cast<std::size_t>(std::clamp(message.Get<int>("history", 0), 0, static_cast<int>(wire::kHistoryKept)));
    std::set<std::string> after = speaker.channels;
    after.insert(names.begin(), names.end());
    if (after.size() > wire::kMaxChannels) throw BadRequest("too many channels");
    Send(id, wire::ToClient::kSubscribed, {{"channels", names}, {"results", std::vector<bool>(names.size(), true)}});
    for (const auto& name : names) {
      speaker.channels.insert(name);
      auto& channel = channels[KeyOf(speaker, name)];
      channel.listeners.insert(id);
      const auto from = channel.lines.size() - std::min(history, channel.lines.size());
      json past = json::array();
      for (auto line = channel.lines.begin() + static_cast<std::ptrdiff_t>(from); line != channel.lines.end(); ++line)
        past.push_back(*line);
      Send(id, wire::ToClient::kMessages, {{"channel", name}, {"history", true}, {"messages", past}});
    }
  }

  void Unsubscribe(net::ConnectionId id, Speaker& speaker, const Message& message) {
    RequireHello(speaker);
    const auto names = message.Channels();
    Leave(id, speaker, std::set<std::string>(names.begin(), names.end()));
    Send(id, wire::ToClient::kUnsubscribed, {{"channels", names}});
  }

  /// Leaves those channels, or all of them when none are named.
  void Leave(net::ConnectionId id, Speaker& speaker, const std::set<std::string>& names) {
    for (auto name = speaker.channels.begin(); name != speaker.channels.end();) {
      if (!names.empty() && !names.contains(*name)) {
        ++name;
        continue;
      }
      if (const auto found = channels.find(KeyOf(speaker, *name)); found != channels.end())
        found->second.listeners.erase(id);
      name = speaker.channels.erase(name);
    }
  }

  void Say(net::ConnectionId, Speaker& speaker, const Message& message) {
    RequireHello(speaker);
    const auto name = message.Get<std::string>("channel", "");
    if (!speaker.channels.contains(name)) throw BadRequest("subscribe to a channel before saying anything in it");
    wire::Line line;
    const int type = message.Get<int>("type", 0);
    if (type != static_cast<int>(wire::LineType::Text) && type != static_cast<int>(wire::LineType::Challenge))
      throw BadRequest("a line is words or a challenge");
    line.type = static_cast<wire::LineType>(type);
    line.text = message.Get<std::string>("text", "");
    line.icon = message.Get<int>("icon", wire::kNoIcon);
    line.avatar = message.Get<int>("avatar", wire::kOwnPicture);
    if (auto why = wire::Refusal(line)) throw BadRequest(*why);
    // Read again at each line, so that a new name or picture shows from the next line on.
    const auto account = accounts::FindAccount(backend.GetStore(), speaker.account);
    if (!account) throw BadRequest("log in to the game first");
    if (account->displayName.empty()) throw BadRequest("choose a name before you chat");
    const json said{{"user", account->id},       {"sender", account->displayName},
                    {"url", account->avatarUrl}, {"rating", pvp::RatingNow(backend, account->id)},
                    {"avatar", line.avatar},     {"type", type},
                    {"text", line.text},         {"icon", line.icon}};
    auto& channel = channels[KeyOf(speaker, name)];
    channel.lines.push_back(said);
    if (channel.lines.size() > wire::kHistoryKept) channel.lines.pop_front();
    const auto text =
        json{{"channel", name}, {"messages", json::array({said})}}.dump(-1, ' ', false, json::error_handler_t::replace);
    for (const auto listener : channel.listeners) server.Push(listener, wire::ToClient::kMessages, text);
  }

  Backend& backend;
  net::SocketIoServer& server;
  std::mutex mutex;
  std::map<net::ConnectionId, Speaker> speakers;
  std::map<std::string, Channel> channels;
};

const RegisterNamespace kChat([](Backend& backend, net::SocketIoServer& server) {
  return std::make_unique<ChatService>(backend, server);
});

}  // namespace
}  // namespace backend
