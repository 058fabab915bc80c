// clang-format off
#include <utility>  // before Asio, which g++ 12 otherwise fails on in C++20
// clang-format on
#include "net/SocketIoServer.h"

#include <fmt/format.h>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "net/Codec.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Milliseconds = std::chrono::milliseconds;

// Counted twice over: once for reading the HTTP request and again for the WebSocket handshake that
// may follow it.
constexpr auto kUpgradeTimeout = std::chrono::seconds(10);
constexpr auto kCloseTimeout = std::chrono::seconds(2);
constexpr std::size_t kMaxRequestHeader = 8192;

// Registering any handler for a name creates its entry, and that is what makes the namespace
// exist: a client asking for a name without an entry gets a ConnectError.
struct NameSpace {
  SocketIoServer::ConnectionHandler onConnect, onDisconnect;
  std::map<std::string, SocketIoServer::EventHandler, std::less<>> events;
};

/// The value of one key of a request target's query, or nullopt.
std::optional<std::string_view> QueryValue(std::string_view target, std::string_view key) {
  // The result is a view into the target, as written there, with no percent-decoding. For
  // "/s/?EIO=4&x" the key "EIO" gives "4", "x" gives an empty value and "y" gives nullopt. The
  // first of repeated keys wins.
  const auto question = target.find('?');
  if (question == std::string_view::npos) return std::nullopt;
  auto query = target.substr(question + 1);
  while (!query.empty()) {
    const auto amp = query.find('&');
    const auto pair = query.substr(0, amp);
    const auto equals = pair.find('=');
    if (pair.substr(0, equals) == key) return equals == std::string_view::npos ? "" : pair.substr(equals + 1);
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

std::string RandomSessionId() {
  static std::atomic<std::uint64_t> counter = 0;
  static const std::uint64_t salt = std::random_device{}() * 0x9E3779B97F4A7C15ull;
  // Multiplying by an odd number and XOR with a fixed salt both map 64-bit values one to one, so
  // ids differ within a process for as long as the counter does not wrap.
  const auto mixed = (++counter * 0xBF58476D1CE4E5B9ull) ^ salt;
  return fmt::format("{:016x}", mixed);
}

}  // namespace

// Three kinds of state, each with its own rule: the handler maps are read without a lock, the
// registry is touched only under the mutex, and a client's own members belong to its strand. Work
// from other threads reaches a client by being posted there.
struct SocketIoServer::Impl {
  class Client;

  explicit Impl(ServerOptions options) : options(std::move(options)), acceptor(io) {}

  // -- the registry of sockets, shared by the threads

  struct SocketEntry {
    // Weak, so that the registry does not keep a client alive. Its pending reads, writes and
    // timers do that, and it dies with the last of them.
    std::weak_ptr<Client> client;
    std::string nameSpace;
  };

  ConnectionId AddSocket(const std::shared_ptr<Client>& client, const std::string& nameSpace) {
    std::lock_guard lock(mutex);
    // Ids start at 1 and are not reused, so an id kept after its socket closed cannot reach a
    // later one.
    const auto id = ++lastConnection;
    sockets[id] = {client, nameSpace};
    return id;
  }

  void RemoveSocket(ConnectionId id) {
    std::lock_guard lock(mutex);
    sockets.erase(id);
  }

  std::optional<SocketEntry> FindSocket(ConnectionId id) {
    std::lock_guard lock(mutex);
    const auto found = sockets.find(id);
    if (found == sockets.end()) return std::nullopt;
    // A copy, so that the caller works with the client after the lock is released.
    return found->second;
  }

  const SocketIoServer::HttpHandler* FindHttpHandler(std::string_view target) const {
    // Prefixes are tried in the map's sorted order and the first that fits is taken. The query is
    // left out of the comparison, though the handler later receives the whole target.
    const auto path = target.substr(0, target.find('?'));
    for (const auto& [prefix, handler] : httpHandlers)
      if (path.starts_with(prefix)) return &handler;
    return nullptr;
  }

  const NameSpace* FindNameSpace(std::string_view name) const {
    const auto found = nameSpaces.find(name);
    return found == nameSpaces.end() ? nullptr : &found->second;
  }

  /// One Engine.IO session over one WebSocket: its handshake, heartbeat and namespaces. Everything it does runs on
  /// its own strand, so the handlers of its events run one at a time, in order.
  class Client : public std::enable_shared_from_this<Client> {
   public:
    // The socket comes with a strand as its executor, and both timers take the same one; this is
    // what keeps completions of reads, writes and timers from overlapping.
    Client(Impl& server, tcp::socket socket)
        : server(server),
          stream(std::move(socket)),
          pinger(stream.get_executor()),
          pongDeadline(stream.get_executor()) {}

    // Runs when the last pending operation lets go, on whichever thread that is. It may be under
    // the registry's mutex, as when Stop() holds the last reference, so it must not take that
    // mutex.
    ~Client() {
      if (counted) --server.clients;
    }

    void Start() { ReadUpgrade(); }

    // For callers on any thread. The frame is queued when the strand gets to it, so it may still
    // be dropped if the client has begun to close by then.
    void Send(std::string frame) {
      asio::post(stream.get_executor(),
                 [self = shared_from_this(), frame = std::move(frame)]() mutable { self->SendHere(std::move(frame)); });
    }

    void DisconnectSocket(const std::string& nameSpace) {
      asio::post(stream.get_executor(), [self = shared_from_this(), nameSpace] {
        // Tested on the strand, as the client may have left the namespace between the call and
        // now; a second call then sends nothing.
        if (!self->sockets.contains(nameSpace)) return;
        self->SendHere(Message({PacketType::Disconnect, nameSpace}));
        self->CloseSocket(nameSpace);
      });
    }

    void Shut() {
      asio::post(stream.get_executor(),
                 [self = shared_from_this()] { self->Close(websocket::close_code::going_away); });
    }

    Ack MakeAck(const std::string& nameSpace, std::uint64_t id) {
      // Shared by the copies of the Ack, so that the first call among them answers and later ones
      // do nothing, whatever thread they come from.
      auto answered = std::make_shared<std::atomic<bool>>(false);
      // Holding the client weakly lets a handler keep the Ack for later without keeping a dead
      // connection in memory.
      return Ack([weak = weak_from_this(), nameSpace, id, answered](std::string_view json) {
        if (answered->exchange(true)) return;
        const auto self = weak.lock();
        if (!self) return;
        std::string data;
        try {
          data = EncodeAckData(json);
        } catch (const std::invalid_argument&) {
          // Text that cannot be encoded still gets an answer, one without arguments, so the client
          // is not left waiting. The flag is already set, so the handler cannot try again.
          data = "[]";
        }
        self->Send(Message({PacketType::Ack, nameSpace, id, std::move(data)}));
      });
    }

   private:
    static std::string Message(const Packet& packet) {
      // Two layers: the Socket.IO packet is the body of an Engine.IO message. In the protocol's
      // text form an event on the root namespace looks like 42["move",1], where 4 is the message
      // and 2 the event.
      return EncodeEnginePacket(EnginePacketType::Message, EncodePacket(packet));
    }

    void ReadUpgrade() {
      // The request is read as plain HTTP first, so that its path and query can decide between a
      // WebSocket and an ordinary answer. The parser stays a member because the later steps still
      // read the request from it.
      parser.emplace();
      parser->header_limit(kMaxRequestHeader);
      parser->body_limit(0);
      // For a plain answer this same deadline also covers the writing, as only the WebSocket path
      // lifts it.
      beast::get_lowest_layer(stream).expires_after(kUpgradeTimeout);
      http::async_read(beast::get_lowest_layer(stream), buffer, *parser,
                       [self = shared_from_this()](beast::error_code error, std::size_t) {
                         if (!error && !self->ended) self->Upgrade();
                       });
    }

    // Only the WebSocket transport of Engine.IO 4 is spoken; everything else gets the error Engine.IO would give.
    void Upgrade() {
      const auto& request = parser->get();
      const std::string_view target = request.target();
      const auto path = target.substr(0, target.find('?'));
      const auto transport = QueryValue(target, "transport");
      // The path must match exactly; anything else is treated as an ordinary HTTP request.
      if (path != server.options.path) return AnswerPlainGet(request.method(), target);
      // A missing key gives nullopt, which is unequal to "4", so absence and a wrong version are
      // refused alike.
      if (QueryValue(target, "EIO") != "4") return Refuse(http::status::bad_request, 5, "Unsupported protocol version");
      if (transport != "websocket" || !websocket::is_upgrade(request))
        return Refuse(http::status::bad_request, 0, "Transport unknown");
      // The WebSocket layer keeps its own time-outs. Left running, the TCP stream's deadline would
      // cut off a healthy connection ten seconds after it began.
      beast::get_lowest_layer(stream).expires_never();
      websocket::stream_base::timeout timeouts{};
      timeouts.handshake_timeout = kUpgradeTimeout;
      // Silence is judged by the Engine.IO heartbeat instead, so the WebSocket layer neither pings
      // nor ends an idle link.
      timeouts.idle_timeout = websocket::stream_base::none();
      timeouts.keep_alive_pings = false;
      stream.set_option(timeouts);
      // A longer message makes the read fail, which ends the connection. The handshake tells the
      // client the same limit.
      stream.read_message_max(static_cast<std::size_t>(server.options.maxPayload));
      stream.async_accept(request, [self = shared_from_this()](beast::error_code error) {
        if (error || self->ended) return;
        // Set only here, so plain HTTP requests and failed handshakes are left out of the count,
        // and the destructor takes off just what was added.
        self->counted = true;
        ++self->server.clients;
        self->Open();
      });
    }

    void AnswerPlainGet(http::verb method, std::string_view target) {
      // Methods other than GET find no handler and end as 404, as does a handler that returns no
      // answer. Handlers run on the network threads, so two connections may be in one at the same
      // time.
      const auto* handler = method == http::verb::get ? server.FindHttpHandler(target) : nullptr;
      std::optional<HttpAnswer> answer;
      if (handler) {
        // An exception that left this callback would come out of io.run() and terminate the
        // process.
        try {
          answer = (*handler)(target);
        } catch (const std::exception& error) {
          fmt::print(stderr, "HTTP handler failed: {}\n", error.what());
          answer = HttpAnswer{500, "text/plain", "Internal error"};
        }
      }
      if (!answer) return Refuse(http::status::not_found, 0, "Not found");
      Answer(static_cast<http::status>(answer->status), answer->contentType, std::move(answer->body));
    }

    void Refuse(http::status status, int code, const char* message) {
      Answer(status, "application/json", fmt::format(R"({{"code":{},"message":"{}"}})", code, message));
    }

    void Answer(http::status status, const std::string& contentType, std::string body) {
      // Shared with the completion handler, because the asynchronous write only refers to the
      // response and needs it alive until the end.
      auto response = std::make_shared<http::response<http::string_body>>(status, parser->get().version());
      response->set(http::field::content_type, contentType);
      response->body() = std::move(body);
      response->keep_alive(false);
      // Must follow the setting of the body, whose size it turns into the Content-Length header.
      response->prepare_payload();
      http::async_write(beast::get_lowest_layer(stream), *response,
                        [self = shared_from_this(), response](beast::error_code, std::size_t) {
                          beast::error_code ignored;
                          beast::get_lowest_layer(self->stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
                        });
    }

    void Open() {
      const Handshake handshake{RandomSessionId(), server.options.pingIntervalMs, server.options.pingTimeoutMs,
                                server.options.maxPayload};
      // Queued before the first read is started, so the handshake goes out ahead of any reply to
      // the client.
      SendHere(EncodeEnginePacket(EnginePacketType::Open, EncodeHandshake(handshake)));
      SchedulePing();
      ReadNext();
    }

    // The server pings each interval, and a client that does not answer within the time-out is gone.
    void SchedulePing() {
      // Setting the time cancels a wait already pending, so a pong that nobody asked for puts off
      // the next ping instead of starting a second series.
      pinger.expires_after(Milliseconds(server.options.pingIntervalMs));
      pinger.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error || self->closing) return;
        self->SendHere(EncodeEnginePacket(EnginePacketType::Ping));
        // The next ping is scheduled only when the pong arrives, so one is outstanding at most.
        // With an interval of 25000 and a time-out of 20000, a client that falls silent is closed
        // 45 seconds after its last pong.
        self->pongDeadline.expires_after(Milliseconds(self->server.options.pingTimeoutMs));
        self->pongDeadline.async_wait([self](beast::error_code error) {
          if (!error) self->Close(websocket::close_code::going_away);
        });
      });
    }

    void ReadNext() {
      // The next read starts only after this frame has been handled, which keeps a client's events
      // in order. A handler that blocks therefore delays that client's later frames, its pongs
      // included.
      stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error) return self->Ended();
        if (!self->stream.got_text()) return self->Close(websocket::close_code::unknown_data);
        const std::string frame = beast::buffers_to_string(self->buffer.data());
        // Reads append to the buffer, so without this the next frame would arrive joined to this
        // one.
        self->buffer.consume(self->buffer.size());
        if (!self->Take(frame)) return self->Close(websocket::close_code::protocol_error);
        // Taking the frame may itself have begun the close, and then nothing more is to be read
        // here.
        if (!self->closing) self->ReadNext();
      });
    }

    /// False for what breaks the protocol, which ends the connection.
    bool Take(std::string_view frame) {
      const auto packet = DecodeEnginePacket(frame);
      if (!packet) return false;
      switch (packet->type) {
        case EnginePacketType::Pong:
          // The deadline's callback then gets an error and leaves the link open.
          pongDeadline.cancel();
          SchedulePing();
          return true;
        case EnginePacketType::Message:
          return TakeMessage(packet->data);
        case EnginePacketType::Close:
          Close(websocket::close_code::normal);
          // True although the link is ending: false would be for a protocol error, and this close
          // already has its own code.
          return true;
        case EnginePacketType::Noop:
          return true;
        default:
          return false;
      }
    }

    bool TakeMessage(std::string_view text) {
      const auto packet = DecodePacket(text);
      // A packet that cannot be decoded costs the client the whole connection with all its
      // namespaces, not just the one it was meant for.
      if (!packet) return false;
      switch (packet->type) {
        case PacketType::Connect:
          OpenSocket(packet->nameSpace);
          return true;
        case PacketType::Disconnect:
          CloseSocket(packet->nameSpace);
          return true;
        case PacketType::Event:
          TakeEvent(*packet);
          return true;
        case PacketType::Ack:
          return true;  // the server asks for none
        default:
          return false;
      }
    }

    void OpenSocket(const std::string& nameSpace) {
      const auto* space = server.FindNameSpace(nameSpace);
      if (!space) {
        SendHere(Message({PacketType::ConnectError, nameSpace, {}, R"({"message":"Invalid namespace"})"}));
        return;
      }
      // A repeated request for an open namespace is ignored, so the handler runs once and the id
      // stays the same.
      if (sockets.contains(nameSpace)) return;
      // Registered before the handler runs, so that the handler can already Push to this id. Such
      // a push is posted to the strand and so follows the Connect answer queued below.
      const auto id = server.AddSocket(shared_from_this(), nameSpace);
      sockets[nameSpace] = id;
      SendHere(Message({PacketType::Connect, nameSpace, {}, fmt::format(R"({{"sid":"{}"}})", RandomSessionId())}));
      if (space->onConnect) Guard([&] { space->onConnect(id); });
    }

    void CloseSocket(std::string nameSpace) {  // a copy: the name may be the key that this erases
      const auto found = sockets.find(nameSpace);
      if (found == sockets.end()) return;
      const auto id = found->second;
      // Removed from both maps before the handler is called: it cannot run twice for one id, and a
      // Push to that id from inside it returns false.
      sockets.erase(found);
      server.RemoveSocket(id);
      const auto* space = server.FindNameSpace(nameSpace);
      if (space && space->onDisconnect) Guard([&] { space->onDisconnect(id); });
    }

    void TakeEvent(const Packet& packet) {
      const auto socket = sockets.find(packet.nameSpace);
      // An event for a namespace that is not open, with unreadable data or without a handler is
      // passed over and the connection stays. No acknowledgement is sent for it, even if one was
      // asked for.
      if (socket == sockets.end()) return;
      const auto event = DecodeEventData(packet.data);
      if (!event) return;
      const auto* space = server.FindNameSpace(packet.nameSpace);
      // The pointer needs no check: a socket is opened only for a namespace that was found, and
      // the map does not change afterwards.
      const auto handler = space->events.find(event->name);
      if (handler == space->events.end()) return;
      const Ack ack = packet.id ? MakeAck(packet.nameSpace, *packet.id) : Ack();
      // Only the first argument is handed on: for ["move",{"x":1},2] the handler sees {"x":1}, and
      // for ["move"] it sees null.
      Guard([&] { handler->second(socket->second, event->args.empty() ? "null" : event->args[0], ack); });
    }

    // A handler's fault stays with its request.
    template <class Work>
    void Guard(const Work& work) {
      try {
        work();
      } catch (const std::exception& error) {
        fmt::print(stderr, "socket.io handler failed: {}\n", error.what());
      }
    }

    void SendHere(std::string frame) {
      // Frames queued before the close began still go out; later ones are dropped.
      if (closing) return;
      outbox.push_back(std::move(frame));
      // The frame being written stays at the front until it is done, so a size of 1 means that no
      // write is running. With 2 or more, the running write's completion takes up the next; the
      // stream allows just one at a time.
      if (outbox.size() == 1) WriteNext();
    }

    void WriteNext() {
      stream.text(true);
      // The write refers to the string inside the queue. That holds because adding to the end of a
      // deque does not move its elements.
      stream.async_write(asio::buffer(outbox.front()),
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                           if (error) return self->Ended();
                           self->outbox.pop_front();
                           if (!self->outbox.empty())
                             self->WriteNext();
                           else if (self->closeCode)
                             self->CloseNow();
                         });
    }

    void Close(websocket::close_code code) {
      // The first close decides the code, and later calls change nothing.
      if (closing) return;
      // Before the WebSocket is accepted its closing frame would be written beside the handshake's answer.
      if (!counted) return Ended();
      closing = true;
      closeCode = code;
      // With frames still waiting, the last write's completion calls CloseNow() instead, so what
      // was queued, such as a Disconnect packet, arrives before the closing frame.
      if (outbox.empty()) CloseNow();
    }

    void CloseNow() {
      pinger.cancel();
      // The connection's own limit may not be set while a read and a write are under way, as they may be when the
      // read answers a frame of the client's; a timer of ours ends a close that the client does not answer.
      pongDeadline.expires_after(kCloseTimeout);
      // The timer is free for this: setting its new time cancelled any wait for a pong. Whichever
      // comes first, the time-out or the finished close, does the work in Ended().
      pongDeadline.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error) self->Ended();
      });
      stream.async_close(*closeCode, [self = shared_from_this()](beast::error_code) { self->Ended(); });
    }

    void Ended() {
      // A failed read, a failed write, the end of a close and its time-out can all lead here,
      // often several for one connection. The first closes the open namespaces, with their
      // disconnect handlers, and the rest return.
      if (ended) return;
      ended = true;
      closing = true;
      // Each pending wait holds a reference to the client, which would otherwise live on until the
      // timer ran out.
      pinger.cancel();
      pongDeadline.cancel();
      while (!sockets.empty()) CloseSocket(sockets.begin()->first);
      beast::error_code ignored;
      beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
      // Operations still under way now complete with an error and release their references, after
      // which the client can be destroyed.
      beast::get_lowest_layer(stream).close();
    }

    Impl& server;
    websocket::stream<beast::tcp_stream> stream;
    asio::steady_timer pinger, pongDeadline;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::empty_body>> parser;
    std::deque<std::string> outbox;
    std::map<std::string, ConnectionId> sockets;  // this client's open namespaces
    // Its being set also tells the write chain to close once the queue is empty.
    std::optional<websocket::close_code> closeCode;
    // Each goes from false to true once: counted when the WebSocket is accepted, closing when no
    // more frames are queued, ended when the socket is shut.
    bool counted = false, closing = false, ended = false;
  };

  void Accept() {
    // A new strand for each connection: clients run in parallel on the threads, while one client's
    // work does not.
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
      // A closed acceptor ends the loop. After any other error the next accept is still started,
      // so one failed connection does not stop the listening.
      if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (!error) {
        auto client = std::make_shared<Client>(*this, std::move(socket));
        // Before the start, so that Stop() can also reach a client that has not finished its
        // upgrade.
        Track(client);
        client->Start();
      }
      Accept();
    });
  }

  void Track(const std::shared_ptr<Client>& client) {
    std::lock_guard lock(mutex);
    // Dead entries are cleared at each new connection, which keeps the list from growing with all
    // the clients there ever were.
    std::erase_if(everyClient, [](const std::weak_ptr<Client>& weak) { return weak.expired(); });
    everyClient.push_back(client);
  }

  ServerOptions options;
  // The transparent comparison allows a lookup by string_view without building a string.
  std::map<std::string, NameSpace, std::less<>> nameSpaces;         // fixed once started
  std::map<std::string, SocketIoServer::HttpHandler> httpHandlers;  // so too
  bool addressInUse = false;
  int port = 0;
  std::atomic<int> clients = 0;

  // Guards the two containers and the last id below. Network handlers are not called while it is
  // held, so they are free to call Push() and Disconnect().
  std::mutex mutex;
  std::map<ConnectionId, SocketEntry> sockets;
  std::vector<std::weak_ptr<Client>> everyClient;
  ConnectionId lastConnection = 0;

  // Last, as the clients that the io context still holds at its end use the members above.
  asio::io_context io;
  // Declared after the io context, since it is constructed from it and must be destroyed first.
  tcp::acceptor acceptor;
  // Being non-empty also marks the server as started, which Stop() relies on.
  std::vector<std::thread> threads;
};

