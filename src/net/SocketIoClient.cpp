// clang-format off
#include <utility>  // before Asio, which g++ 12 otherwise fails on in C++20
// clang-format on
#include "net/SocketIoClient.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "net/Codec.h"
#include "net/Url.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// Fractions of a millisecond are cut off: 0.25 becomes 250 ms and 0.0015 becomes 1 ms.
Milliseconds ToMilliseconds(double seconds) { return Milliseconds(static_cast<std::int64_t>(seconds * 1000)); }

/// What the network thread has heard, waiting for `Poll()`.
struct Heard {
  enum Kind { Connected, Disconnected, ConnectError, Reconnecting, Event, Ack, AckFailed };
  Heard(Kind kind, std::uint64_t link, std::string text = {}, std::string json = {}, std::uint64_t ackId = 0,
        int attempt = 0)
      : kind(kind), link(link), text(std::move(text)), json(std::move(json)), ackId(ackId), attempt(attempt) {}

  Kind kind;
  std::uint64_t link = 0;  // the generation of the link it came from
  std::string text;        // the reason, the event's name, or the ack's reply
  std::string json;        // the event's argument
  std::uint64_t ackId = 0;
  int attempt = 0;
};

}  // namespace

/// What one link needs of the client, on the network thread.
struct LinkOwner {
  virtual ~LinkOwner() = default;
  virtual void Hear(Heard heard) = 0;
  virtual void LinkConnected(std::uint64_t link, std::int64_t serverMaxPayload) = 0;
  // wasConnected means that the namespace had been opened, not merely the TCP connection; it
  // decides whether the client reports a disconnection or a failed attempt. reconnect is false
  // where the end was asked for by either side.
  virtual void LinkEnded(std::uint64_t link, bool wasConnected, const std::string& reason, bool reconnect) = 0;
};

namespace {

/// One attempt to connect, and then the connection, up to its end. Everything runs on the network thread.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Start() = 0;
  virtual void Send(std::string frame) = 0;
  /// Ends the link without telling the owner (used when the client closes it itself).
  virtual void Abandon() = 0;
  virtual std::uint64_t Generation() const = 0;
};

// The steps run as a chain of callbacks: resolve, connect, TLS if wanted, WebSocket upgrade, then
// a read loop. Each callback holds a shared pointer to the link, so the client may drop its own
// pointer while operations are pending, and the object must therefore be created by make_shared.
// kTls chooses the stream type at compile time.
template <bool kTls>
class LinkOf final : public Link, public std::enable_shared_from_this<LinkOf<kTls>> {
  using Lowest = beast::tcp_stream;
  using Next = std::conditional_t<kTls, beast::ssl_stream<Lowest>, Lowest>;
  using Socket = websocket::stream<Next>;

 public:
  LinkOf(asio::io_context& io, asio::ssl::context* tls, LinkOwner& owner, const ClientOptions& options,
         const ParsedUrl& url, std::uint64_t generation)
      : io(io),
        socket(MakeSocket(io, tls)),
        resolver(io),
        connectTimer(io),
        watchdog(io),
        owner(owner),
        options(options),
        url(url),
        generation(generation) {}

  void Start() override {
    // One time limit covers the whole way, from the name lookup to the server's acceptance of the
    // namespace, and is not restarted between the steps. Cancelling it calls the handler with an
    // error, which is ignored.
    connectTimer.expires_after(ToMilliseconds(options.connectTimeoutSeconds));
    connectTimer.async_wait([self = this->shared_from_this()](beast::error_code error) {
      if (!error) self->End("timeout", true);
    });
    resolver.async_resolve(
        url.host, std::to_string(url.port),
        [self = this->shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
          if (error) return self->End("cannot find " + self->url.host + ": " + error.message(), true);
          self->ConnectTo(found);
        });
  }

  void Send(std::string frame) override {
    // Frames are dropped once closing is set, so nothing can follow the goodbye into the queue.
    if (ended || closing) return;
    outbox.push_back(std::move(frame));
    // A WebSocket stream takes one write at a time. A queue of exactly one means that no write was
    // running, so this call starts it; otherwise the write under way goes on to the new frame when
    // it finishes.
    if (outbox.size() == 1) WriteNext();
  }

