#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/SocketIoClient.h"
#include "net/chat/ChatProtocol.h"

/// This device's side of the lobby chat (ChatProtocol.h): it says who it is, subscribes to channels, says lines and
/// keeps what each channel has heard. As the socket under it, it tells nothing until `Poll()`, where every callback
/// runs.
namespace net::chat {

/// Who said a line, as the service saw it.
struct Sender {
  std::string user;  // the account's id
  std::string name;
};

/// A line heard, with the sender's picture and rating that the service put to it.
struct HeardLine {
  Line line;
  std::string url;
  int rating = 0;
};

/// What one channel has heard, oldest first; it keeps as many lines as the service does.
struct Channel {
  std::string name;
  std::vector<Sender> senders;
  std::vector<HeardLine> messages;
};

struct ChatCallbacks {
  std::function<void()> onConnected;
  std::function<void(const std::string& reason)> onDisconnected;
  std::function<void(const std::vector<std::string>& channels, const std::vector<bool>& results)> onSubscribed;
  std::function<void(const std::vector<std::string>& channels)> onUnsubscribed;
  /// New lines of a channel, after the channel has kept them.
  std::function<void(const std::string& channel, const std::vector<Sender>& senders,
                     const std::vector<HeardLine>& messages)>
      onGetMessages;
  /// The service would not take something this client sent.
  std::function<void(const std::string& reason)> onRefused;
};

class ChatClient {
 public:
  /// The socket's options; its namespace is the chat's whatever they say.
  explicit ChatClient(ClientOptions options);
  ~ChatClient();

  /// Connects as the account that this device logged in to, among the players of that game version. False for an
  /// address that cannot be used.
  bool Connect(std::string version, std::string device);
  void Disconnect();
  /// Whether the service has taken this client's hello.
  bool IsConnected() const { return isConnected; }
  /// The account and the name the service knows this client by.
  const Sender& Self() const { return self; }

  bool Subscribe(const std::vector<std::string>& channels, int history);
  bool Unsubscribe(const std::vector<std::string>& channels);
  /// Says a line on a subscribed channel; false, with the reason, for one the service would refuse or while not
  /// connected. The line comes back through `onGetMessages` once the service has it.
  bool Say(const std::string& channel, const Line& line, std::string& refusal);
  /// Sends an event as it stands, unchecked: for tests of the service.
  bool SendRaw(std::string_view event, std::string_view json);

  /// The channels subscribed to, by name.
  const Channel* Find(std::string_view channel) const;

  ChatCallbacks callbacks;

  void Poll();

 private:
  void Hook();
  void Heard(std::string_view event, std::string_view json);

  std::unique_ptr<SocketIoClient> socket;
  std::string version, device;
  bool isConnected = false;
  Sender self;
  std::map<std::string, Channel, std::less<>> channels;
  std::vector<std::string> wanted;  // subscribed to again after a lost link
  int history = 0;
};

}  // namespace net::chat
