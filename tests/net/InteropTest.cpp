/*
 * Runs the wire against programs in processes of their own, steered by JSON commands and observed
 * through the lines they report. The first half connects our client to the reference server; the
 * second connects the reference client to our backend. Both halves cover plain exchanges, a peer
 * that falls silent, broken or oversized frames, and the return of the link afterwards. Tests that
 * need the reference programs must begin with the skip macro, as the helpers that start them use
 * their path unchecked. Ports are taken free and read from the server's first report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "net/Peer.h"
#include "net/WireTest.h"
#include "server/Backend.h"
#include "server/MessageRegistry.h"
#include "server/Store.h"

// Our wire against the reference Socket.IO server and client: a real peer that we did not write.
namespace net {
namespace {

using nlohmann::json;

constexpr double kPeerSeconds = 10;  // the most any one step may take
// Used both as the ping interval and as the timeout, so a silent peer should be noticed after
// roughly 600 ms, far inside the limit for a step.
constexpr int kPingMs = 300;

// Parses with exceptions turned off, so a line that is not JSON gives null.
json Read(const std::string& line) {
  auto value = json::parse(line, nullptr, false);
  return value.is_discarded() ? json() : value;
}

// Keeps the pointer and not a copy of the text, so what must outlive the predicate; the callers
// pass literals.
auto Seen(const char* what) {
  return [what](const std::string& line) { return Read(line).value("seen", "") == what; };
}

// A macro because GTEST_SKIP and FAIL return from the function they stand in; in a helper function
// they would leave the helper and the test would run on. Where CI is set, missing peers are a
// failure, so these tests cannot drop out unnoticed.
#define SKIP_WITHOUT_PEERS()                                                                  \
  do {                                                                                        \
    const auto why = WhyNoReferencePeers();                                                   \
    if (!why.empty()) {                                                                       \
      if (std::getenv("CI")) FAIL() << "CI must run the reference peers' tests, but " << why; \
      GTEST_SKIP() << why;                                                                    \
    }                                                                                         \
  } while (false)

// Gives 0 when no report comes in time or it names no port, so callers check for more than 0
// before they connect.
int ListeningPort(Peer& peer) {
  const auto line = peer.WaitFor(Seen("listening"), kPeerSeconds);
  return line ? Read(*line).value("port", 0) : 0;
}

// Port 0 asks for a free port; a given one lets a server return to the address of an earlier one.
// The tls list holds the paths of certificate and key, in that order, and is empty for a plain
// server.
std::unique_ptr<Peer> StartReferenceServer(int port, std::vector<std::string> tls = {}) {
  std::vector<std::string> args{*ReferencePeers() + "/server.js", std::to_string(port), std::to_string(kPingMs),
                                std::to_string(kPingMs)};
  args.insert(args.end(), tls.begin(), tls.end());
  return std::make_unique<Peer>("node", args);
}

// -- our client, the reference server

struct OurClient : ::testing::Test {
  // The token has a space and an ampersand, which must be escaped in the query to arrive whole.
  // Callbacks are set before Connect, so that the first events are counted too. Tests go on to
  // WaitForConnects, as a true result here does not yet mean that the link is up.
  void Connect(int port) {
    auto options = LoopbackClient(port);
    options.query = {{"token", "a b&c"}};
    client = std::make_unique<SocketIoClient>(options);
    client->OnConnect([this] { ++connects; });
    client->OnDisconnect([this](std::string_view reason) { drops.emplace_back(reason); });
    client->On("msgAsync", [this](std::string_view json) { pushes.emplace_back(json); });
    ASSERT_TRUE(client->Connect()) << client->LastError();
  }

  // The count is a total since the test began, not of new connections: after the first link, a
  // return is waited for with 2, the next with 3.
  bool WaitForConnects(int count) {
    return PollUntil(
        *client, [&] { return connects >= count; }, kPeerSeconds);
  }

  std::unique_ptr<SocketIoClient> client;
  int connects = 0;
  std::vector<std::string> drops, pushes;
};

TEST_F(OurClient, HandshakesAsksAndHearsPushesOfTheReferenceServer) {
  SKIP_WITHOUT_PEERS();
  const auto server = StartReferenceServer(0);
  const int port = ListeningPort(*server);
  ASSERT_GT(port, 0);
  Connect(port);
  ASSERT_TRUE(WaitForConnects(1));
  const auto connection = server->WaitFor(Seen("connection"), kPeerSeconds);
  ASSERT_TRUE(connection);
  EXPECT_EQ(Read(*connection)["query"]["token"], "a b&c");
  // The test did not set EIO; the client adds the protocol version itself.
  EXPECT_EQ(Read(*connection)["query"]["EIO"], "4");

  std::optional<AckReply> reply;
  const std::string envelope = R"({"Body":{"Name":"GET_TIME","Log":true},"Name":"GET_TIME","Log":false})";
  // The callback writes to a local of the test, so the test polls until it has run before it goes
  // on.
  ASSERT_TRUE(client->EmitWithAck("msg", envelope, kPeerSeconds, [&](const AckReply& r) { reply = r; }));
  ASSERT_TRUE(PollUntil(
      *client, [&] { return reply.has_value(); }, kPeerSeconds));
  ASSERT_TRUE(reply->ok) << reply->error;
  const auto answer = Read(reply->json);
  EXPECT_EQ(answer["Status"], 1);
  // Compared as parsed JSON, so the order of the keys, which the encoder changes, does not matter.
  EXPECT_EQ(answer["Body"]["Echo"], json::parse(envelope));

  // Sent without an acknowledgement, so the server's own report is the proof that it arrived.
  ASSERT_TRUE(client->Emit("msgAsync", R"({"Body":null,"Name":"GET_REMOTE_CONFIG","Log":false})"));
  const auto async = server->WaitFor(Seen("msgAsync"), kPeerSeconds);
  ASSERT_TRUE(async);
  EXPECT_EQ(Read(*async)["envelope"]["Name"], "GET_REMOTE_CONFIG");

  // Now the server speaks first: it is told to push an event that answers no request, and the
  // client's handler must get it.
  server->Send(
      R"({"do":"push","event":"msgAsync","arg":{"Status":1,"Name":"ON_USER_LOGIN","Body":{"FirstLoginToDay":true}}})");
  ASSERT_TRUE(PollUntil(
      *client, [&] { return !pushes.empty(); }, kPeerSeconds));
  EXPECT_EQ(Read(pushes[0])["Body"]["FirstLoginToDay"], true);
  EXPECT_TRUE(drops.empty());
}

TEST_F(OurClient, NoticesASilentServerByItsHeartbeatAndComesBack) {
  SKIP_WITHOUT_PEERS();
  const auto server = StartReferenceServer(0);
  const int port = ListeningPort(*server);
  ASSERT_GT(port, 0);
  Connect(port);
  ASSERT_TRUE(WaitForConnects(1));
  // The condition is never true, so this polls for the full 0.9 s. That is longer than interval
  // and timeout together, 0.6 s, so a client that missed the heartbeats would have dropped by
  // then.
  PollUntil(
      *client, [] { return false; }, 3.0 * kPingMs / 1000);  // heartbeats keep it up
  EXPECT_TRUE(drops.empty());

  // The paused process keeps its socket open but sends nothing, so only the missing heartbeat can
  // tell the client.
  server->Pause();
  ASSERT_TRUE(PollUntil(
      *client, [&] { return !drops.empty(); }, kPeerSeconds));
  EXPECT_EQ(drops[0], "ping timeout");
  EXPECT_FALSE(client->Emit("msgAsync", "{}"));  // down: refused at once, not kept
  server->Resume();
  // The same server process goes on, and the client has to connect again by itself.
  ASSERT_TRUE(WaitForConnects(2));
}

TEST_F(OurClient, ReconnectsToARestartedServerAndSurvivesBadFramesBothWays) {
  SKIP_WITHOUT_PEERS();
  auto server = StartReferenceServer(0);
  const int port = ListeningPort(*server);
  ASSERT_GT(port, 0);
  Connect(port);
  ASSERT_TRUE(WaitForConnects(1));
  server->Stop();
  ASSERT_TRUE(PollUntil(
      *client, [&] { return !drops.empty(); }, kPeerSeconds));
  // The client keeps trying the address it was given, so the new server must take the same port,
  // and the old one has to be stopped first.
  server = StartReferenceServer(port);
  ASSERT_EQ(ListeningPort(*server), port);
  ASSERT_TRUE(WaitForConnects(2));

  // The server takes at most 4 KB a message, and says so: a larger one is refused before it would cost the link.
  EXPECT_FALSE(client->Emit("msgAsync", "\"" + std::string(8000, 'x') + "\""));
  // Still the one drop from the restart: the refusal happened on the client's side and the link
  // stayed up.
  EXPECT_EQ(drops.size(), 1u);

  // Nor does the client take from the server what is not Socket.IO, or more than its own limit.
  server->Send(R"({"do":"raw","text":"2[\"msg\""})");
  ASSERT_TRUE(PollUntil(
      *client, [&] { return drops.size() >= 2; }, kPeerSeconds));
  EXPECT_EQ(drops[1], "parse error");
  ASSERT_TRUE(WaitForConnects(3));
  // 1.5 million characters exceed what the client accepts in one message. The test asks only that
  // the link drops and returns, not for the reason.
  server->Send(json{{"do", "raw"}, {"text", std::string(1500000, 'x')}}.dump());
  ASSERT_TRUE(PollUntil(
      *client, [&] { return drops.size() >= 3; }, kPeerSeconds));
  ASSERT_TRUE(WaitForConnects(4));
  // None of the bad frames may have reached the handler as an event.
  EXPECT_TRUE(pushes.empty());
}

TEST_F(OurClient, SpeaksTlsToAServerWhoseCertificateItTrustsAndNoOther) {
  SKIP_WITHOUT_PEERS();
  // The process id in the name keeps runs at the same time apart.
  const auto folder = std::filesystem::temp_directory_path() / ("pyrelune-tls-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
  // The certificate is signed by its own key, so it serves as its own authority file, and it is
  // made out to localhost alone. That gives the cases below a right name and a wrong one on the
  // same server.
  const auto made = std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                                 "-addext subjectAltName=DNS:localhost -keyout " +
                                 key + " -out " + cert + " > /dev/null 2>&1")
                                    .c_str());
  ASSERT_EQ(made, 0) << "openssl could not make a certificate";
  const auto server = StartReferenceServer(0, {cert, key});
  const int port = ListeningPort(*server);
  ASSERT_GT(port, 0);

  // Makes one connection with a client of its own and returns "connected" or the text of the
  // refusal. Reconnecting is off, so the first refusal is final. If neither comes in time the
  // result is empty, which fails each of the checks below.
  const auto attempt = [&](const std::string& host, const std::string& caFile) {
    auto options = LoopbackClient(port);
    options.url = "wss://" + host + ":" + std::to_string(port) + "/socket.io/";
    options.caFile = caFile;
    options.reconnect = false;
    SocketIoClient client(options);
    bool up = false;
    std::string refusal;
    client.OnConnect([&] { up = true; });
    client.OnConnectError([&](std::string_view why) { refusal = why; });
    EXPECT_TRUE(client.Connect()) << client.LastError();
    PollUntil(
        client, [&] { return up || !refusal.empty(); }, kPeerSeconds);
    return up ? std::string("connected") : refusal;
  };
  EXPECT_EQ(attempt("localhost", cert), "connected");
  EXPECT_NE(attempt("localhost", "").find("TLS"), std::string::npos);    // a certificate nobody vouches for
  EXPECT_NE(attempt("127.0.0.1", cert).find("TLS"), std::string::npos);  // trusted, but for another name
  std::filesystem::remove_all(folder);
}

// -- the reference client, our backend

// Handlers that only the tests register.
const backend::RegisterMessage kPushBack("TEST_PUSH_BACK",
                                         [](backend::Backend& backend, const backend::Request& request) {
                                           // The push goes out before the reply is returned and
                                           // only to the connection that asked, with the request's
                                           // body sent back as it came.
                                           backend.Push(request.connection, "DATA_CHANGED_RESPONSE", request.body);
                                           return backend::Reply::Success(R"({"Pushed":true})");
                                         });
// Looks at the shape before it reads the key: an object, then the key, then its type. BadRequest
// carries a text meant for the client, and the test below expects it in the reply.
const backend::RegisterMessage kRefuse("TEST_NEEDS_KEY", [](backend::Backend&, const backend::Request& request) {
  const auto body = json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("Key") || !body["Key"].is_string())
    throw backend::BadRequest("Key is a text");
  return backend::Reply::Success();
});
// Throws something other than BadRequest, to show that the client gets a failed reply without the
// exception's text.
const backend::RegisterMessage kBroken("TEST_BROKEN", [](backend::Backend&, const backend::Request&) -> backend::Reply {
  throw std::runtime_error("the disk is on fire");
});

struct ReferenceClient : ::testing::Test {
  // Starts the reference client on the loopback address. The path of its script is used unchecked,
  // so the skip macro has to come first.
  std::unique_ptr<Peer> StartClient(int port) {
    return std::make_unique<Peer>("node",
                                  std::vector<std::string>{*ReferencePeers() + "/client.js",
                                                           "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/"});
  }

  /// Sends on "msg" and waits for the acknowledgement's reply envelope.
  static json Ask(Peer& client, const json& arg) {
    static int next = 0;
    const int id = ++next;
    client.Send(json{{"do", "emitAck"}, {"event", "msg"}, {"arg", arg}, {"id", id}}.dump());
    const auto line = client.WaitFor(
        [id](const std::string& line) {
          const auto read = Read(line);
          return read.value("id", 0) == id;
        },
        kPeerSeconds);
    return line ? Read(*line) : json();
  }

  // Builds the envelope that the backend expects. A body of nullptr is sent as JSON null, not left
  // out.
  static json Request(const char* name, json body) {
    return {{"Body", std::move(body)}, {"Name", name}, {"Log", false}};
  }

  // The process id and the test's name make the folder unique, so no test meets the data of
  // another.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pyrelune-interop-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Runs after the test's body, when its local peers and servers have been destroyed, and also
  // after a skip or a failed assertion.
  void TearDown() override { std::filesystem::remove_all(dir); }
};

// Starts the real backend program on a free port with the short heartbeat. The extra arguments
// come last. It needs no reference programs.
std::unique_ptr<Peer> StartBackend(const std::filesystem::path& dir, std::vector<std::string> more = {}) {
  std::vector<std::string> args{"--port",
                                "0",
                                "--dir",
                                dir.string(),
                                "--ping-interval-ms",
                                std::to_string(kPingMs),
                                "--ping-timeout-ms",
                                std::to_string(kPingMs)};
  args.insert(args.end(), more.begin(), more.end());
  return std::make_unique<Peer>(PYRELUNE_BACKEND, args);
}

// Takes the number after the last colon, so colons earlier in the line do no harm: an ending of
// :4100 gives 4100. Without the line in time it gives 0.
int BackendPort(Peer& backend) {
  const auto line = backend.WaitFor(
      [](const std::string& line) { return line.find("listening on") != std::string::npos; }, kPeerSeconds);
  if (!line) return 0;
  return std::stoi(line->substr(line->rfind(':') + 1));
}

TEST_F(ReferenceClient, IsAnsweredByTheBackendEvenWhenItAsksWrongly) {
  SKIP_WITHOUT_PEERS();
  const auto server = StartBackend(dir);
  const int port = BackendPort(*server);
  ASSERT_GT(port, 0);
  const auto client = StartClient(port);
  ASSERT_TRUE(client->WaitFor(Seen("connect"), kPeerSeconds));

  const auto unknown = Ask(*client, Request("NO_SUCH_MESSAGE", {{"Name", "NO_SUCH_MESSAGE"}, {"Log", true}}));
  ASSERT_EQ(unknown["seen"], "ack") << unknown;
  EXPECT_EQ(unknown["reply"]["Status"], 0);
  EXPECT_EQ(unknown["reply"]["Name"], "NO_SUCH_MESSAGE");
  // An unknown name is an answered error with its own code, not silence, so the asker need not
  // wait for a timeout.
  EXPECT_EQ(unknown["reply"]["Error"]["Error"], backend::kErrorUnknown);
  // Plain text, an envelope without a name, a name that is a number, and null: each must still be
  // acknowledged, with status 0.
  for (const json& wrong : {json("not an envelope"), json{{"Body", 1}}, json{{"Name", 5}}, json()}) {
    const auto answer = Ask(*client, wrong);
    ASSERT_EQ(answer["seen"], "ack") << wrong;
    EXPECT_EQ(answer["reply"]["Status"], 0) << wrong;
  }

  // A packet that is not Socket.IO, and a frame over the limit: each closes the link, and it comes back.
  for (const std::string& raw : {std::string("2[\"msg\""), std::string(2000000, 'x')}) {
    // Waiting for the disconnect first proves that the frame ended the old link; the connect after
    // it is then a new one.
    client->Send(json{{"do", "raw"}, {"text", raw}}.dump());
    ASSERT_TRUE(client->WaitFor(Seen("disconnect"), kPeerSeconds));
    ASSERT_TRUE(client->WaitFor(Seen("connect"), kPeerSeconds));
  }
  // The backend must still answer after both drops, so a bad frame costs its sender the link and
  // no more.
  EXPECT_EQ(Ask(*client, Request("NO_SUCH_MESSAGE", nullptr))["seen"], "ack");
}

TEST_F(ReferenceClient, LosesASilentBackendByItsHeartbeatAndComesBack) {
  SKIP_WITHOUT_PEERS();
  const auto server = StartBackend(dir);
  const int port = BackendPort(*server);
  ASSERT_GT(port, 0);
  const auto client = StartClient(port);
  ASSERT_TRUE(client->WaitFor(Seen("connect"), kPeerSeconds));
  // The same silence as in the client's test above, now with our backend paused and the reference
  // client watching the heartbeat.
  server->Pause();
  const auto drop = client->WaitFor(Seen("disconnect"), kPeerSeconds);
  ASSERT_TRUE(drop);
  EXPECT_EQ(Read(*drop)["reason"], "ping timeout");
  server->Resume();
  ASSERT_TRUE(client->WaitFor(Seen("connect"), kPeerSeconds));
  // A connection alone would not show that the resumed backend handles messages again, so one is
  // asked and answered.
  EXPECT_EQ(Ask(*client, Request("NO_SUCH_MESSAGE", nullptr))["seen"], "ack");
}

TEST_F(ReferenceClient, GetsAcknowledgementsAndPushesFromHandlers) {
  SKIP_WITHOUT_PEERS();
  backend::BackendOptions options;
  options.port = 0;
  options.pingIntervalMs = options.pingTimeoutMs = kPingMs;
  // SQLite creates a missing database file but not the folder it lies in, so the folder has to
  // come first.
  std::filesystem::create_directories(dir);
  // Runs inside the test's own process, because the handlers above are registered here and not in
  // the separate backend program.
  backend::Backend server(options, backend::OpenSqliteStore((dir / "backend.db").string()));
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  const auto client = StartClient(server.Port());
  ASSERT_TRUE(client->WaitFor(Seen("connect"), kPeerSeconds));

  const auto pushed = Ask(*client, Request("TEST_PUSH_BACK", {{"Message", "hello"}}));
  EXPECT_EQ(pushed["reply"]["Status"], 1);
  EXPECT_EQ(pushed["reply"]["Body"]["Pushed"], true);
  // A successful reply still has the Error field, set to null.
  EXPECT_EQ(pushed["reply"]["Error"], nullptr);
  const auto push = client->WaitFor(Seen("msgAsync"), kPeerSeconds);
  ASSERT_TRUE(push);
  EXPECT_EQ(Read(*push)["push"]["Name"], "DATA_CHANGED_RESPONSE");
  EXPECT_EQ(Read(*push)["push"]["Body"]["Message"], "hello");

  EXPECT_EQ(Ask(*client, Request("TEST_NEEDS_KEY", {{"Key", "COIN"}}))["reply"]["Status"], 1);
  const auto missing = Ask(*client, Request("TEST_NEEDS_KEY", {{"Value", 1}}))["reply"];
  EXPECT_EQ(missing["Status"], 0);
  EXPECT_EQ(missing["Error"]["ErrorMessage"], "Key is a text");
  // A key of the wrong type is refused just like a missing one.
  EXPECT_EQ(Ask(*client, Request("TEST_NEEDS_KEY", {{"Key", 7}}))["reply"]["Status"], 0);
  const auto broken = Ask(*client, Request("TEST_BROKEN", nullptr))["reply"];
  EXPECT_EQ(broken["Status"], 0);
  EXPECT_EQ(broken["Error"]["ErrorMessage"].get<std::string>().find("fire"), std::string::npos);  // not told out
}

TEST_F(ReferenceClient, ASecondBackendOnThePortLeavesQuietlyAndAnIdleOneStops) {
  const auto first = StartBackend(dir, {"--idle-exit", "0.02"});
  const int port = BackendPort(*first);
  ASSERT_GT(port, 0);
  Peer second(PYRELUNE_BACKEND, {"--port", std::to_string(port), "--dir", dir.string()});
  EXPECT_EQ(second.WaitForExit(kPeerSeconds), 0);
  EXPECT_EQ(first->WaitForExit(kPeerSeconds), 0);  // 1.2 s with no client
}

}  // namespace
}  // namespace net