SocketIoServer::SocketIoServer(ServerOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}
SocketIoServer::~SocketIoServer() { Stop(); }

bool SocketIoServer::Start(std::string& error) {
  auto& server = *impl;
  beast::error_code failure;
  const auto address = asio::ip::make_address(server.options.address, failure);
  if (failure) {
    error = "not an address: " + server.options.address;
    return false;
  }
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(server.options.port));
  server.acceptor.open(endpoint.protocol(), failure);
  // Each step runs only if the ones before it succeeded, so the failure reported is the first.
  if (!failure) server.acceptor.set_option(asio::socket_base::reuse_address(true), failure);
  if (!failure) server.acceptor.bind(endpoint, failure);
  if (!failure) server.acceptor.listen(asio::socket_base::max_listen_connections, failure);
  if (failure) {
    // Read before the close below, which overwrites the error code.
    server.addressInUse = failure == asio::error::address_in_use;
    error = fmt::format("cannot listen on {}:{}: {}", server.options.address, server.options.port, failure.message());
    server.acceptor.close(failure);
    return false;
  }
  // Asked of the socket, because with port 0 in the options the system picks a free one.
  server.port = server.acceptor.local_endpoint().port();
  // The first accept must be pending before the threads start: io.run() returns at once when it
  // has no work.
  server.Accept();
  // A setting of 0 or less still gives one thread.
  for (int i = 0; i < std::max(1, server.options.threads); ++i)
    server.threads.emplace_back([&server] { server.io.run(); });
  return true;
}

