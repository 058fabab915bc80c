/*
 * Adapts net::SocketIoClient to the BackendSocket interface, so a holder of the pointer from
 * MakeSocketIoBackend deals with the interface alone. The options are translated once, at
 * construction; after that each call is forwarded to the client. Handlers are wrapped on the way
 * in, so that they receive owned strings and the interface's own AckReply.
 */
#include "online/backend/SocketIoBackend.h"

#include "engine/core/Log.h"
#include "net/SocketIoClient.h"

namespace pyre {
namespace {

/// How long an acknowledgement may take when the caller sets no limit: a reply this late is lost, and what waits on
/// it is free to ask again.
constexpr double kLongestReplySeconds = 120;

class SocketIoBackend final : public BackendSocket {
 public:
  explicit SocketIoBackend(const BackendSocketOptions& options) : client(ToClientOptions(options)) {}

  void Connect() override {
    // A failure to connect is only logged: the caller gets no result and no exception from it.
    if (!client.Connect()) Log::Error("The backend cannot be reached: " + client.LastError());
  }
  void Close() override { client.Close(); }
  bool IsConnected() const override { return client.IsConnected(); }
  bool Emit(std::string_view event, const std::string& json) override { return client.Emit(event, json); }
  bool EmitWithAck(std::string_view event, const std::string& json, float timeoutSeconds, OnAck onAck) override {
    // A timeout of 15 stays 15, while 0 or a negative one becomes 120, so each request has an end.
    const double limit = timeoutSeconds > 0 ? timeoutSeconds : kLongestReplySeconds;
    return client.EmitWithAck(event, json, limit, [onAck](const net::AckReply& reply) {
      onAck(AckReply{reply.ok, reply.json, reply.error});
    });
  }
  void On(std::string_view event, OnEvent handler) override {
    client.On(std::string(event), [handler](std::string_view json) { handler(std::string(json)); });
  }
  void OnConnect(std::function<void()> handler) override { client.OnConnect(std::move(handler)); }
  void OnDisconnect(OnReason handler) override {
    client.OnDisconnect([handler](std::string_view reason) { handler(std::string(reason)); });
  }
  void OnReconnecting(std::function<void()> handler) override {
    // The client passes a number with this event; the interface's handler takes none, so it is
    // dropped.
    client.OnReconnecting([handler](int) { handler(); });
  }
  void OnConnectError(OnReason handler) override {
    client.OnConnectError([handler](std::string_view reason) { handler(std::string(reason)); });
  }
  void Poll() override { client.Poll(); }

 private:
  // Static, because it runs in the constructor's initialiser list to build client.
  static net::ClientOptions ToClientOptions(const BackendSocketOptions& options) {
    net::ClientOptions wire;
    wire.url = options.url;
    wire.connectTimeoutSeconds = options.connectTimeoutSeconds;
    wire.reconnectDelayMinSeconds = options.reconnectDelayMin;
    wire.reconnectDelayMaxSeconds = options.reconnectDelayMax;
    wire.randomisation = options.randomizationFactor;
    return wire;
  }

  net::SocketIoClient client;
};

}  // namespace

std::unique_ptr<BackendSocket> MakeSocketIoBackend(const BackendSocketOptions& options) {
  return std::make_unique<SocketIoBackend>(options);
}

}  // namespace pyre
