/*
 * Keeps a chat session on top of a Socket.IO client, turning the service's JSON events into stored
 * channels and callbacks. When the socket connects it sends a hello, and the session counts as
 * connected once the service's answer arrives. Names asked for and channels granted are kept
 * apart: the first list survives a lost link and is sent again after the next hello, the second is
 * filled from the service's replies. Incoming events pass through one handler, which updates the
 * state before it tells the owner.
 */
#include "net/chat/ChatClient.h"

#include <nlohmann/json.hpp>

namespace net::chat {
namespace {

using nlohmann::json;

std::string Text(const json& body, const char* name) {
  const auto found = body.find(name);
  return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A field that is missing, or is not a whole number (such as 2.0 or "2"), gives the fallback.
int Whole(const json& body, const char* name, int fallback = 0) {
  const auto found = body.find(name);
  return found != body.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::vector<std::string> Names(const json& body, const char* name) {
  std::vector<std::string> names;
  if (const auto list = body.find(name); list != body.end() && list->is_array())
    for (const auto& item : *list)
      if (item.is_string()) names.push_back(item.get<std::string>());
  return names;
}

// Callbacks are optional, and calling an empty `std::function` would throw.
template <class... Args, class Callback>
void Tell(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

ChatClient::ChatClient(ClientOptions options) {
  // Set before the options are moved into the socket, so it overrides the caller's namespace.
  options.nameSpace = std::string(kNamespace);
  socket = std::make_unique<SocketIoClient>(std::move(options));
  Hook();
}

ChatClient::~ChatClient() = default;

// The handlers capture `this` and are set in the constructor, before a connection can be asked
// for.
void ChatClient::Hook() {
  socket->OnConnect([this] { socket->Emit(ToService::kHello, json{{"version", version}, {"device", device}}.dump()); });
  socket->OnDisconnect([this](std::string_view reason) {
    // Cleared before the callback runs, so the owner already sees the client as not connected. A
    // link that drops before the hello was answered is not reported. Channels stay, so their lines
    // can still be read while the link is down.
    const bool was = std::exchange(isConnected, false);
    if (was) Tell(callbacks.onDisconnected, std::string(reason));
  });
  for (const auto event :
       {ToClient::kConnected, ToClient::kSubscribed, ToClient::kUnsubscribed, ToClient::kMessages, ToClient::kRefused})
    socket->On(std::string(event), [this, event](std::string_view text) { Heard(event, text); });
}

bool ChatClient::Connect(std::string gameVersion, std::string deviceId) {
  version = std::move(gameVersion);
  device = std::move(deviceId);
  return socket->Connect();
}

void ChatClient::Disconnect() {
  socket->Close();
  // Forgetting the names means that a later `Connect` subscribes to nothing by itself. Pointers
  // got from `Find` are no longer valid after this.
  wanted.clear();
  channels.clear();
}

bool ChatClient::Subscribe(const std::vector<std::string>& names, int historyLength) {
  // Names given before the hello is answered are not remembered; the caller has to ask again.
  if (!isConnected) return false;
  for (const auto& name : names)
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) wanted.push_back(name);
  // One length serves every channel: after a lost link they are all asked for with the latest
  // call's value.
  history = historyLength;
  return socket->Emit(ToService::kSubscribe, json{{"channels", names}, {"history", historyLength}}.dump());
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& names) {
  // Done even without a connection, so that the names are not subscribed to again on return. The
  // channel itself stays until the service confirms.
  std::erase_if(wanted,
                [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); });
  return isConnected && socket->Emit(ToService::kUnsubscribe, json{{"channels", names}}.dump());
}

bool ChatClient::Say(const std::string& channel, const Line& line, std::string& refusal) {
  // The line is checked before the connection, so a bad line gets its own reason even when
  // offline.
  if (auto why = Refusal(line)) {
    refusal = std::move(*why);
    return false;
  }
  // Needs the service's grant, not just a call to `Subscribe`: until the reply has been polled,
  // the channel is not in the map.
  if (!isConnected || !channels.contains(channel)) {
    refusal = "not in that channel";
    return false;
  }
  const bool isSent = socket->Emit(ToService::kSay, json{{"channel", channel},
                                                         {"type", static_cast<int>(line.type)},
                                                         {"text", line.text},
                                                         {"icon", line.icon},
                                                         {"avatar", line.avatar}}
                                                        .dump());
  if (!isSent) refusal = "not connected";
  return isSent;
}

bool ChatClient::SendRaw(std::string_view event, std::string_view text) { return socket->Emit(event, text); }

// The pointer leads into the map: it holds until the channel is unsubscribed or `Disconnect`
// clears the map, and what it shows changes as lines are polled.
const Channel* ChatClient::Find(std::string_view channel) const {
  const auto found = channels.find(channel);
  return found == channels.end() ? nullptr : &found->second;
}

void ChatClient::Poll() { socket->Poll(); }

void ChatClient::Heard(std::string_view event, std::string_view text) {
  // Parsed without exceptions: malformed text comes back discarded and is dropped, as is JSON that
  // is not an object.
  const auto body = json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return;
  if (event == ToClient::kConnected) {
    isConnected = true;
    self = {Text(body, "user"), Text(body, "name")};
    // Back after a lost link: the channels come again with their past lines.
    if (!wanted.empty()) socket->Emit(ToService::kSubscribe, json{{"channels", wanted}, {"history", history}}.dump());
    // Told after the old names are sent, so a new channel that the callback subscribes to is not
    // also part of that request.
    Tell(callbacks.onConnected);
  } else if (event == ToClient::kSubscribed) {
    const auto names = Names(body, "channels");
    std::vector<bool> results;
    if (const auto list = body.find("results"); list != body.end() && list->is_array())
      for (const auto& result : *list) results.push_back(result.is_boolean() && result.get<bool>());
    // Makes the two lists equally long, so the loop below can share an index: three names with the
    // results [true] become [true, false, false], and missing answers count as refusals.
    results.resize(names.size(), false);
    for (std::size_t i = 0; i < names.size(); ++i)
      if (results[i]) channels[names[i]] = Channel{names[i], {}, {}};
    Tell(callbacks.onSubscribed, names, results);
  } else if (event == ToClient::kUnsubscribed) {
    const auto names = Names(body, "channels");
    for (const auto& name : names) channels.erase(name);
    Tell(callbacks.onUnsubscribed, names);
  } else if (event == ToClient::kMessages) {
    // Lines for a channel that is not held are dropped without a callback, for instance those
    // arriving after an unsubscribe was confirmed.
    const auto found = channels.find(Text(body, "channel"));
    if (found == channels.end()) return;
    std::vector<Sender> senders;
    std::vector<HeardLine> lines;
    if (const auto list = body.find("messages"); list != body.end() && list->is_array())
      for (const auto& item : *list) {
        if (!item.is_object()) continue;
        HeardLine heard;
        // A type other than a challenge, or none, is read as plain text.
        heard.line.type =
            Whole(item, "type") == static_cast<int>(LineType::Challenge) ? LineType::Challenge : LineType::Text;
        heard.line.text = Text(item, "text");
        heard.line.icon = Whole(item, "icon", kNoIcon);
        heard.line.avatar = Whole(item, "avatar", kOwnPicture);
        heard.url = Text(item, "url");
        heard.rating = Whole(item, "rating");
        senders.push_back({Text(item, "user"), Text(item, "sender")});
        lines.push_back(std::move(heard));
      }
    auto& channel = found->second;
    // Past lines replace what is kept instead of adding to it, so lines sent again after a lost
    // link do not appear twice.
    if (body.value("history", false)) {
      channel.senders.clear();
      channel.messages.clear();
    }
    // Senders and lines are parallel lists: index i in one belongs to index i in the other, so
    // they must grow and shrink together.
    channel.senders.insert(channel.senders.end(), senders.begin(), senders.end());
    channel.messages.insert(channel.messages.end(), lines.begin(), lines.end());
    if (channel.messages.size() > kHistoryKept) {
      // The oldest lines stand at the front and go first. With a limit of 50, 48 kept and 5 new
      // make 53, so the first 3 go from both lists.
      const auto extra = static_cast<std::ptrdiff_t>(channel.messages.size() - kHistoryKept);
      channel.senders.erase(channel.senders.begin(), channel.senders.begin() + extra);
      channel.messages.erase(channel.messages.begin(), channel.messages.begin() + extra);
    }
    // Passes this event's lines alone, not the whole channel.
    Tell(callbacks.onGetMessages, found->first, senders, lines);
  } else if (event == ToClient::kRefused) {
    Tell(callbacks.onRefused, Text(body, "reason"));
  }
}

}  // namespace net::chat