  void Abandon() override {
    if (ended) return;
    // The goodbye has to be queued before closing is set, as Send would drop it afterwards. It is
    // sent only when the namespace was open, because before that there is nothing to leave.
    if (nameSpaceOpen)
      Send(EncodeEnginePacket(EnginePacketType::Message, EncodePacket({PacketType::Disconnect, options.nameSpace})));
    silent = true;
    closing = true;
    if (outbox.empty()) CloseSocket();  // else once the goodbye is out
  }

  std::uint64_t Generation() const override { return generation; }

 private:
  static Socket MakeSocket(asio::io_context& io, asio::ssl::context* tls) {
    if constexpr (kTls)
      return Socket(io, *tls);
    else
      return Socket(io);
  }

  void ConnectTo(const tcp::resolver::results_type& found) {
    beast::get_lowest_layer(socket).async_connect(
        found, [self = this->shared_from_this()](beast::error_code error, const tcp::endpoint&) {
          if (error) return self->End("cannot connect: " + error.message(), true);
          self->SecureThenUpgrade();
        });
  }

  void SecureThenUpgrade() {
    if constexpr (kTls) {
      auto& tls = socket.next_layer();
      // The host name is sent in the handshake so that a server with several names can choose the
      // matching certificate. It must be set before async_handshake, as must the two checks below:
      // one for the certificate chain, one for the name in the certificate.
      if (!SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str())) return End("TLS: bad host name", true);
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
      tls.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code error) {
        if (error) return self->End("TLS: " + error.message(), true);
        self->Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // Limits what is accepted from the server; the size of outgoing frames is checked in Emit
    // against the server's own limit.
    socket.read_message_max(static_cast<std::size_t>(options.maxPayload));
    socket.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& request) { request.set(beast::http::field::user_agent, "pyrelune"); }));
    socket.async_handshake(url.HostAndPort(), url.target, [self = this->shared_from_this()](beast::error_code error) {
      if (self->ended) return;
      if (error) return self->End("WebSocket: " + error.message(), true);
      // From here on CloseSocket can use the WebSocket's closing handshake instead of just ending
      // the connection.
      self->upgraded = true;
      self->ReadNext();
    });
  }

  void ReadNext() {
    // Each read starts only after the previous frame has been handled, so frames are taken in
    // order and one read is pending at most.
    socket.async_read(buffer, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
      if (self->ended) return;
      if (error) {
        const bool closedByPeer = error == websocket::error::closed || error == asio::error::eof;
        return self->End(closedByPeer ? "transport close" : "transport error", true);
      }
      if (!self->socket.got_text()) return self->End("parse error", true);
      const std::string frame = beast::buffers_to_string(self->buffer.data());
      // The buffer has to be emptied before the next read, which would otherwise append the new
      // frame to the old one.
      self->buffer.consume(self->buffer.size());
      self->Take(frame);
      // Take may have ended the link, and then no further read may start.
      if (!self->ended) self->ReadNext();
    });
  }

  void Take(std::string_view frame) {
    const auto packet = DecodeEnginePacket(frame);
    if (!packet) return End("parse error", true);
    // The first frame must be the server's Open with a valid handshake. Only then is the namespace
    // asked for, with 40 for the root or 40/game, for /game.
    if (!handshake) {
      if (packet->type != EnginePacketType::Open) return End("parse error", true);
      handshake = DecodeHandshake(packet->data);
      if (!handshake) return End("parse error", true);
      // Needs the handshake stored just above, since the time limit is computed from it.
      WatchHeartbeat();
      Send(EncodeEnginePacket(EnginePacketType::Message, EncodePacket({PacketType::Connect, options.nameSpace})));
      return;
    }
    switch (packet->type) {
      case EnginePacketType::Ping:
        // Only a ping renews the time limit; other messages do not count as a heartbeat.
        WatchHeartbeat();
        return Send(EncodeEnginePacket(EnginePacketType::Pong));
      case EnginePacketType::Close:
        return End("transport close", true);
      case EnginePacketType::Message:
        return TakeMessage(packet->data);
      case EnginePacketType::Noop:
      case EnginePacketType::Pong:
        return;
      default:
        return End("parse error", true);
    }
  }

  void TakeMessage(std::string_view text) {
    const auto packet = DecodePacket(text);
    if (!packet) return End("parse error", true);
    if (packet->nameSpace != options.nameSpace) return;  // another namespace of the same server
    switch (packet->type) {
      case PacketType::Connect:
        // A repeated acceptance is ignored, so the owner hears of the connection once for each
        // link.
        if (nameSpaceOpen) return;
        nameSpaceOpen = true;
        // The time limit for connecting ends here; from now on the watchdog alone looks for a
        // silent server.
        connectTimer.cancel();
        owner.LinkConnected(generation, handshake->maxPayload);
        return;
      case PacketType::ConnectError:
        // The namespace is normally still closed at this point, so the client reports a failed
        // attempt, and the link may be tried again.
        return End("refused: " + packet->data, true);
      case PacketType::Disconnect:
        // The server ended the session on purpose, so no reconnection is asked for.
        return End("io server disconnect", false);
      case PacketType::Event:
        return TakeEvent(*packet);
      case PacketType::Ack: {
        const auto args = DecodeArray(packet->data);
        // The id can be read without a test because DecodePacket refuses an acknowledgement that
        // lacks one. Only the first argument is passed on, with null standing in for an empty
        // list.
        owner.Hear({Heard::Ack, generation, args && !args->empty() ? (*args)[0] : "null", {}, *packet->id});
        return;
      }
      default:
        return End("parse error", true);
    }
  }

  void TakeEvent(const Packet& packet) {
    if (!nameSpaceOpen) return End("parse error", true);
    const auto event = DecodeEventData(packet.data);
    if (!event) return;  // a numbered event: nothing of ours listens for one
    // Handlers take a single argument: the first one as JSON text, or null when the event has
    // none.
    owner.Hear({Heard::Event, generation, event->name, event->args.empty() ? "null" : event->args[0]});
    // Nothing here answers the server's questions, but an empty answer lets it stop waiting.
    if (packet.id)
      Send(EncodeEnginePacket(EnginePacketType::Message,
                              EncodePacket({PacketType::Ack, options.nameSpace, packet.id, "[]"})));
  }

  // The server pings each interval; silence for the interval and the time-out means it is gone.
  void WatchHeartbeat() {
    // With 25000 and 20000 ms the limit is 45 seconds after the last ping. Setting a new expiry
    // cancels the wait before it, whose handler then gets an error and does nothing.
    watchdog.expires_after(Milliseconds(handshake->pingIntervalMs + handshake->pingTimeoutMs));
    watchdog.async_wait([self = this->shared_from_this()](beast::error_code error) {
      if (!error) self->End("ping timeout", true);
    });
  }

  void WriteNext() {
    socket.text(true);
    // The buffer only points into the front string, so the frame stays in the queue until its
    // write completes. Adding to the back of a deque does not move the elements already there.
    socket.async_write(asio::buffer(outbox.front()),
                       [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                         if (self->ended) return;
                         if (error) return self->End("transport error", true);
                         self->outbox.pop_front();
                         if (!self->outbox.empty())
                           self->WriteNext();
                         else if (self->closing)
                           self->CloseSocket();
                       });
  }

  // Every way out meets here, and the flag lets only the first reason through. It is set before
  // the cancellations, so callbacks that still arrive find the link ended. The owner is told last,
  // as it drops its pointer to this link in that call.
  void End(const std::string& reason, bool reconnect) {
    if (ended) return;
    ended = true;
    connectTimer.cancel();
    watchdog.cancel();
    resolver.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(socket).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(socket).close();
    // Abandon sets silent, since the client that closes the link reports the end itself.
    if (!silent) owner.LinkEnded(generation, nameSpaceOpen, reason, reconnect);
  }

  void CloseSocket() {
    // A second close while the first is under way would be a second write of the stream.
    if (ended || std::exchange(isClosing, true)) return;
    // Until the WebSocket's handshake is done there is no WebSocket to close, and its closing frame would be written
    // and read beside the handshake's own request and answer; the TCP connection simply ends.
    if (!upgraded) return End("io client disconnect", false);
    // The close has its own limit of two seconds, so a missing ping must not end it with another
    // reason.
    watchdog.cancel();
    // A limit of the stream's own may not be set while a read and a write are under way; a timer of its own ends a
    // close that the server does not answer.
    connectTimer.expires_after(std::chrono::seconds(2));
    connectTimer.async_wait([self = this->shared_from_this()](beast::error_code error) {
      if (!error) self->End("io client disconnect", false);
    });
    socket.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
      self->End("io client disconnect", false);
    });
  }

  asio::io_context& io;
  Socket socket;
  tcp::resolver resolver;
  asio::steady_timer connectTimer, watchdog;
  bool isClosing = false, upgraded = false;
  LinkOwner& owner;
  // A copy of its own, like the url below, so the link does not depend on the client's members for
  // them.
  const ClientOptions options;
  const ParsedUrl url;
  const std::uint64_t generation;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;  // the frames of this link being written, in order
  std::optional<Handshake> handshake;
  bool nameSpaceOpen = false, ended = false, silent = false, closing = false;
};

}  // namespace