bool SocketIoServer::AddressInUse() const { return impl->addressInUse; }

void SocketIoServer::Stop() {
  auto& server = *impl;
  // Makes a second call, or one on a server that never started, do nothing. Called from a handler,
  // this method would wait for its own thread to finish.
  if (server.threads.empty()) return;
  asio::post(server.io, [&server] {
    beast::error_code ignored;
    server.acceptor.close(ignored);
  });
  {
    std::lock_guard lock(server.mutex);
    for (const auto& weak : server.everyClient)
      if (const auto client = weak.lock()) client->Shut();
  }
  // Let the clients hear the close; then stop whatever is left.
  for (int wait = 0; wait < 100 && server.clients > 0; ++wait) std::this_thread::sleep_for(Milliseconds(10));
  // The wait above lasts at most 100 × 10 ms, one second, which is shorter than kCloseTimeout. A
  // client that has not answered by then is dropped without its disconnect handlers.
  server.io.stop();
  for (auto& thread : server.threads) thread.join();
  server.threads.clear();
}

int SocketIoServer::Port() const { return impl->port; }

// Handlers of all kinds must be registered before Start(), since the network threads read these
// maps without a lock.
void SocketIoServer::OnConnect(const std::string& nameSpace, ConnectionHandler handler) {
  impl->nameSpaces[nameSpace].onConnect = std::move(handler);
}
void SocketIoServer::OnDisconnect(const std::string& nameSpace, ConnectionHandler handler) {
  impl->nameSpaces[nameSpace].onDisconnect = std::move(handler);
}
void SocketIoServer::OnHttpGet(std::string pathPrefix, HttpHandler handler) {
  impl->httpHandlers[std::move(pathPrefix)] = std::move(handler);
}
void SocketIoServer::On(const std::string& nameSpace, const std::string& event, EventHandler handler) {
  impl->nameSpaces[nameSpace].events[event] = std::move(handler);
}

// Callable from any thread. True means that the frame was handed to the client's strand, not that
// it was delivered. The encoding is done here, so that bad JSON can be reported to the caller.
bool SocketIoServer::Push(ConnectionId connection, std::string_view event, std::string_view json) {
  const auto entry = impl->FindSocket(connection);
  if (!entry) return false;
  const auto client = entry->client.lock();
  if (!client) return false;
  std::string data;
  try {
    data = EncodeEventData(event, json);
  } catch (const std::invalid_argument&) {
    return false;
  }
  client->Send(EncodeEnginePacket(EnginePacketType::Message,
                                  EncodePacket({PacketType::Event, entry->nameSpace, {}, std::move(data)})));
  return true;
}

// An unknown or closed id is ignored. The namespace closes later, on the client's strand, and the
// WebSocket with its other namespaces stays open.
void SocketIoServer::Disconnect(ConnectionId connection) {
  const auto entry = impl->FindSocket(connection);
  if (!entry) return;
  if (const auto client = entry->client.lock()) client->DisconnectSocket(entry->nameSpace);
}

// Counts WebSockets, not namespaces: a client in three of them counts once.
int SocketIoServer::ClientCount() const { return impl->clients; }

}  // namespace net
