#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "online/backend/BackendSocket.h"

namespace pyre {

/// A backend in the test's own process, behind the client's socket. Every request is recorded; `answer` replies to
/// it, or leaves it waiting when it gives nothing. Whatever the client is told arrives only when it polls, as from
/// a real connection.
class FakeBackend {
 public:
  /// One request as the client sent it.
  struct Request {
    std::string event;
    std::string name;
    Json body;
    BackendSocket::OnAck ack;
    bool isAnswered = false;
  };
  using Answer = std::function<std::optional<std::string>(const Request&)>;

  /// Installs itself as the game's way to the backend, and connects the game's client to it.
  void Attach();
  /// Replies that the client reads as it would a server's.
  static std::string Success(const Json& body = Json());
  static std::string Failure(int code, const std::string& message = "");

  /// Forgets the game that it served, for one that starts again.
  void Forget();
  void Accept();
  /// The link drops: waiting requests end without a reply.
  void Drop(const std::string& reason = "transport close");
  void Push(const std::string& name, const Json& body);
  /// Answers a request that was left waiting.
  void Reply(Request& request, const std::string& reply);

  /// The requests of that wire name, in the order sent.
  std::vector<Request*> Named(const std::string& name);
  Request* Last(const std::string& name);
  int Count(const std::string& name) { return static_cast<int>(Named(name).size()); }

  Answer answer;
  std::deque<Request> requests;
  bool isConnected = false;
  int connects = 0;

 private:
  class Socket;
  friend class Socket;

  void Deliver(std::function<void()> delivery) { deliveries.push_back(std::move(delivery)); }
  void Poll();

  std::deque<std::function<void()>> deliveries;
  std::function<void()> onConnect;
  BackendSocket::OnReason onDisconnect;
  std::map<std::string, BackendSocket::OnEvent, std::less<>> handlers;
};

/// Answers logins like a server that knows this device, and takes every upload.
std::optional<std::string> AcceptEverything(const FakeBackend::Request& request);

}  // namespace pyre
