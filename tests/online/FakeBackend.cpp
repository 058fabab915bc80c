/*
 * Plays the backend inside the test's process, behind the same socket interface that the client
 * uses. Attach has the client build its socket here; what the client sends is recorded, and the
 * answer function may reply to it at once. Replies, pushes, connects and disconnects are queued,
 * and run only when the client polls. A test can therefore decide, frame by frame, what the client
 * has heard so far.
 */
#include "online/FakeBackend.h"

#include "online/backend/ZentorIO.h"

namespace pyre {

// Keeps nothing of its own beyond a reference to the fake, so the fake must outlive any socket
// that a client still uses.
class FakeBackend::Socket final : public BackendSocket {
 public:
  explicit Socket(FakeBackend& backend) : backend(backend) {}

  // Only counts the attempt; the connection is up once the test calls Accept.
  void Connect() override { ++backend.connects; }
  void Close() override { backend.Drop("io client disconnect"); }
  bool IsConnected() const override { return backend.isConnected; }
  bool Emit(std::string_view event, const std::string& json) override { return Send(event, json, {}); }
  bool EmitWithAck(std::string_view event, const std::string& json, float, OnAck onAck) override {
    return Send(event, json, std::move(onAck));
  }
  void On(std::string_view event, OnEvent handler) override { backend.handlers[std::string(event)] = handler; }
  void OnConnect(std::function<void()> handler) override { backend.onConnect = handler; }
  void OnDisconnect(OnReason handler) override { backend.onDisconnect = handler; }
  void Poll() override { backend.Poll(); }

 private:
  bool Send(std::string_view event, const std::string& json, OnAck onAck) {
    // A message sent while disconnected is refused and not recorded, so the counts cover only what
    // reached the backend.
    if (!backend.isConnected) return false;
    const Json envelope = Json::Parse(json);
    // Messages spell their name with either case, and those without a Body are kept whole as the
    // body.
    const std::string name = envelope["Name"].IsString() ? envelope["Name"].AsString() : envelope["name"].AsString();
    Request& request = backend.requests.emplace_back(
        Request{std::string(event), name, envelope.Has("Body") ? envelope["Body"] : envelope, std::move(onAck)});
    if (!backend.answer) return true;
    // An answer of nullopt leaves the request open, to be settled later by Reply or Drop.
    if (const auto reply = backend.answer(request)) backend.Reply(request, *reply);
    return true;
  }

  FakeBackend& backend;
};

void FakeBackend::Attach() {
  // The factory has to be in place before Connect, which is when the client makes its socket.
  Service<BackendSocketFactory>().make = [this](const BackendSocketOptions&) {
    return std::make_unique<Socket>(*this);
  };
  ZentorIO& client = ZentorIO::Instance();
  client.Connect(client.ServerList[ZentorIO::Server::Publish]);
}

std::string FakeBackend::Success(const Json& body) {
  Json reply;
  reply.Set("Status", 1);
  reply.Set("Body", body);
  return reply.Dump();
}

std::string FakeBackend::Failure(int code, const std::string& message) {
  Json reply;
  reply.Set("Status", 0);
  reply.Set("Error", Json().Set("Error", code).Set("ErrorMessage", message));
  return reply.Dump();
}

// The answer function stays, so a restarted game meets the same behaviour.
void FakeBackend::Forget() {
  requests.clear();
  deliveries.clear();
  handlers.clear();
  onConnect = {};
  onDisconnect = {};
  isConnected = false;
}

void FakeBackend::Accept() {
  isConnected = true;
  Deliver([this] {
    if (onConnect) onConnect();
  });
}

void FakeBackend::Drop(const std::string& reason) {
  if (!isConnected) return;
  isConnected = false;
  // Open requests fail first and the disconnect is queued after them, so the client hears of each
  // lost reply before it hears that the connection is gone.
  for (Request& request : requests) {
    if (request.isAnswered || !request.ack) continue;
    request.isAnswered = true;
    Deliver([ack = request.ack] { ack(BackendSocket::AckReply{false, "", "disconnected"}); });
  }
  Deliver([this, reason] {
    if (onDisconnect) onDisconnect(reason);
  });
}

void FakeBackend::Push(const std::string& name, const Json& body) {
  Json push;
  push.Set("Status", 1);
  push.Set("Name", name);
  push.Set("Body", body);
  Deliver([this, json = push.Dump()] {
    // Looked up on delivery: a handler set after the push still gets it, and with none the push is
    // lost.
    if (const auto found = handlers.find("msgAsync"); found != handlers.end()) found->second(json);
  });
}

void FakeBackend::Reply(Request& request, const std::string& reply) {
  // A request is answered once at most; a second reply, or one to a message sent without a
  // callback, does nothing.
  if (request.isAnswered || !request.ack) return;
  request.isAnswered = true;
  Deliver([ack = request.ack, reply] { ack(BackendSocket::AckReply{true, reply, ""}); });
}

void FakeBackend::Poll() {
  // Takes the whole queue first: whatever a callback queues in turn waits for the next poll, and
  // the list being walked does not change.
  for (auto now = std::exchange(deliveries, {}); !now.empty(); now.pop_front()) now.front()();
}

std::vector<FakeBackend::Request*> FakeBackend::Named(const std::string& name) {
  std::vector<Request*> found;
  for (Request& request : requests) {
    if (request.name == name) found.push_back(&request);
  }
  return found;
}

FakeBackend::Request* FakeBackend::Last(const std::string& name) {
  const auto found = Named(name);
  return found.empty() ? nullptr : found.back();
}

std::optional<std::string> AcceptEverything(const FakeBackend::Request& request) {
  if (request.name == "MOBILE_LOGIN_REQUEST") {
    // Sends the client's own data version back, so the login reply never claims newer data than
    // the client has.
    return FakeBackend::Success(Json().Set("ZentorId", "Z1").Set("DataVersion", request.body["DataVersion"]));
  }
  if (request.event == "msgAsync") return std::nullopt;
  return FakeBackend::Success();
}

}  // namespace pyre
