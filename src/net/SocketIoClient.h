#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A Socket.IO client over WebSocket, with a network thread of its own. Nothing it hears reaches the caller until
/// `Poll()`, which the game calls at the start of a frame on the main thread: every handler and acknowledgement runs
/// inside it. Sends never wait: while the link is down they fail at once, and nothing is kept to send later.
namespace net {

struct ClientOptions {
  /// "ws://127.0.0.1:2268/socket.io/" or "wss://host:2268/socket.io/". The plain scheme is accepted only for a
  /// loopback host, so that what the game sends to a remote backend is always encrypted.
  std::string url = "ws://127.0.0.1:2268/socket.io/";
  std::string nameSpace = "/";
  std::map<std::string, std::string> query;  // added to the WebSocket's address after EIO and transport
  double connectTimeoutSeconds = 60;         // from the start of an attempt to the namespace's answer
  bool reconnect = true;
  double reconnectDelayMinSeconds = 1;  // doubled at each failed attempt, up to the max
  double reconnectDelayMaxSeconds = 5;
  double randomisation = 0.5;         // each delay is spread over (1 ± this) of itself
  std::int64_t maxPayload = 1000000;  // a larger frame from the server closes the link
  std::string caFile;                 // for wss: a PEM file of trusted certificates beside the system's
};

struct AckReply {
  bool ok = false;
  std::string json;   // the acknowledgement's first argument, as JSON text ("null" when it had none)
  std::string error;  // when not ok: "timeout", "disconnected", "not connected"
};

class SocketIoClient {
 public:
  using EventHandler = std::function<void(std::string_view json)>;
  using ConnectHandler = std::function<void()>;
  using ReasonHandler = std::function<void(std::string_view reason)>;
  using AckHandler = std::function<void(const AckReply&)>;

  explicit SocketIoClient(ClientOptions options);
  ~SocketIoClient();
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  /// Starts connecting, and keeps the link up (reconnecting after a loss) until `Close()`. False, with the reason in
  /// `LastError()`, for a URL that cannot be used.
  bool Connect();
  /// Closes the link and stops reconnecting. Pending acknowledgements fail at the next `Poll()`.
  void Close();
  /// Whether the namespace is connected, as the network thread knows it now.
  bool IsConnected() const;
  std::string LastError() const;

  /// The first argument of each "event" the server sends, as JSON text. One handler an event; a later one replaces it.
  void On(std::string event, EventHandler handler);
  void OnConnect(ConnectHandler handler);
  /// After each loss of a connected link, and after `Close()`: "io server disconnect", "io client disconnect",
  /// "ping timeout", "transport close", "transport error", "parse error". As with the reference client, a link that
  /// the server ended on purpose ("io server disconnect") is not reconnected: `Connect()` again for that.
  void OnDisconnect(ReasonHandler handler);
  /// A failed attempt to connect: time-out, refusal, TLS failure, or the server's refusal of the namespace.
  void OnConnectError(ReasonHandler handler);
  /// Each time an attempt to reconnect starts, with its number from 1.
  void OnReconnecting(std::function<void(int attempt)> handler);

  /// Sends an event with one argument (JSON text; empty sends none). False at once while not connected, or when the
  /// packet is larger than the server said it takes (`LastError()` tells).
  bool Emit(std::string_view event, std::string_view json);
  /// As `Emit`, asking for an acknowledgement. The handler runs exactly once in a later `Poll()`: with the reply, or
  /// not ok after `timeoutSeconds` or when the link drops. False (and the handler never runs) while not connected.
  bool EmitWithAck(std::string_view event, std::string_view json, double timeoutSeconds, AckHandler handler);

  /// Runs the handlers of everything heard since the last call, and fails the acknowledgements that ran out of time.
  void Poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

/// The wait before reconnecting after `attempt` failed attempts in a row: the least delay doubled each time, up to the
/// most, then spread by the randomisation; `unit` is a random number in [0, 1).
double ReconnectDelaySeconds(const ClientOptions& options, int attempt, double unit);

/// Whether the URL's host is this machine (127.0.0.0/8, ::1 or localhost).
bool IsLoopbackUrl(std::string_view url);

}  // namespace net
