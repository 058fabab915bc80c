#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A Socket.IO server over WebSocket: the handshake, the heartbeat, namespaces, acknowledgements and pushes. Handlers
/// run on the server's network threads; those of one connection run one at a time, in the order its packets came.
namespace net {

/// One client's socket on one namespace.
using ConnectionId = std::uint64_t;

struct ServerOptions {
  std::string address = "127.0.0.1";
  int port = 2268;  // 0 picks a free one; `Port()` tells which
  std::string path = "/socket.io/";
  std::int64_t maxPayload = 1000000;  // a larger frame closes the connection
  int pingIntervalMs = 25000;
  int pingTimeoutMs = 20000;
  int threads = 1;
};

/// Answers an event that asked for an acknowledgement: call it once with the reply's JSON text. For an event that
/// asked for none it is empty. It may be kept and called later, from any thread; a second call is ignored.
class Ack {
 public:
  Ack() = default;
  explicit Ack(std::function<void(std::string_view json)> send) : send(std::move(send)) {}
  explicit operator bool() const { return static_cast<bool>(send); }
  void operator()(std::string_view json) const {
    if (send) send(json);
  }

 private:
  std::function<void(std::string_view)> send;
};

/// The answer to a plain HTTP GET beside the Socket.IO path.
struct HttpAnswer {
  int status = 200;
  std::string contentType = "application/octet-stream";
  std::string body;
};

class SocketIoServer {
 public:
  /// Gets the request's target (its path and query); nothing for "not found".
  using HttpHandler = std::function<std::optional<HttpAnswer>(std::string_view target)>;
  using ConnectionHandler = std::function<void(ConnectionId)>;
  using EventHandler = std::function<void(ConnectionId, std::string_view json, const Ack& ack)>;

  explicit SocketIoServer(ServerOptions options);
  ~SocketIoServer();
  SocketIoServer(const SocketIoServer&) = delete;
  SocketIoServer& operator=(const SocketIoServer&) = delete;

  /// Binds and starts serving. False, with the reason, when the port is taken (`AddressInUse()` then tells so) or the
  /// address is bad. Register namespaces and handlers before.
  bool Start(std::string& error);
  bool AddressInUse() const;
  /// Closes every connection and stops the threads. Also done by the destructor.
  void Stop();
  int Port() const;

  /// A namespace exists once something is registered on it; a client that asks for another one is refused.
  void OnConnect(const std::string& nameSpace, ConnectionHandler handler);
  void OnDisconnect(const std::string& nameSpace, ConnectionHandler handler);
  /// The first argument of each such event, as JSON text ("null" when it had none).
  void On(const std::string& nameSpace, const std::string& event, EventHandler handler);

  /// Answers the plain GETs of paths that begin with `pathPrefix` (such as "/pictures/"), on a network thread. Every
  /// other path but the Socket.IO one is not found.
  void OnHttpGet(std::string pathPrefix, HttpHandler handler);

  /// Sends an event with one argument to one connection. False when it is gone.
  bool Push(ConnectionId connection, std::string_view event, std::string_view json);
  /// Closes one connection's namespace, telling the client so.
  void Disconnect(ConnectionId connection);
  /// How many clients are connected at the Engine.IO level, and when the last one left.
  int ClientCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace net