// Splits the client between two threads. The caller's thread runs the public calls and, inside
// Poll, the handlers; the network thread runs the io context and owns the link and its
// reconnection. Work goes to the network thread through asio::post and comes back through the
// inbox under the mutex, while the atomics let Emit decide at once without waiting.
struct SocketIoClient::Impl final : LinkOwner {
  explicit Impl(ClientOptions options)
      : options(std::move(options)), reconnectTimer(io), random(std::random_device{}()) {}

  // Joining before the members are destroyed keeps them valid for as long as the network thread
  // uses them. If Connect never started a thread, there is nothing to join and the posted call is
  // discarded with the io context.
  ~Impl() override {
    asio::post(io, [this] { StopOnThread(); });
    if (thread.joinable()) thread.join();
  }

  // -- the main thread's side

  struct PendingAck {
    AckHandler handler;
    Clock::time_point deadline;
    std::uint64_t link;
  };

  // True means that an attempt was handed to the network thread, not that a connection exists; the
  // outcome arrives through Poll. A bad address or namespace returns false with the reason in
  // LastError.
  bool Connect() {
    const auto parsed = ParseUrl(options.url);
    std::string why;
    if (!parsed)
      why = "not a ws:// or wss:// address: " + options.url;
    else if (!parsed->secure && !IsLoopbackHost(parsed->host))
      why = "the plain ws:// scheme is only for this machine; use wss:// for " + parsed->host;
    else if (options.nameSpace.empty() || options.nameSpace[0] != '/' ||
             options.nameSpace.find(',') != std::string::npos)
      why = "not a namespace: " + options.nameSpace;
    if (!why.empty()) {
      SetLastError(why);
      return false;
    }
    url = *parsed;
    // Joins the protocol's parameters to whatever query the address already has: /socket.io/
    // becomes /socket.io/?EIO=4&transport=websocket, while a target that ends in ?a=1 goes on with
    // an ampersand.
    url.target += url.target.find('?') == std::string::npos ? "?" : "&";
    url.target += "EIO=4&transport=websocket";
    for (const auto& [key, value] : options.query) url.target += "&" + UrlEncode(key) + "=" + UrlEncode(value);
    if (url.secure && !tls) {
      tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
      tls->set_default_verify_paths();
      if (!options.caFile.empty()) {
        beast::error_code error;
        tls->load_verify_file(options.caFile, error);
        if (error) {
          SetLastError("cannot read " + options.caFile + ": " + error.message());
          return false;
        }
      }
    }
    // Later calls reuse the running thread.
    if (!thread.joinable()) {
      thread = std::thread([this] {
        // Without the guard, run() would return as soon as nothing was pending, for instance
        // before the first link starts, and later posts would never be handled.
        auto keepRunning = asio::make_work_guard(io);
        io.run();
      });
    }
    asio::post(io, [this] {
      closed = false;
      attempts = 0;
      // A link that is already connecting or connected is kept, so calling Connect twice does not
      // open a second one.
      if (!link) StartLink();
    });
    return true;
  }

