/*
 * Drives a SocketIoClient against a SocketIoServer in the same process over loopback TCP, with raw
 * sockets standing in for a silent or malformed peer and a few pure functions tested beside them.
 * Handlers are registered before Start or Connect, so no early event is missed. Client callbacks
 * fill locals of the test, and the test waits on those locals through PollUntil with a condition.
 * What the server's handlers write is atomic or behind a mutex, because the test body reads it
 * too.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include "net/SocketIoServer.h"
#include "net/Url.h"
#include "net/WireTest.h"

// Our client against our server, on loopback.
namespace net {
namespace {

// GoogleTest builds this fixture anew for each test, so a test may stop the server or end its
// connections without touching the next one.
struct Loopback : ::testing::Test {
  void SetUp() override {
    // Answers with the very text it was sent. The ack is tested first because an event sent with
    // plain Emit asks for no answer. The stored id lets a test act on that connection from the
    // server's side, and it stays 0 until the first echo arrives.
    server.On("/", "echo", [this](ConnectionId id, std::string_view json, const Ack& ack) {
      lastConnection = id;
      if (ack) ack(json);
    });
    // Replies with an event of its own instead of an ack, to the connection that asked.
    server.On("/", "pushMe",
              [this](ConnectionId id, std::string_view json, const Ack&) { server.Push(id, "pushed", json); });
    // Nothing else here names /rooms, so this handler is what sets it apart from /nowhere in the
    // namespace test.
    server.OnConnect("/rooms", [this](ConnectionId) { ++roomConnects; });
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a server
    // that did not start.
    ASSERT_TRUE(server.Start(error)) << error;
  }

  // Port 0 lets the system pick a free port, which server.Port() then tells. The 200 ms ping times
  // fit several heartbeats into a wait of about a second, and the 4096 limit is small enough for a
  // test to exceed cheaply.
  static ServerOptions Options() {
    ServerOptions options;
    options.port = 0;
    options.pingIntervalMs = 200;
    options.pingTimeoutMs = 200;
    options.maxPayload = 4096;
    return options;
  }

  SocketIoServer server{Options()};
  // Written by the server's handlers and read by the test body, hence atomic whichever thread a
  // handler runs on.
  std::atomic<ConnectionId> lastConnection = 0;
  std::atomic<int> roomConnects = 0;
};

TEST_F(Loopback, ConnectsAcknowledgesAndPushes) {
  SocketIoClient client(LoopbackClient(server.Port()));
  int connects = 0;
  client.OnConnect([&] { ++connects; });
  std::string pushed;
  client.On("pushed", [&](std::string_view json) { pushed = json; });
  EXPECT_FALSE(client.Emit("echo", "1"));  // not yet connected: refused at once
  // True here means that the attempt has begun. The connection itself is reported later through
  // OnConnect, which is why the next line waits for the count.
  ASSERT_TRUE(client.Connect());
  ASSERT_TRUE(PollUntil(client, [&] { return connects == 1; }));

  // The optional tells "no reply yet" from a reply that failed. The wait ends for either, and a
  // failure then shows in the ok check.
  std::optional<AckReply> reply;
  ASSERT_TRUE(client.EmitWithAck("echo", R"({"Name":"GET_TIME"})", 5, [&](const AckReply& r) { reply = r; }));
  ASSERT_TRUE(PollUntil(client, [&] { return reply.has_value(); }));
  EXPECT_TRUE(reply->ok);
  EXPECT_EQ(reply->json, R"({"Name":"GET_TIME"})");

  // Emit gets no ack, so the round trip is proved by the event that the server pushes back.
  ASSERT_TRUE(client.Emit("pushMe", "[1,2]"));
  ASSERT_TRUE(PollUntil(client, [&] { return !pushed.empty(); }));
  EXPECT_EQ(pushed, "[1,2]");
}

TEST_F(Loopback, KeepsTheLinkThroughPingsAndAnUnansweredAckTimesOut) {
  SocketIoClient client(LoopbackClient(server.Port()));
  std::vector<std::string> drops;
  client.OnDisconnect([&](std::string_view reason) { drops.emplace_back(reason); });
  ASSERT_TRUE(client.Connect());
  ASSERT_TRUE(PollUntil(client, [&] { return client.IsConnected(); }));
  std::optional<AckReply> reply;
  // The server has no handler for this event and nothing answers it, so the 0.5 s limit runs out
  // and the callback gets the error.
  ASSERT_TRUE(client.EmitWithAck("nobody", "{}", 0.5, [&](const AckReply& r) { reply = r; }));
  ASSERT_TRUE(PollUntil(client, [&] { return reply.has_value(); }));
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->error, "timeout");
  // The condition is never true, so this polls for the whole 1.2 s and its result means nothing.
  // With a ping after 200 ms and 200 ms to answer it, a client that kept silent would lose the
  // link well within that time.
  PollUntil(
      client, [] { return false; }, 1.2);  // a few heartbeats
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(drops.empty());
}

TEST_F(Loopback, ReconnectsAfterTheServerGoesAndFailsWhatWasPending) {
  auto options = Options();
  SocketIoClient client(LoopbackClient(server.Port()));
  int connects = 0;
  std::vector<std::string> drops;
  client.OnConnect([&] { ++connects; });
  client.OnDisconnect([&](std::string_view reason) { drops.emplace_back(reason); });
  ASSERT_TRUE(client.Connect());
  ASSERT_TRUE(PollUntil(client, [&] { return connects == 1; }));
  // Read before Stop, because the second server must listen on the number that the client goes on
  // trying.
  const int port = server.Port();
  std::optional<AckReply> reply;
  // The 30 s limit is far longer than the drop takes, so the failure must come from the lost link
  // and not from the timer.
  ASSERT_TRUE(client.EmitWithAck("nobody", "{}", 30, [&](const AckReply& r) { reply = r; }));
  server.Stop();
  ASSERT_TRUE(PollUntil(client, [&] { return reply.has_value() && !drops.empty(); }));
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->error, "disconnected");
  // Between two connections an event is refused, not queued for the next one.
  EXPECT_FALSE(client.Emit("echo", "1"));

  options.port = port;
  SocketIoServer again(options);
  // The ack is called untested because this server is sent nothing but the EmitWithAck below.
  again.On("/", "echo", [](ConnectionId, std::string_view json, const Ack& ack) { ack(json); });
  std::string error;
  ASSERT_TRUE(again.Start(error)) << error;
  // The second connection comes without another call to Connect: the client makes it by itself
  // while it is being polled.
  ASSERT_TRUE(PollUntil(client, [&] { return connects == 2; }));
  // The reply still holds the "disconnected" answer. Without this the wait below would end at once
  // on that old value.
  reply.reset();
  ASSERT_TRUE(client.EmitWithAck("echo", "2", 5, [&](const AckReply& r) { reply = r; }));
  ASSERT_TRUE(PollUntil(client, [&] { return reply.has_value(); }));
  EXPECT_TRUE(reply->ok);
}

TEST_F(Loopback, RefusesAnUnknownNamespaceAndServesAKnownOne) {
  SocketIoClient rooms(LoopbackClient(server.Port(), "/rooms"));
  bool roomsUp = false;
  rooms.OnConnect([&] { roomsUp = true; });
  ASSERT_TRUE(rooms.Connect());
  ASSERT_TRUE(PollUntil(rooms, [&] { return roomsUp; }));
  EXPECT_EQ(roomConnects, 1);

  auto options = LoopbackClient(server.Port(), "/nowhere");
  // With reconnecting off, the refusal is the end of the matter and no further attempts follow it.
  options.reconnect = false;
  SocketIoClient lost(options);
  std::string refusal;
  lost.OnConnectError([&](std::string_view reason) { refusal = reason; });
  // Still true, since the namespace is refused later by the server's answer, which arrives through
  // OnConnectError.
  ASSERT_TRUE(lost.Connect());
  ASSERT_TRUE(PollUntil(lost, [&] { return !refusal.empty(); }));
  EXPECT_NE(refusal.find("Invalid namespace"), std::string::npos) << refusal;
}

TEST_F(Loopback, RefusesToSendMoreThanTheServerTakesAndStaysUp) {
  SocketIoClient client(LoopbackClient(server.Port()));
  std::vector<std::string> drops;
  client.OnDisconnect([&](std::string_view reason) { drops.emplace_back(reason); });
  ASSERT_TRUE(client.Connect());
  ASSERT_TRUE(PollUntil(client, [&] { return client.IsConnected(); }));
  // With its quotes the text is 10,002 bytes, over the 4096 that Options() sets. The client
  // refuses it by itself and names the limit; had the server cut the link over it, drops would
  // show that.
  EXPECT_FALSE(client.Emit("echo", "\"" + std::string(10000, 'x') + "\""));
  EXPECT_NE(client.LastError().find("4096"), std::string::npos) << client.LastError();
  EXPECT_FALSE(client.EmitWithAck("echo", "\"" + std::string(10000, 'x') + "\"", 5,
                                  [](const AckReply&) { ADD_FAILURE() << "a refused send is never answered"; }));
  // A small request on the same link shows that the two refusals left it usable.
  std::optional<AckReply> reply;
  ASSERT_TRUE(client.EmitWithAck("echo", "3", 5, [&](const AckReply& r) { reply = r; }));
  ASSERT_TRUE(PollUntil(client, [&] { return reply.has_value(); }));
  EXPECT_TRUE(reply->ok);
  EXPECT_TRUE(drops.empty());
}

// What a plain TCP client gets for a request of its own.
std::string AskRaw(int port, const std::string& request) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The failure texts are not empty, so a caller that expects "" for a silent close cannot mistake
  // a failed connection for one.
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return "cannot connect";
  }
  // Each recv gives up after 5 s of silence, so the loop below ends even when the peer keeps the
  // connection open.
  timeval limit{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  // MSG_NOSIGNAL turns a write to a closed connection into an error. Without it SIGPIPE would end
  // the whole test program.
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
    close(fd);
    return "cannot send";
  }
  std::string answer;
  char buffer[4096];
  // TCP may deliver an answer in pieces, so they are gathered until recv gives 0 for a close or -1
  // for an error or the time limit.
  for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
    answer.append(buffer, static_cast<std::size_t>(got));
  close(fd);
  return answer;
}

TEST_F(Loopback, AnswersWhatIsNotItsWebSocketWithAnErrorAndCloses) {
  const auto get = [&](const std::string& target) {
    // Asking for a close lets AskRaw finish when the answer ends instead of sitting out its time
    // limit.
    return AskRaw(server.Port(), "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  };
  EXPECT_NE(get("/socket.io/?EIO=3&transport=websocket").find("Unsupported protocol version"), std::string::npos);
  EXPECT_NE(get("/socket.io/?EIO=4&transport=polling").find("Transport unknown"), std::string::npos);
  EXPECT_NE(get("/socket.io/?EIO=4&transport=websocket").find("Transport unknown"), std::string::npos);  // no upgrade
  EXPECT_NE(get("/elsewhere").find("404"), std::string::npos);
  // The bytes include a zero, so the length is the array's size less its terminator. A std::string
  // made from the pointer alone would stop after three bytes.
  constexpr char kNotHttp[] = "\x16\x03\x01\x00\xff garbage\r\n\r\n";
  EXPECT_EQ(AskRaw(server.Port(), std::string(kNotHttp, sizeof kNotHttp - 1)), "");
  // Like the garbage above, a header of 20,000 letters gets no HTTP answer at all, unlike the four
  // requests before it.
  EXPECT_EQ(AskRaw(server.Port(), "GET / HTTP/1.1\r\nHost: " + std::string(20000, 'x') + "\r\n\r\n"), "");
  // And it still serves.
  SocketIoClient client(LoopbackClient(server.Port()));
  ASSERT_TRUE(client.Connect());
  EXPECT_TRUE(PollUntil(client, [&] { return client.IsConnected(); }));
}

TEST_F(Loopback, AConnectionThatTheServerEndsStaysClosed) {
  SocketIoClient client(LoopbackClient(server.Port()));
  std::vector<std::string> drops;
  int connects = 0;
  client.OnConnect([&] { ++connects; });
  client.OnDisconnect([&](std::string_view reason) { drops.emplace_back(reason); });
  ASSERT_TRUE(client.Connect());
  ASSERT_TRUE(PollUntil(client, [&] { return connects == 1; }));
  std::optional<AckReply> reply;
  // The echo is sent for its side effect: its handler stores the connection's id in
  // lastConnection, which Disconnect needs.
  ASSERT_TRUE(client.EmitWithAck("echo", "1", 5, [&](const AckReply& r) { reply = r; }));
  ASSERT_TRUE(PollUntil(client, [&] { return reply.has_value(); }));
  server.Disconnect(lastConnection);
  ASSERT_TRUE(PollUntil(client, [&] { return !drops.empty(); }));
  EXPECT_EQ(drops[0], "io server disconnect");
  // Gives a reconnect time to show itself; connects would then be 2.
  PollUntil(
      client, [] { return false; }, 0.5);
  EXPECT_EQ(connects, 1);
  EXPECT_FALSE(client.IsConnected());
  // The id of an ended connection is no longer known, and Push tells so by its result.
  EXPECT_FALSE(server.Push(lastConnection, "pushed", "1"));
}

TEST(Client, GivesUpAnAttemptThatHearsNothingAndTriesAgain) {
  // A port that takes connections into its backlog and never says a word.
  const int quiet = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 from the initialiser, so bind picks a free one. getsockname reads it back
  // below in network order, hence the ntohs.
  ASSERT_EQ(bind(quiet, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The kernel completes TCP connections into the backlog without an accept, so the client does
  // connect and then waits for a WebSocket answer that never comes.
  ASSERT_EQ(listen(quiet, 16), 0);
  socklen_t length = sizeof address;
  getsockname(quiet, reinterpret_cast<sockaddr*>(&address), &length);

  auto options = LoopbackClient(ntohs(address.sin_port));
  options.connectTimeoutSeconds = 0.2;
  SocketIoClient client(options);
  std::vector<std::string> errors;
  int attempts = 0;
  client.OnConnectError([&](std::string_view reason) { errors.emplace_back(reason); });
  client.OnReconnecting([&](int attempt) { attempts = attempt; });
  ASSERT_TRUE(client.Connect());
  // Three failures have two retries between them, so the last attempt number must have reached 2.
  ASSERT_TRUE(PollUntil(client, [&] { return errors.size() >= 3; }));
  EXPECT_EQ(errors[0], "timeout");
  EXPECT_GE(attempts, 2);
  client.Close();
  close(quiet);
}

/// Takes the next connection to a listening socket and what it first sends; -1 when nothing comes within 5 s.
int AcceptAndHear(int listening, std::string& heard) {
  constexpr int kWaitMs = 5000;
  pollfd incoming{listening, POLLIN, 0};
  if (poll(&incoming, 1, kWaitMs) != 1) return -1;
  const int link = accept(listening, nullptr, nullptr);
  if (link < 0) return -1;
  pollfd readable{link, POLLIN, 0};
  char buffer[1024];
  // When the link opens but sends nothing in time, heard is left as it was and the link is still
  // returned. The caller owns it and must close it.
  const ssize_t got = poll(&readable, 1, kWaitMs) == 1 ? recv(link, buffer, sizeof buffer, 0) : -1;
  if (got > 0) heard.assign(buffer, static_cast<std::size_t>(got));
  return link;
}

// A game that restarts while its link is still asking for the WebSocket: nothing may be written or read beside the
// handshake's own request and answer, which the stream does not allow.
TEST(Client, ClosesWhileItsHandshakeWaitsForAnAnswer) {
  const int quiet = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(quiet, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(quiet, 16), 0);
  socklen_t length = sizeof address;
  getsockname(quiet, reinterpret_cast<sockaddr*>(&address), &length);

  for (int round = 0; round < 5; ++round) {
    SocketIoClient client(LoopbackClient(ntohs(address.sin_port)));
    ASSERT_TRUE(client.Connect());
    std::string asked;
    const int link = AcceptAndHear(quiet, asked);  // connected, the upgrade sent and unanswered
    ASSERT_GE(link, 0);
    // A backward search from position 0 can match only there, so this tests that the request
    // starts with GET.
    EXPECT_EQ(asked.rfind("GET ", 0), 0u) << asked;
    // Closes with the upgrade still unanswered. The Poll after it must cope with a closed client,
    // and the client itself is destroyed at the end of the round, after the link.
    client.Close();
    client.Poll();
    EXPECT_FALSE(client.IsConnected());
    close(link);
  }
  close(quiet);
}

TEST(Server, HandlesEachConnectionInOrderOnManyThreads) {
  ServerOptions options;
  options.port = 0;
  options.threads = 4;
  SocketIoServer server(options);
  // Guards heard, since with four threads the handlers of different connections may run at the
  // same time.
  std::mutex mutex;
  std::map<ConnectionId, std::vector<int>> heard;
  server.On("/", "seq", [&](ConnectionId id, std::string_view json, const Ack& ack) {
    {
      // Held for the map alone and released before the ack, so sending an answer does not hold up
      // the other connections.
      std::lock_guard lock(mutex);
      heard[id].push_back(std::stoi(std::string(json)));
    }
    ack(json);
  });
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  constexpr int kClients = 3, kEach = 200;
  std::vector<std::unique_ptr<SocketIoClient>> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.push_back(std::make_unique<SocketIoClient>(LoopbackClient(server.Port())));
    ASSERT_TRUE(clients.back()->Connect());
    ASSERT_TRUE(PollUntil(*clients.back(), [&] { return clients.back()->IsConnected(); }));
  }
  std::vector<std::vector<int>> answered(kClients);
  // The clients take turns within each number, and all 600 requests go out before the first wait
  // for answers, so the three connections keep the server busy together.
  for (int i = 0; i < kEach; ++i)
    for (int c = 0; c < kClients; ++c)
      ASSERT_TRUE(clients[c]->EmitWithAck("seq", std::to_string(i), 10, [&answered, c](const AckReply& reply) {
        // A failed request is recorded as -1, which cannot match the expected 0 to 199. c is
        // captured by value because the loop goes on changing it.
        answered[c].push_back(reply.ok ? std::stoi(reply.json) : -1);
      }));
  for (int c = 0; c < kClients; ++c)
    ASSERT_TRUE(PollUntil(*clients[c], [&] { return static_cast<int>(answered[c].size()) == kEach; }));
  std::vector<int> inOrder(kEach);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  // The server is still running here, so its map is read under the same lock that the handler
  // takes.
  std::lock_guard lock(mutex);
  ASSERT_EQ(heard.size(), static_cast<std::size_t>(kClients));
  for (const auto& [id, sequence] : heard) EXPECT_EQ(sequence, inOrder);
  for (const auto& sequence : answered) EXPECT_EQ(sequence, inOrder);
}

TEST(Client, BacksOffDoublingAndSpreadsEachDelay) {
  ClientOptions options;
  options.reconnectDelayMinSeconds = 1;
  options.reconnectDelayMaxSeconds = 5;
  options.randomisation = 0.5;
  struct Case {
    int attempt;
    double unit, seconds;
  };
  // The delay doubles from 1 s, is capped at 5 s and only then spread by half either way, with
  // unit 0.5 as the middle. Attempt 3 gives 8, capped to 5, and unit 0 halves that to 2.5;
  // spreading first would give 4. Attempt 40 checks that a huge power still ends at the cap.
  for (const auto& c : std::vector<Case>{{0, 0.5, 1},
                                         {1, 0.5, 2},
                                         {2, 0.5, 4},
                                         {3, 0.5, 5},
                                         {40, 0.5, 5},
                                         {0, 0, 0.5},
                                         {0, 0.999999, 1.5},
                                         {2, 0, 2},
                                         {3, 0, 2.5}})
    EXPECT_NEAR(ReconnectDelaySeconds(options, c.attempt, c.unit), c.seconds, 1e-4)
        << "attempt " << c.attempt << " at " << c.unit;
}

TEST(Url, ReadsTheAddressesOfABackend) {
  const auto plain = ParseUrl("ws://127.0.0.1:2268/socket.io/");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->secure);
  EXPECT_EQ(plain->host, "127.0.0.1");
  EXPECT_EQ(plain->port, 2268);
  EXPECT_EQ(plain->target, "/socket.io/");
  // The scheme matches in any case, a missing port becomes 443 and a missing path becomes
  // /socket.io/. The IPv6 brackets come back in HostAndPort, where they keep the address apart
  // from the port.
  const auto secure = ParseUrl("WSS://[::1]");
  ASSERT_TRUE(secure);
  EXPECT_EQ(secure->port, 443);
  EXPECT_EQ(secure->HostAndPort(), "[::1]:443");
  EXPECT_EQ(secure->target, "/socket.io/");
  // In order: a foreign scheme, no host, port 0, a port above 65535, a letter after the digits, a
  // user name and an unclosed bracket.
  for (const char* bad :
       {"http://a/", "ws://", "ws://a:0/", "ws://a:99999/", "ws://a:1x/", "ws://user@a/", "ws://[::1/"})
    EXPECT_FALSE(ParseUrl(bad)) << bad;
  EXPECT_TRUE(IsLoopbackUrl("ws://127.3.2.1:80/"));
  EXPECT_TRUE(IsLoopbackUrl("ws://localhost/"));
  EXPECT_FALSE(IsLoopbackUrl("ws://128.0.0.1/"));
  // A host name that merely begins with a loopback address can point to another machine.
  EXPECT_FALSE(IsLoopbackUrl("ws://127.0.0.1.example.com/"));
  // The last letter is two bytes in UTF-8, and each is escaped by itself. A space becomes %20, not
  // a plus sign.
  EXPECT_EQ(UrlEncode("a b&c=é"), "a%20b%26c%3D%C3%A9");
}

TEST(Client, SendsToAnotherMachineOnlyEncrypted) {
  ClientOptions options;
  options.url = "ws://backend.example.com:2268/socket.io/";
  SocketIoClient client(options);
  // Refused by Connect itself, so the test needs no backend; the error names the scheme to use
  // instead.
  EXPECT_FALSE(client.Connect());
  EXPECT_NE(client.LastError().find("wss://"), std::string::npos) << client.LastError();
}

}  // namespace
}  // namespace net
