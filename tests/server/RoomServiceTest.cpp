/*
 * Starts a real backend on loopback over a SQLite file in a temporary folder and drives it through
 * RoomClient objects, as separate players would. Each Player writes what its callbacks report into
 * counters and lists, and Until polls the players and tests a condition on those records, so a
 * test goes: send requests, wait with Until, compare. A player has to be in the lobby before it
 * asks for a room, which is why the tests wait on lobbies first. Several tests rely on answers
 * coming back in the order the requests were sent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "net/room/RoomClient.h"
#include "net/room/RoomProtocol.h"
#include "server/Backend.h"
#include "server/Store.h"

// The room service of the backend, with clients of the game's own on loopback.
namespace backend {
namespace {

using net::room::Properties;
using net::room::RoomClient;
using net::room::RoomOptions;

// A failed Start is kept in started instead of being thrown, because the fixture holds this object
// as a member and can only assert on it in SetUp.
struct RoomServer {
  explicit RoomServer(const std::filesystem::path& file) {
    BackendOptions options;
    // Port 0 asks the system for a free port, so the real number has to be read from
    // Backend::Port() after Start.
    options.port = 0;
    auto store = OpenSqliteStore(file.string());
    // The tables are made while the store is still held here; the move on the next line leaves
    // this pointer null.
    store->Migrate();
    backend = std::make_unique<Backend>(options, std::move(store));
    std::string error;
    started = backend->Start(error);
  }
  std::unique_ptr<Backend> backend;
  bool started = false;
};

/// A client with a record of what it heard.
struct Player {
  // The callbacks are set before Connect, so no event can come ahead of them. They capture this,
  // so a Player has to stay where it was built and must not be copied or moved.
  Player(int port, const std::string& version, const std::string& nick) : client(Options(port)) {
    client.nickName = nick;
    auto& c = client.callbacks;
    c.onJoinedLobby = [this] { ++lobbies; };
    c.onJoinedRoom = [this] { ++joins; };
    // The three kinds of refusal share one list, each with its own prefix, so a test can check the
    // order of the answers as well as their text.
    c.onJoinRandomFailed = [this](const std::string& why) { failures.push_back("random: " + why); };
    c.onJoinRoomFailed = [this](const std::string& why) { failures.push_back("join: " + why); };
    c.onCreateRoomFailed = [this](const std::string& why) { failures.push_back("create: " + why); };
    c.onPlayerEntered = [this](const net::room::RoomPlayer& p) { entered.push_back(p.actor); };
    c.onPlayerLeft = [this](const net::room::RoomPlayer& p) { left.push_back(p.actor); };
    c.onPlayerPropertiesChanged = [this](const net::room::RoomPlayer& p, const Properties& changed) {
      // The key is looked up with at, so a property change made in these tests has to carry "seq".
      // A value that is not a 64-bit integer is passed over.
      if (const auto* seq = std::get_if<std::int64_t>(&changed.at("seq"))) heard.emplace_back(p.actor, *seq);
    };
    c.onMasterClientSwitched = [this](int actor) { masters.push_back(actor); };
    c.onRpc = [this](int sender, const std::string& name, const std::vector<net::room::Value>& args) {
      calls.push_back({sender, name, args});
    };
    c.onLeftRoom = [this] { ++leaves; };
    client.Connect(version);
  }

  static net::ClientOptions Options(int port) {
    net::ClientOptions options;
    options.url = "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/";
    options.connectTimeoutSeconds = 5;
    // Delays of 0.05 to 0.2 s keep the wait for a reconnection short in the test that cuts the
    // link.
    options.reconnectDelayMinSeconds = 0.05;
    options.reconnectDelayMaxSeconds = 0.2;
    return options;
  }

  struct Call {
    // The sender as the callback reports it, kept apart from args so that a test can set it
    // against what the arguments say.
    int sender;
    std::string name;
    std::vector<net::room::Value> args;
  };

  RoomClient client;
  // Counts rather than flags: a return to the lobby shows as lobbies == 2 and a rejoin as joins ==
  // 2.
  int lobbies = 0, joins = 0, leaves = 0;
  std::vector<std::string> failures;
  std::vector<int> entered, left, masters;
  std::vector<std::pair<int, std::int64_t>> heard;
  std::vector<Call> calls;
};

/// Polls every client until the condition holds or the seconds pass.
bool Until(std::initializer_list<Player*> players, const std::function<bool()>& done, double seconds = 10) {
  // The steady clock keeps the limit true if the wall clock is changed. Seconds become whole
  // milliseconds, so 0.4 gives 400.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    // Every listed player is polled before the condition is tested. A player left out of the list
    // is not polled here, so a condition on its records would not come true through this loop.
    for (auto* player : players) player->client.Poll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One more look after the deadline, and the only one when the time given is zero.
  return done();
}

RoomOptions TwoSeats(std::int64_t rating, int ttlMs = 15000) {
  RoomOptions options;
  options.maxPlayers = 2;
  // The rating is stored as room property C0 and C0 is also named in lobbyProps; the filters in
  // the tests, such as "C0 <= 1000", compare against it.
  options.props = {{"C0", rating}};
  options.lobbyProps = {"C0"};
  // One value sets both times, so a test that shortens how long a seat is kept shortens the empty
  // room's time with it.
  options.playerTtlMs = ttlMs;
  options.emptyTtlMs = ttlMs;
  return options;
}

struct RoomServiceTest : ::testing::Test {
  // A fatal failure in SetUp keeps the test body from running against a backend that did not
  // start.
  void SetUp() override { ASSERT_TRUE(server.started); }
  // Members are destroyed after TearDown, so the database file may still be open here; POSIX
  // allows an open file to be unlinked.
  void TearDown() override { std::filesystem::remove_all(folder); }

  /// A and B in one room of two, A having made it.
  void Meet(Player& a, Player& b, int ttlMs = 15000) {
    ASSERT_TRUE(Until({&a, &b}, [&] { return a.lobbies && b.lobbies; }));
    ASSERT_TRUE(a.client.CreateRoom("", "customSqlLobby", TwoSeats(1000, ttlMs)));
    // A has to be in its room before B searches, or B's search could be answered before there is a
    // room to find.
    ASSERT_TRUE(Until({&a}, [&] { return a.joins == 1; }));
    // A's rating of 1000 lies within 900 to 1100, so the filter picks the room just made.
    ASSERT_TRUE(b.client.JoinRandom("customSqlLobby", "C0 BETWEEN 900 AND 1100", 2));
    // Both sides are awaited: B's own join and A's news of it, so a test starts with the two
    // clients agreed on who is there.
    ASSERT_TRUE(Until({&a, &b}, [&] { return b.joins == 1 && a.entered.size() == 1; }));
  }

  // The order of these four members matters, as they are initialized from top to bottom: the
  // folder must exist before the server opens its file there, and the server must have started
  // before its port is read. The process id keeps test processes running side by side apart.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("rooms-" + std::to_string(getpid()));
  // Held as a member only so that the folder is created between the two initializers around it.
  bool made = std::filesystem::create_directories(folder);
  RoomServer server{folder / "backend.db"};
  int port = server.backend->Port();
};

// The room has version Cindral_1, lobby customSqlLobby and C0 = 1000. Each refused search differs
// from it in one respect, so a refusal points to the one rule under test.
TEST_F(RoomServiceTest, RandomJoinsMeetOnlyTheirVersionAndFilter) {
  Player host(port, "Cindral_1", "Host"), stranger(port, "Cindral_2", "Stranger"), guest(port, "Cindral_1", "Guest");
  ASSERT_TRUE(Until({&host, &stranger, &guest}, [&] { return host.lobbies && stranger.lobbies && guest.lobbies; }));
  ASSERT_TRUE(host.client.CreateRoom("", "customSqlLobby", TwoSeats(1000)));
  ASSERT_TRUE(Until({&host}, [&] { return host.joins == 1; }));

  ASSERT_TRUE(stranger.client.JoinRandom("customSqlLobby", "", 2));  // another version of the game
  // The comparison is strict: 1000 > 1000 is false, while the later "C0 <= 1000" lets the same
  // guest in.
  ASSERT_TRUE(guest.client.JoinRandom("customSqlLobby", "C0 > 1000", 2));
  ASSERT_TRUE(guest.client.JoinRandom("bot", "", 2));  // another lobby
  ASSERT_TRUE(Until({&stranger, &guest}, [&] { return stranger.failures.size() == 1 && guest.failures.size() == 2; }));
  EXPECT_EQ(guest.failures[0], "random: no room matches");

  ASSERT_TRUE(guest.client.JoinRandom("customSqlLobby", "C0 <= 1000", 2));
  ASSERT_TRUE(Until({&host, &guest}, [&] { return guest.joins == 1 && host.entered.size() == 1; }));
  // The pointer comes from the guest's client, and the guest stays in the room to the end of the
  // test, where the room's name is still needed.
  const auto* room = guest.client.Room();
  ASSERT_EQ(room->players.size(), 2u);
  EXPECT_EQ(room->players[0].nick, "Host");
  EXPECT_EQ(std::get<std::int64_t>(room->props.at("C0")), 1000);
  EXPECT_TRUE(host.client.IsMasterClient());
  EXPECT_FALSE(guest.client.IsMasterClient());

  // A full room takes nobody more, by name either.
  Player late(port, "Cindral_1", "Late");
  ASSERT_TRUE(Until({&late}, [&] { return late.lobbies == 1; }));
  ASSERT_TRUE(late.client.JoinRoom(room->name));
  // The empty filter sets no condition on C0 and version and lobby match, so the full room is what
  // is left to refuse this search.
  ASSERT_TRUE(late.client.JoinRandom("customSqlLobby", "", 2));
  ASSERT_TRUE(Until({&late}, [&] { return late.failures.size() == 2; }));
  EXPECT_EQ(late.failures[0], "join: the room is full");
}

// The three requests go out without waiting in between, and the checks by index expect the
// refusals in the same order.
TEST_F(RoomServiceTest, BadRequestsAreRefusedWithAReason) {
  Player a(port, "Cindral_1", "A");
  ASSERT_TRUE(Until({&a}, [&] { return a.lobbies == 1; }));
  ASSERT_TRUE(a.client.JoinRandom("customSqlLobby", "C0; DROP TABLE rooms", 2));
  RoomOptions tooMany = TwoSeats(0);
  tooMany.maxPlayers = 99;
  ASSERT_TRUE(a.client.CreateRoom("", "customSqlLobby", tooMany));
  ASSERT_TRUE(a.client.JoinRoom("nowhere"));
  ASSERT_TRUE(Until({&a}, [&] { return a.failures.size() == 3; })) << testing::PrintToString(a.failures);
  // rfind with position 0 finds only a match at the very start, so this checks the prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(a.failures[0].rfind("random: a filter", 0), 0u) << a.failures[0];
  EXPECT_EQ(a.failures[1], "create: maxPlayers is from 1 to 16");
  EXPECT_EQ(a.failures[2], "join: no such room");
  EXPECT_EQ(a.joins, 0);
}

TEST_F(RoomServiceTest, PropertiesAndCallsReachEveryoneInOneOrderWithTheTrueSender) {
  Player a(port, "Cindral_1", "A"), b(port, "Cindral_1", "B");
  Meet(a, b);
  const int actorA = a.client.LocalActor(), actorB = b.client.LocalActor();
  ASSERT_NE(actorA, actorB);
  constexpr int kEach = 30;
  for (int i = 0; i < kEach; ++i) {
    // A writes 0 to 29 and B 100 to 129, so each pair in heard tells whose write it was and which
    // one.
    a.client.SetLocalProperties({{"seq", std::int64_t{i}}});
    b.client.SetLocalProperties({{"seq", std::int64_t{100 + i}}});
    // Polling on every third round, ten times in all, mixes receiving with sending instead of
    // sending everything first.
    if (i % 3 == 0) a.client.Poll(), b.client.Poll();
  }
  // Each client hears both writers: 2 * 30 = 60 changes.
  ASSERT_TRUE(Until({&a, &b}, [&] { return a.heard.size() == 2 * kEach && b.heard.size() == 2 * kEach; }));
  EXPECT_EQ(a.heard, b.heard);  // each heard its own writes too, in the room's one order
  // B's copy of A's properties ends at the last write, 29.
  EXPECT_EQ(std::get<std::int64_t>(b.client.Room()->Find(actorA)->props.at("seq")), kEach - 1);

  // The five arguments are of five types, an integer, a list, a real, a text and a bool, and the
  // first names A although B is the caller.
  ASSERT_TRUE(b.client.Rpc("_SendPing", {std::int64_t{actorA}, std::vector<std::int64_t>{1, 2}, 0.5, "x", true}));
  ASSERT_TRUE(Until({&a, &b}, [&] { return a.calls.size() == 1; }));
  EXPECT_EQ(a.calls[0].sender, actorB);  // stamped by the service, whatever the arguments claim
  EXPECT_EQ(a.calls[0].name, "_SendPing");
  ASSERT_EQ(a.calls[0].args.size(), 5u);
  EXPECT_EQ(std::get<std::int64_t>(a.calls[0].args[0]), actorA);
  EXPECT_EQ(std::get<std::vector<std::int64_t>>(a.calls[0].args[1]), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(std::get<double>(a.calls[0].args[2]), 0.5);
  EXPECT_TRUE(b.calls.empty());  // a call never comes back to its sender
}

TEST_F(RoomServiceTest, TheMasterHandsOverWhenItLeaves) {
  Player a(port, "Cindral_1", "A"), b(port, "Cindral_1", "B");
  Meet(a, b);
  ASSERT_TRUE(a.client.LeaveRoom(true));
  // The first lobby came with the connection; the second shows that leaving the room led back
  // there.
  ASSERT_TRUE(Until({&a, &b}, [&] { return a.leaves == 1 && b.left.size() == 1 && a.lobbies == 2; }));
  EXPECT_TRUE(b.client.IsMasterClient());
  // Exactly one switch is heard, and it names B, the only player left.
  EXPECT_EQ(b.masters, (std::vector<int>{b.client.LocalActor()}));
  EXPECT_FALSE(a.client.InRoom());
  EXPECT_TRUE(a.client.InLobby());  // back in the lobby by itself
}

TEST_F(RoomServiceTest, ASeatWaitsForADroppedPlayerAsLongAsTheRoomSays) {
  Player a(port, "Cindral_1", "A"), b(port, "Cindral_1", "B");
  // The seat waits 1.5 s: well beyond a drop of 0.3 s and its reconnection on a busy machine, well within one of 3 s.
  Meet(a, b, 1500);
  // Remembered before the cut, as an equal actor number after the rejoin is the proof that B got
  // its old seat back.
  const int actorB = b.client.LocalActor();
  b.client.CutLinkFor(0.3);
  // The condition is never true, so this is a plain wait of 0.4 s in which both clients are still
  // polled. It returns false by design, hence no assertion.
  Until(
      {&a, &b}, [] { return false; }, 0.4);
  ASSERT_TRUE(Until({&b}, [&] { return b.client.IsConnected(); }));
  b.client.ReconnectAndRejoin();
  // The first join was in Meet; the second is the rejoin.
  ASSERT_TRUE(Until({&a, &b}, [&] { return b.joins == 2; }));
  EXPECT_EQ(b.client.LocalActor(), actorB);
  EXPECT_TRUE(a.left.empty());  // the other never knew

  // A cut of 3 s outlasts the 1.5 s the seat waits, so A hears of B's going while B is still cut
  // off.
  b.client.CutLinkFor(3);
  ASSERT_TRUE(Until(
      {&a, &b}, [&] { return a.left.size() == 1; }, 4));
  EXPECT_EQ(a.left[0], actorB);
  ASSERT_TRUE(Until(
      {&b}, [&] { return b.client.IsConnected(); }, 5));
  b.client.ReconnectAndRejoin();
  ASSERT_TRUE(Until({&b}, [&] { return !b.failures.empty(); }));
  EXPECT_EQ(b.failures.back(), "join: that seat is gone");
}

// Covers a name the player chose and one the service gave, both after their rooms were left or
// their backend was gone.
TEST_F(RoomServiceTest, ARoomNameIsNeverGivenTwiceEvenAfterARestart) {
  std::string first;
  {
    Player a(port, "Cindral_1", "A");
    ASSERT_TRUE(Until({&a}, [&] { return a.lobbies == 1; }));
    // A named room is made and left first, then one without a name, for which the service picks
    // the name itself.
    ASSERT_TRUE(a.client.CreateRoom("Dragons1", "", TwoSeats(0)));
    ASSERT_TRUE(Until({&a}, [&] { return a.joins == 1; }));
    ASSERT_TRUE(a.client.LeaveRoom(false));
    ASSERT_TRUE(Until({&a}, [&] { return a.lobbies == 2; }));
    ASSERT_TRUE(a.client.CreateRoom("", "", TwoSeats(0)));
    ASSERT_TRUE(Until({&a}, [&] { return a.joins == 2; }));
    // Copied, because the client that owns the room goes at the end of this block.
    first = a.client.Room()->name;
  }
  // The first backend goes before the second opens the same database file, so what the second
  // knows of used names comes from that file.
  server.backend.reset();
  RoomServer again(folder / "backend.db");
  ASSERT_TRUE(again.started);
  Player b(again.backend->Port(), "Cindral_1", "B");
  ASSERT_TRUE(Until({&b}, [&] { return b.lobbies == 1; }));
  ASSERT_TRUE(b.client.CreateRoom("Dragons1", "", TwoSeats(0)));
  ASSERT_TRUE(b.client.CreateRoom(first, "", TwoSeats(0)));
  ASSERT_TRUE(Until({&b}, [&] { return b.failures.size() == 2; }));
  EXPECT_EQ(b.failures[0], "create: a room of that name exists");
  ASSERT_TRUE(b.client.CreateRoom("", "", TwoSeats(0)));
  ASSERT_TRUE(Until({&b}, [&] { return b.joins == 1; }));
  EXPECT_NE(b.client.Room()->name, first);
}

}  // namespace
}  // namespace backend