  void Close() {
    // Cleared right away on the caller's thread, so that Emit refuses before the posted part has
    // run.
    connected = false;
    asio::post(io, [this] {
      closed = true;
      reconnectTimer.cancel();
      if (!link) return;
      const bool wasConnected = linkConnected;
      link->Abandon();
      // The abandoned link stays silent, so the disconnection is reported here. An attempt that
      // had not connected yet is dropped without any callback. The generation must be read before
      // the reset below.
      if (wasConnected) Hear({Heard::Disconnected, link->Generation(), "io client disconnect"});
      link.reset();
      linkConnected = false;
    });
  }

  // True means that the frame was queued, not that it was delivered. Bad JSON, a missing
  // connection or an oversized frame gives false.
  bool Emit(std::string_view event, std::string_view json, std::optional<std::uint64_t> ackId) {
    if (!connected) return false;
    std::string frame;
    try {
      frame =
          EncodeEnginePacket(EnginePacketType::Message,
                             EncodePacket({PacketType::Event, options.nameSpace, ackId, EncodeEventData(event, json)}));
    } catch (const std::invalid_argument& error) {
      SetLastError(error.what());
      return false;
    }
    // The server would close the link for a larger one, and the same send after the reconnection would close it again.
    if (static_cast<std::int64_t>(frame.size()) > largestSend) {
      SetLastError(fmt::format("{} bytes are more than the server takes ({})", frame.size(), largestSend.load()));
      return false;
    }
    // The frame belongs to the link that is current now. If that link has gone by the time the
    // posted part runs, the frame is not passed to its successor: one with an acknowledgement is
    // answered as failed, one without is dropped.
    const std::uint64_t generation = currentLink;
    asio::post(io, [this, frame = std::move(frame), generation, ackId]() mutable {
      if (link && linkConnected && link->Generation() == generation)
        link->Send(std::move(frame));
      else if (ackId)
        Hear({Heard::AckFailed, generation, "disconnected", {}, *ackId});
    });
    return true;
  }

