/*
 * Keeps the tables of message handlers, connection hooks and namespace factories, and builds the
 * reply envelope. The Register objects fill the tables from their constructors, and the backend
 * reads them later by name or in order of registration. The tables are statics inside functions,
 * made on first use, so registering from another file's static initialisation works whatever order
 * the files are initialised in.
 */
#include "server/MessageRegistry.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace backend {
namespace {

using nlohmann::ordered_json;

std::vector<std::pair<ConnectionHook, ConnectionHook>>& ConnectionHooks() {
  static std::vector<std::pair<ConnectionHook, ConnectionHook>> hooks;
  return hooks;
}

template <class Handler>
std::map<std::string, Handler, std::less<>>& Registered() {
  // There is one map for each handler type, so a name may be registered both as a message and as
  // an async message. std::less<> lets Find search by string_view without building a string.
  static std::map<std::string, Handler, std::less<>> handlers;
  return handlers;
}

template <class Handler>
void Register(std::string name, Handler handler) {
  if (!Registered<Handler>().emplace(std::move(name), std::move(handler)).second)
    throw std::logic_error("two handlers of one message");
}

template <class Handler>
const Handler* Find(std::string_view name) {
  const auto& handlers = Registered<Handler>();
  const auto found = handlers.find(name);
  // The pointer stays valid as other handlers are added, because map entries do not move, and
  // nothing here erases them.
  return found == handlers.end() ? nullptr : &found->second;
}

ordered_json ParseOrNull(const std::string& text) {
  auto value = ordered_json::parse(text, nullptr, false);
  return value.is_discarded() ? ordered_json() : value;
}

}  // namespace

Reply Reply::Success(std::string bodyJson) { return Reply{1, {}, std::move(bodyJson), std::nullopt}; }

Reply Reply::Failure(int code, std::string message) { return Failure(ErrorRecord{code, std::move(message)}); }

Reply Reply::Failure(ErrorRecord error) {
  // Braced initialisers are evaluated left to right, so the message is copied before error is
  // moved from.
  Reply reply{0, error.message, "null", std::move(error)};
  return reply;
}

RegisterMessage::RegisterMessage(std::string name, MessageHandler handler) {
  Register(std::move(name), std::move(handler));
}

RegisterAsyncMessage::RegisterAsyncMessage(std::string name, AsyncHandler handler) {
  Register(std::move(name), std::move(handler));
}

RegisterConnectionHooks::RegisterConnectionHooks(ConnectionHook onConnect, ConnectionHook onDisconnect) {
  ConnectionHooks().emplace_back(std::move(onConnect), std::move(onDisconnect));
}

std::vector<NamespaceFactory>& Namespaces() {
  static std::vector<NamespaceFactory> factories;
  return factories;
}

RegisterNamespace::RegisterNamespace(NamespaceFactory make) { Namespaces().push_back(std::move(make)); }
const std::vector<NamespaceFactory>& NamespaceFactories() { return Namespaces(); }

const MessageHandler* FindMessageHandler(std::string_view name) { return Find<MessageHandler>(name); }
const AsyncHandler* FindAsyncHandler(std::string_view name) { return Find<AsyncHandler>(name); }

// Hooks run in order of registration, and either one of a pair may be empty. A hook that throws
// keeps the later ones from running.
void RunConnectHooks(Backend& backend, net::ConnectionId connection) {
  for (const auto& [onConnect, onDisconnect] : ConnectionHooks())
    if (onConnect) onConnect(backend, connection);
}

void RunDisconnectHooks(Backend& backend, net::ConnectionId connection) {
  for (const auto& [onConnect, onDisconnect] : ConnectionHooks())
    if (onDisconnect) onDisconnect(backend, connection);
}

std::string EncodeReply(const Reply& reply, std::string_view name) {
  ordered_json envelope;
  envelope["Status"] = reply.status;
  envelope["Msg"] = reply.msg;
  envelope["Body"] = ParseOrNull(reply.body);
  if (reply.error) {
    envelope["Error"] = {{"Error", reply.error->code},
                         {"ErrorMessage", reply.error->message},
                         {"ClearData", reply.error->clearData},
                         {"ErrorDetails", ParseOrNull(reply.error->details)},
                         {"CustomData", nullptr}};
  } else {
    envelope["Error"] = nullptr;
  }
  envelope["Name"] = std::string(name);
  envelope["Log"] = false;
  // Invalid UTF-8, for instance in an error message, is replaced instead of making dump throw.
  // Answer calls this outside its handler's try block.
  return envelope.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace backend
