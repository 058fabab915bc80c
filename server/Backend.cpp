/*
 * Turns Socket.IO events on the root namespace into calls of the registered handlers. An event's
 * text is read into a Request and its handler is found by the envelope's Name; for "msg" and
 * "GET_TIME" the Reply goes back through the acknowledgement, while "msgAsync" gets no answer. One
 * mutex guards the sessions and the stop flag, and it is released before message handlers and
 * hooks run, so that these can call back into the backend. Construction wires the events before
 * Start binds the port; Run then blocks until Stop, an interrupt or the idle limit.
 */
#include "server/Backend.h"

#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "net/Codec.h"
#include "server/MessageRegistry.h"
#include "server/Store.h"

namespace backend {
namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// Neither the interrupt flag nor the client count notifies the condition variable, so Run looks at
// both this often.
constexpr auto kWatchEvery = std::chrono::milliseconds(100);

/// A member by name without regard to case, as the game's reader matches them.
const json* Member(const json& object, std::string_view name) {
  // Keys come in sorted order and the first match wins: with both "Body" and "body" present,
  // "Body" is taken, as capitals sort first.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const auto& key = it.key();
    // The sizes must be compared first, because this form of std::equal reads as many characters
    // of name as key has.
    if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(),
                                                [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return &it.value();
  }
  return nullptr;
}

/// The request in an envelope {Body, Name, Log}, or the reason it is not one.
std::optional<Request> ReadEnvelope(net::ConnectionId connection, std::string_view text, std::string& why) {
  // Checked on the raw text, before a tree is built from it and dumped again below.
  if (!net::JsonNestingWithin(text, net::kMaxJsonDepth)) {
    why = "the request nests too deep";
    return std::nullopt;
  }
  // With exceptions off, bad JSON gives a discarded value. That matters because Answer reads the
  // envelope outside a try block.
  const auto envelope = json::parse(text, nullptr, false);
  if (envelope.is_discarded() || !envelope.is_object()) {
    why = "a request is an object {Body, Name, Log}";
    return std::nullopt;
  }
  const auto* name = Member(envelope, "Name");
  if (!name || !name->is_string()) {
    why = "the request has no Name";
    return std::nullopt;
  }
  const auto* body = Member(envelope, "Body");
  // The body is written out again from the parsed tree, so its keys come out sorted: {"b":1,"a":2}
  // reaches the handler as {"a":2,"b":1}. An absent Body and a null one look the same to it.
  return Request{connection, name->get<std::string>(), body ? body->dump() : "null"};
}

}  // namespace

struct Backend::Impl {
  // Members are initialised in the order of their declaration, so options is filled before server
  // is built from it. `this->options` is needed there, as the parameter of the same name has been
  // moved from.
  Impl(Backend& backend, BackendOptions options, std::unique_ptr<Store> store)
      : backend(backend),
        options(std::move(options)),
        store(std::move(store)),
        server(ServerOptionsOf(this->options)) {}

  static net::ServerOptions ServerOptionsOf(const BackendOptions& options) {
    net::ServerOptions server;
    server.address = options.address;
    server.port = options.port;
    server.maxPayload = options.maxPayload;
    server.pingIntervalMs = options.pingIntervalMs;
    server.pingTimeoutMs = options.pingTimeoutMs;
    server.threads = options.threads;
    return server;
  }

  // Runs after Backend has set its impl pointer, because the namespace factories receive the
  // Backend and its methods go through that pointer.
  void Wire() {
    server.OnConnect("/", [this](net::ConnectionId id) {
      {
        // The session exists before the connect hooks run, and the lock ends with this block, so a
        // hook can call WithSession without blocking itself.
        std::lock_guard lock(mutex);
        sessions[id];
      }
      Guarded("connect", [&] { RunConnectHooks(backend, id); });
    });
    server.OnDisconnect("/", [this](net::ConnectionId id) {
      // The hooks run while the session is still there, so they can read its account. Guarded
      // catches their exceptions, so the erase below still happens.
      Guarded("disconnect", [&] { RunDisconnectHooks(backend, id); });
      std::lock_guard lock(mutex);
      sessions.erase(id);
    });
    // The event name is not passed on: a "GET_TIME" event also needs an envelope, and its Name
    // picks the handler.
    const auto answer = [this](net::ConnectionId id, std::string_view json, const net::Ack& ack) {
      Answer(id, json, ack);
    };
    server.On("/", "msg", answer);
    server.On("/", "GET_TIME", answer);
    server.On("/", "msgAsync",
              [this](net::ConnectionId id, std::string_view json, const net::Ack&) { Take(id, json); });
    for (const auto& make : NamespaceFactories()) services.push_back(make(backend, server));
  }

  // A request that cannot be read is answered too, with an empty Name. The handler runs even when
  // the client asked for no acknowledgement.
  void Answer(net::ConnectionId id, std::string_view text, const net::Ack& ack) {
    std::string why;
    const auto request = ReadEnvelope(id, text, why);
    Reply reply;
    if (!request) {
      reply = Reply::Failure(kErrorUnknown, why);
    } else if (const auto* handler = FindMessageHandler(request->name)) {
      reply = Handle(*handler, *request);
    } else {
      reply = Reply::Failure(kErrorUnknown, "no such message: " + request->name);
    }
    if (ack) ack(EncodeReply(reply, request ? request->name : ""));
  }