  void Poll() {
    std::deque<Heard> heard;
    {
      std::lock_guard lock(mutex);
      // The swap keeps the lock short and lets the handlers run outside it. A handler may call
      // LastError or Emit, which can take the same mutex and would otherwise deadlock.
      heard.swap(inbox);
    }
    for (auto& item : heard) Deliver(item);
    // Runs after the delivery, so a reply that is already waiting wins over a deadline that has
    // just passed.
    FailLateAcks();
  }

  void Deliver(Heard& item) {
    switch (item.kind) {
      case Heard::Connected:
        if (onConnect) onConnect();
        break;
      case Heard::Disconnected:
        // Pending acknowledgements are failed before the disconnect handler runs, so that handler
        // finds none left from the lost link.
        FailAcksOf(item.link, "disconnected");
        if (onDisconnect) onDisconnect(item.text);
        break;
      case Heard::ConnectError:
        if (onConnectError) onConnectError(item.text);
        break;
      case Heard::Reconnecting:
        if (onReconnecting) onReconnecting(item.attempt);
        break;
      case Heard::Event:
        // An event that nobody registered for is dropped.
        if (const auto handler = handlers.find(item.text); handler != handlers.end()) handler->second(item.json);
        break;
      case Heard::Ack:
        Answer(item.ackId, {true, std::move(item.text), {}});
        break;
      case Heard::AckFailed:
        Answer(item.ackId, {false, {}, std::move(item.text)});
        break;
    }
  }

  void Answer(std::uint64_t id, const AckReply& reply) {
    const auto pending = acks.find(id);
    if (pending == acks.end()) return;  // answered too late
    // The handler is moved out and its entry erased before the call. It therefore runs once at
    // most, and may itself send with an acknowledgement, which changes the map.
    const auto handler = std::move(pending->second.handler);
    acks.erase(pending);
    if (handler) handler(reply);
  }

