#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/SocketIoServer.h"

/// The backend's message handlers, each registered by its wire name from a file of its own:
///   const backend::RegisterMessage kTime("GET_TIME", [](backend::Backend& backend, const backend::Request& request) {
///     return backend::Reply::Success(R"({"timeServer":"..."})");
///   });
/// A request comes as the envelope {Body, Name, Log} on "msg" (answered through its acknowledgement with the reply
/// envelope {Status, Msg, Body, Error, Name, Log}) or on "msgAsync" (not answered). Those of one connection run one
/// at a time, in the order they came.
namespace backend {

class Backend;

/// Error codes that the backend itself gives.
inline constexpr int kErrorUnknown = 1;  // a request that is malformed, unknown, or failed inside the backend
inline constexpr int kErrorNotLogin = 1007;

struct Request {
  net::ConnectionId connection = 0;
  std::string name;  // the envelope's Name, the wire name
  std::string body;  // the envelope's Body as JSON text ("null" when absent)
};

struct ErrorRecord {
  int code = kErrorUnknown;
  std::string message;
  bool clearData = false;
  std::string details = "null";  // JSON text of ErrorDetails, an object of lists of texts
};

struct Reply {
  int status = 1;
  std::string msg;
  std::string body = "null";  // JSON text
  std::optional<ErrorRecord> error;

  static Reply Success(std::string bodyJson = "null");
  static Reply Failure(int code, std::string message);
  static Reply Failure(ErrorRecord error);
};

/// Thrown by a handler for a request it cannot read (a missing member, a wrong type): the client gets a failure reply
/// with the message, code `kErrorUnknown`.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using MessageHandler = std::function<Reply(Backend&, const Request&)>;
using AsyncHandler = std::function<void(Backend&, const Request&)>;
using ConnectionHook = std::function<void(Backend&, net::ConnectionId)>;

struct RegisterMessage {
  RegisterMessage(std::string name, MessageHandler handler);
};
struct RegisterAsyncMessage {
  RegisterAsyncMessage(std::string name, AsyncHandler handler);
};
/// Runs when a client's connection to the root namespace opens or closes, on that connection's turn.
struct RegisterConnectionHooks {
  RegisterConnectionHooks(ConnectionHook onConnect, ConnectionHook onDisconnect);
};

/// A service of its own on another namespace of the backend's server, made as the backend is and ended before the
/// store it may use: `RegisterNamespace kRooms([](Backend& b, net::SocketIoServer& s) { return ...; })`.
class NamespaceService {
 public:
  virtual ~NamespaceService() = default;
};
using NamespaceFactory = std::function<std::unique_ptr<NamespaceService>(Backend&, net::SocketIoServer&)>;
struct RegisterNamespace {
  explicit RegisterNamespace(NamespaceFactory make);
};
const std::vector<NamespaceFactory>& NamespaceFactories();

const MessageHandler* FindMessageHandler(std::string_view name);
void RunConnectHooks(Backend& backend, net::ConnectionId connection);
void RunDisconnectHooks(Backend& backend, net::ConnectionId connection);
const AsyncHandler* FindAsyncHandler(std::string_view name);

/// The reply envelope of a request of that name, as JSON text.
std::string EncodeReply(const Reply& reply, std::string_view name);

}  // namespace backend