  Reply Handle(const MessageHandler& handler, const Request& request) {
    try {
      return handler(backend, request);
    } catch (const BadRequest& error) {
      return Reply::Failure(kErrorUnknown, error.what());
    } catch (const std::exception& error) {
      fmt::print(stderr, "pyrelune-backend: {} failed: {}\n", request.name, error.what());
      return Reply::Failure(kErrorUnknown, "the backend could not do " + request.name);
    }
  }

  // There is no acknowledgement to report through, so unreadable and unknown requests are dropped
  // silently.
  void Take(net::ConnectionId id, std::string_view text) {
    std::string why;
    const auto request = ReadEnvelope(id, text, why);
    if (!request) return;
    const auto* handler = FindAsyncHandler(request->name);
    if (!handler) return;
    Guarded(request->name, [&] { (*handler)(backend, *request); });
  }

  template <class Work>
  void Guarded(std::string_view what, const Work& work) {
    try {
      work();
    } catch (const std::exception& error) {
      fmt::print(stderr, "pyrelune-backend: {} failed: {}\n", what, error.what());
    }
  }

  void Run(const std::atomic<bool>* interrupted) {
    // The idle time counts from the call of Run, so a backend that no client reaches ends after
    // the limit as well.
    auto lastClient = SteadyClock::now();
    std::unique_lock lock(mutex);
    while (!stopping && !(interrupted && *interrupted)) {
      // The mutex is released during the wait. Early wake-ups do no harm, since the conditions are
      // tested again on each round.
      wake.wait_for(lock, kWatchEvery);
      if (server.ClientCount() > 0) lastClient = SteadyClock::now();
      // The limit may be a fraction: 0.5 minutes ends the loop after 30 seconds without a client.
      if (options.idleExitMinutes > 0 &&
          SteadyClock::now() - lastClient >= std::chrono::duration<double, std::ratio<60>>(options.idleExitMinutes))
        break;
    }
  }

  Backend& backend;
  BackendOptions options;
  std::unique_ptr<Store> store;
  // Guards sessions and stopping. It is not recursive: a callback given to WithSession must not
  // call WithSession, ConnectionsOf or Stop.
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::map<net::ConnectionId, Session> sessions;
  std::vector<std::unique_ptr<NamespaceService>> services;  // ended after the server, before the store
  net::SocketIoServer server;                               // last: stopped first, while the rest still stands
};

Backend::Backend(BackendOptions options, std::unique_ptr<Store> store)
    : impl(std::make_unique<Impl>(*this, std::move(options), std::move(store))) {
  impl->Wire();
}

Backend::~Backend() {
  // Members alone would be destroyed server first. Stopping and clearing by hand ends the services
  // while the server object they were given a reference to still exists.
  impl->server.Stop();
  impl->services.clear();
}

bool Backend::Start(std::string& error) { return impl->server.Start(error); }
bool Backend::AddressInUse() const { return impl->server.AddressInUse(); }
void Backend::Run() { impl->Run(nullptr); }
void Backend::Run(const std::atomic<bool>& interrupted) { impl->Run(&interrupted); }

void Backend::Stop() {
  {
    // Setting the flag under the lock keeps Run from missing it between its test and its wait. The
    // flag is not reset, so a later Run returns at once.
    std::lock_guard lock(impl->mutex);
    impl->stopping = true;
  }
  impl->wake.notify_all();
}

int Backend::Port() const { return impl->server.Port(); }
Store& Backend::GetStore() { return *impl->store; }
const BackendOptions& Backend::Options() const { return impl->options; }

bool Backend::Push(net::ConnectionId connection, std::string_view kind, std::string_view bodyJson) {
  // A body that is not valid JSON is sent as null, because EncodeReply parses it again.
  return impl->server.Push(connection, "msgAsync", EncodeReply(Reply::Success(std::string(bodyJson)), kind));
}

void Backend::Disconnect(net::ConnectionId connection) { impl->server.Disconnect(connection); }

bool Backend::WithSession(net::ConnectionId connection, const std::function<void(Session&)>& use) {
  std::lock_guard lock(impl->mutex);
  const auto found = impl->sessions.find(connection);
  if (found == impl->sessions.end()) return false;
  use(found->second);
  return true;
}

std::vector<net::ConnectionId> Backend::ConnectionsOf(std::string_view account) {
  std::lock_guard lock(impl->mutex);
  std::vector<net::ConnectionId> found;
  for (const auto& [id, session] : impl->sessions)
    if (!account.empty() && session.account == account) found.push_back(id);
  return found;
}

std::filesystem::path DefaultPicturesDir() {
  std::error_code error;
  // For a program at /usr/bin/x the roots tried are /usr/bin and /usr/share/pyrelune. When neither
  // holds the folder, the first is returned without existing.
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const auto& root : {beside, beside.parent_path() / "share/pyrelune"})
    if (std::filesystem::is_directory(root / "assets/served", error)) return root / "assets/served";
  return beside / "assets/served";
}

std::filesystem::path DefaultBackendDir() {
  // A variable that is set but empty counts as unset. Without HOME the path is relative to the
  // working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "pyrelune-backend";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/pyrelune-backend";
}

}  // namespace backend