  void FailAcksOf(std::uint64_t generation, const std::string& why) {
    // The ids are collected first because Answer erases entries, and handlers may add some, which
    // must not happen during the walk. An end of generation 3 fails the acknowledgements of links
    // 1 to 3 and leaves those of link 4.
    std::vector<std::uint64_t> failed;
    for (const auto& [id, pending] : acks)
      if (pending.link <= generation) failed.push_back(id);
    for (const auto id : failed) Answer(id, {false, {}, why});
  }

  void FailLateAcks() {
    const auto now = Clock::now();
    std::vector<std::uint64_t> late;
    for (const auto& [id, pending] : acks)
      if (pending.deadline <= now) late.push_back(id);
    for (const auto id : late) Answer(id, {false, {}, "timeout"});
  }

  void SetLastError(std::string why) {
    std::lock_guard lock(mutex);
    lastError = std::move(why);
  }

  // -- the network thread's side

  void Hear(Heard heard) override {
    // SetLastError takes the mutex itself, so it has to run before the lock below; std::mutex
    // cannot be locked twice by one thread.
    if (heard.kind == Heard::ConnectError || heard.kind == Heard::Disconnected) SetLastError(heard.text);
    std::lock_guard lock(mutex);
    inbox.push_back(std::move(heard));
  }

  void StartLink() {
    // Each link gets a new number, by which late reports from a replaced link and frames meant for
    // it are recognised.
    const auto generation = ++generations;
    if (url.secure)
      link = std::make_shared<LinkOf<true>>(io, tls.get(), *this, options, url, generation);
    else
      link = std::make_shared<LinkOf<false>>(io, nullptr, *this, options, url, generation);
    link->Start();
  }

  void LinkConnected(std::uint64_t generation, std::int64_t serverMaxPayload) override {
    // A report from a link that has been closed or replaced is ignored.
    if (!link || link->Generation() != generation) return;
    largestSend = serverMaxPayload;
    attempts = 0;
    linkConnected = true;
    currentLink = generation;
    // Set after the size limit and the link number, because Emit tests this flag first and then
    // reads those two.
    connected = true;
    Hear({Heard::Connected, generation});
  }

  void LinkEnded(std::uint64_t generation, bool wasConnected, const std::string& reason, bool reconnect) override {
    if (!link || link->Generation() != generation) return;
    // The link is dropped before the reconnection is scheduled, as the timer's handler starts
    // nothing while a link exists.
    link.reset();
    linkConnected = false;
    connected = false;
    Hear({wasConnected ? Heard::Disconnected : Heard::ConnectError, generation, reason});
    if (reconnect && options.reconnect && !closed) ScheduleReconnect();
  }

  // The delay doubles from the least to the most, each spread at random so that many clients do not come back as one.
  void ScheduleReconnect() {
    const double delay = ReconnectDelaySeconds(options, attempts, std::uniform_real_distribution<double>()(random));
    ++attempts;
    reconnectTimer.expires_after(ToMilliseconds(delay));
    reconnectTimer.async_wait([this](beast::error_code error) {
      // Three cases end the retry: the timer was cancelled, the client was closed, or a call to
      // Connect has started a link in the meantime.
      if (error || closed || link) return;
      // The counter has already been raised, so the first retry is reported as attempt 1, although
      // its delay was computed with 0.
      Hear({Heard::Reconnecting, generations, {}, {}, 0, attempts});
      StartLink();
    });
  }

  void StopOnThread() {
    closed = true;
    reconnectTimer.cancel();
    if (link) link->Abandon();
    link.reset();
    // Give the goodbye a moment, then stop whatever remains.
    auto stopper = std::make_shared<asio::steady_timer>(io, Milliseconds(200));
    // The handler holds the timer's pointer, which keeps the timer alive until it fires. Stopping
    // the context makes run() return despite the work guard, and that lets the destructor's join
    // finish.
    stopper->async_wait([this, stopper](beast::error_code) { io.stop(); });
  }

  ClientOptions options;
  ParsedUrl url;

  // main thread
  std::map<std::string, EventHandler> handlers;
  ConnectHandler onConnect;
  ReasonHandler onDisconnect, onConnectError;
  std::function<void(int)> onReconnecting;
  std::map<std::uint64_t, PendingAck> acks;
  std::uint64_t nextAckId = 0;

  // shared
  mutable std::mutex mutex;
  std::deque<Heard> inbox;
  std::string lastError;
  std::atomic<bool> connected = false;
  std::atomic<std::uint64_t> currentLink = 0;
  std::atomic<std::int64_t> largestSend = 0;  // the connected server's limit of a frame

  // network thread
  std::unique_ptr<asio::ssl::context> tls;  // outlives the links, which the io context may hold to its end
  asio::io_context io;
  std::shared_ptr<Link> link;
  bool linkConnected = false, closed = false;
  std::uint64_t generations = 0;
  int attempts = 0;
  asio::steady_timer reconnectTimer;
  std::mt19937 random;
  std::thread thread;
};

SocketIoClient::SocketIoClient(ClientOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}
SocketIoClient::~SocketIoClient() = default;

bool SocketIoClient::Connect() { return impl->Connect(); }
void SocketIoClient::Close() { impl->Close(); }
bool SocketIoClient::IsConnected() const { return impl->connected; }
std::string SocketIoClient::LastError() const {
  // The network thread writes this text too, so it is copied out under the lock.
  std::lock_guard lock(impl->mutex);
  return impl->lastError;
}

void SocketIoClient::On(std::string event, EventHandler handler) {
  // One handler for each name: registering again replaces the earlier one.
  impl->handlers[std::move(event)] = std::move(handler);
}
void SocketIoClient::OnConnect(ConnectHandler handler) { impl->onConnect = std::move(handler); }
void SocketIoClient::OnDisconnect(ReasonHandler handler) { impl->onDisconnect = std::move(handler); }
void SocketIoClient::OnConnectError(ReasonHandler handler) { impl->onConnectError = std::move(handler); }
void SocketIoClient::OnReconnecting(std::function<void(int)> handler) { impl->onReconnecting = std::move(handler); }

bool SocketIoClient::Emit(std::string_view event, std::string_view json) { return impl->Emit(event, json, {}); }

bool SocketIoClient::EmitWithAck(std::string_view event, std::string_view json, double timeoutSeconds,
                                 AckHandler handler) {
  const auto id = impl->nextAckId++;
  if (!impl->Emit(event, json, id)) return false;
  // Storing the handler after the send loses no reply, because answers are delivered only by Poll,
  // on the caller's thread. A refused send uses up its id but leaves no entry and never calls the
  // handler.
  impl->acks[id] = {std::move(handler), Clock::now() + ToMilliseconds(timeoutSeconds), impl->currentLink};
  return true;
}

void SocketIoClient::Poll() { impl->Poll(); }

// With a least delay of 1, a most of 5 and a randomisation of 0.5, attempt 2 has a base of 4
// seconds; a unit of 0.25 gives a spread of -0.25 and so 3 seconds. A unit of 0.5 leaves the base
// as it is. The exponent is held between 0 and 30, and the last clamp keeps the spread from
// exceeding the most.
double ReconnectDelaySeconds(const ClientOptions& options, int attempt, double unit) {
  const double base = std::min(options.reconnectDelayMaxSeconds,
                               options.reconnectDelayMinSeconds * std::pow(2.0, std::clamp(attempt, 0, 30)));
  const double spread = (2 * unit - 1) * std::clamp(options.randomisation, 0.0, 1.0);
  return std::clamp(base * (1 + spread), 0.0, options.reconnectDelayMaxSeconds);
}

bool IsLoopbackUrl(std::string_view url) {
  const auto parsed = ParseUrl(url);
  // An address that cannot be parsed counts as not local.
  return parsed && IsLoopbackHost(parsed->host);
}

}  // namespace net
