/*
 * Runs a backend on a fresh SQLite file or PostgreSQL schema for each test and talks to it over
 * real socket connections, as a game client would. The fixture opens the store, hands it to the
 * backend and owns the connected devices; a device wraps each request in an envelope and polls
 * until the reply arrives. Most tests first make an account with a login and an upload, because
 * requests on a connection that has not logged in are answered with error 1007. Time, refusals and
 * remote configuration are set by writing rows straight into the backend's store. The match tests
 * rest on two rules: a rating moves once per match, and it is computed from stored ratings.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "net/SocketIoClient.h"
#include "net/messages/Catalogue.h"
#include "server/Backend.h"
#include "server/MessageRegistry.h"
#include "server/RunningBackend.h"
#include "server/Store.h"

// The backend's answers to the game's messages, on both stores. PostgreSQL's run when PYRELUNE_TEST_POSTGRES holds a
// connection text (tools/with-postgres).
namespace backend {
namespace {

using Json = nlohmann::ordered_json;

// An empty variable counts as unset, so callers only have to test for null.
const char* PostgresUnderTest() {
  const char* info = std::getenv("PYRELUNE_TEST_POSTGRES");
  return info && *info ? info : nullptr;
}

/// One device's connection.
class Device {
 public:
  // The push handler captures this, so a Device must stay at one address; the fixture therefore
  // holds each one through a unique_ptr. Until gives up after ten seconds without reporting it,
  // and a failed connection shows only in the requests that follow.
  Device(int port, std::string id) : id(std::move(id)), client(Options(port)) {
    // Parsing without exceptions turns malformed JSON into a discarded value instead of throwing
    // out of the client's callback.
    client.On("msgAsync", [this](std::string_view json) { pushes.push_back(Json::parse(json, nullptr, false)); });
    client.Connect();
    Until([this] { return client.IsConnected(); });
  }

  /// Sends a request and waits for its reply envelope.
  Json Ask(const std::string& name, Json body) {
    // The body is taken by value, so these two members are added to a copy. The name is written
    // last and replaces any "Name" the caller put in, which keeps body and envelope in agreement.
    body["Name"] = name;
    body["Log"] = true;
    const Json envelope{{"Body", body}, {"Name", name}, {"Log", false}};
    return AskRaw(envelope.dump());
  }

  // Takes the envelope as text and turns the acknowledgement callback into a return value. A
  // failed or absent acknowledgement becomes an object with the single member "lost", so a test
  // can tell it from a backend error, which carries "Status".
  Json AskRaw(const std::string& envelope) {
    std::optional<Json> reply;
    client.EmitWithAck("msg", envelope, 10, [&reply](const net::AckReply& ack) {
      reply = ack.ok ? Json::parse(ack.json, nullptr, false) : Json{{"lost", ack.error}};
    });
    Until([&reply] { return reply.has_value(); });
    return reply.value_or(Json{{"lost", "no reply"}});
  }

  // The version tells the backend how much the device already has. With 0 an account holding newer
  // data sends all of it back; with the account's own version "Data" comes back empty.
  Json Login(int dataVersion = 0) {
    return Ask("MOBILE_LOGIN_REQUEST", {{"DeviceId", id}, {"AppVersion", 200102}, {"DataVersion", dataVersion}});
  }

  // Polls the client until the condition holds or ten seconds have passed. It returns nothing, so
  // a caller must look at its condition again to learn which of the two happened.
  void Until(const std::function<bool()>& done) {
    // The steady clock keeps the limit right even if the machine's wall clock is set while a test
    // waits.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::string id;
  net::SocketIoClient client;
  std::vector<Json> pushes;

 private:
  static net::ClientOptions Options(int port) {
    net::ClientOptions options;
    options.url = "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/";
    options.connectTimeoutSeconds = 5;
    return options;
  }
};

// Builds one entry of an upload. The caller files it under its change number written as text, for
// example {"1": {"Key": "COIN", "Val": 120}}.
Json Change(const std::string& key, Json value) { return {{"Key", key}, {"Val", std::move(value)}}; }

// The parameter names the store, so each test body runs once per store. Devices are handed out as
// references that stay valid while the vector grows, since the vector holds pointers to them.
class HandlersTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::unique_ptr<Store> store;
    if (GetParam() == "sqlite") {
      store = OpenSqliteStore(file.string());
    } else {
      // A missing PostgreSQL is a skip on a developer's machine but a failure under CI, where a
      // skip could pass unnoticed. Both leave SetUp before the backend exists, which TearDown has
      // to allow for.
      if (!PostgresUnderTest()) {
        if (std::getenv("CI")) FAIL() << "CI must test on PostgreSQL: run the tests under tools/with-postgres";
        GTEST_SKIP() << "run under tools/with-postgres to test on PostgreSQL too";
      }
      store = OpenPostgresStore(PostgresUnderTest());
      // Clears what an interrupted run with the same tag may have left, since CREATE SCHEMA fails
      // on a name that exists.
      store->Query("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
      store->Query("CREATE SCHEMA " + schema);
      // The search path belongs to the connection, so it is set on the same store that the backend
      // then takes over. Unqualified table names resolve to this test's schema from here on.
      store->Query("SET search_path TO " + schema);
    }
    backend.emplace(std::move(store));
  }

  void TearDown() override {
    // Clients go first, while the backend they are connected to still runs. The schema is dropped
    // next, through the store the backend owns, and only then is the backend itself closed.
    devices.clear();
    if (backend && (*backend)->GetStore().Kind() == "postgresql") {
      (*backend)->GetStore().Query("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    }
    backend.reset();
    // The two suffixes are SQLite's write-ahead log and shared-memory files. Removing a file that
    // does not exist is no error, so this also runs after a PostgreSQL or skipped test.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
  }

  Device& Connect(const std::string& id) {
    return *devices.emplace_back(std::make_unique<Device>((*backend)->Port(), id));
  }

  /// A device whose account has a copy of its data, logged in.
  Device& Ready(const std::string& id, Json values = Json::object(), int version = 1) {
    Device& device = Connect(id);
    // The login comes first because it creates the account that the upload fills. The check below
    // is an EXPECT because an ASSERT would need a function returning void.
    device.Login();
    EXPECT_EQ(device.Ask("DEVICE_UPLOAD_REQUEST", {{"DataVersion", version}, {"Data", std::move(values)}})["Status"],
              1);
    return device;
  }

  // Keeps tests that run in parallel processes apart: the hash differs by test and the process id
  // by run. The test's name includes its parameter index, so the two stores get different tags as
  // well. This member must stay above schema and file, whose initializers read it.
  const std::string tag =
      std::to_string(std::hash<std::string>()(::testing::UnitTest::GetInstance()->current_test_info()->name()) %
                     1000000) +
      "_" + std::to_string(getpid());
  // The prefix makes the name start with a letter, so it can stand unquoted in the SQL statements.
  const std::string schema = "handlers_" + tag;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("pyrelune-handlers-" + tag + ".db");
  // Stays empty until SetUp has a store to give it, and remains so when the test is skipped.
  std::optional<RunningBackend> backend;
  std::vector<std::unique_ptr<Device>> devices;
};

TEST_P(HandlersTest, ANewDeviceGetsAnAccountThatAsksForEverything) {
  Device& device = Connect("device-a");
  const Json reply = device.Login();
  ASSERT_EQ(reply["Status"], 1) << reply.dump();
  const Json& profile = reply["Body"];
  EXPECT_TRUE(profile["NewlyCreated"].get<bool>());
  EXPECT_TRUE(profile["UploadAll"].get<bool>());
  EXPECT_FALSE(profile["ZentorId"].get<std::string>().empty());
  const auto keys = profile["ProtectedKey"].get<std::vector<std::string>>();
  EXPECT_NE(std::ranges::find(keys, "INT|COIN"), keys.end());
  EXPECT_NE(std::ranges::find(keys, "BOOL|MODE_EASY40"), keys.end());

  // A second connection with the same device id, opened while the first is still up, must find the
  // account and not create another.
  Device& again = Connect("device-a");
  const Json second = again.Login();
  EXPECT_EQ(second["Body"]["ZentorId"], profile["ZentorId"]);
  EXPECT_FALSE(second["Body"]["NewlyCreated"].get<bool>());
}

TEST_P(HandlersTest, EachValueComesBackInItsStoreAndType) {
  Ready("device-a",
        {{"1", Change("COIN", 120)},
         {"2", Change("UNLOCK_DRAGON3", true)},
         {"3", Change("TIME_ENERGY", "2026-03-04 10:00:00")},
         {"4", Change("NotiLoginFB", 1)},
         {"5", Change("PercentOdd", 2.5)}},
        7);
  Device& later = Connect("device-a");
  const Json behind = later.Login(3);
  const Json& profile = behind["Body"];
  // The version given with the upload is kept: it is 7, although the highest change number sent
  // was 5.
  EXPECT_EQ(profile["DataVersion"], 7);
  // The text comparison also fixes the order. Keys come back in byte order and not as uploaded, so
  // "TIME_ENERGY" precedes "UNLOCK_DRAGON3", and each value keeps its JSON type.
  EXPECT_EQ(
      profile["Data"].dump(),
      R"({"COIN":120,"NotiLoginFB":1,"PercentOdd":2.5,"TIME_ENERGY":"2026-03-04 10:00:00","UNLOCK_DRAGON3":true})");
  // Protected keys carry their type as a prefix and the remaining ones are listed bare, each key
  // in just one of the two lists.
  EXPECT_EQ(profile["ProtectedKey"].dump(), R"(["INT|COIN","STR|TIME_ENERGY","BOOL|UNLOCK_DRAGON3"])");
  EXPECT_EQ(profile["AllKey"].dump(), R"(["NotiLoginFB","PercentOdd"])");
  // A device that is up to date is sent nothing.
  Device& current = Connect("device-a");
  EXPECT_TRUE(current.Login(7)["Body"]["Data"].empty());
}

TEST_P(HandlersTest, AnotherPlayersCollectionComesWithItsWorldScoreSlots) {
  // "DRAGON_CHOSEN1WS2" with value 3 puts dragon 3 in team 1 at turn 2. Dragon 5 is stored as
  // locked and must be left out, while dragon 0 has no star, level or slot and shows the defaults
  // 0, 0 and team -1.
  const std::vector<std::pair<std::string, Json>> values{
      {"UNLOCK_DRAGON3", true}, {"STAR_DRAGON3", 4},       {"LEVEL_DRAGON3", 9},
      {"UNLOCK_DRAGON0", true}, {"UNLOCK_DRAGON5", false}, {"DRAGON_CHOSEN1WS2", 3},
      {"UNLOCK_PET1", true},    {"STAR_PET1", 2},          {"UNLOCK_RUNESTONE9", true}};
  Json changes = Json::object();
  // Change numbers start at 1 and follow the order of the list.
  for (std::size_t i = 0; i < values.size(); ++i)
    changes[std::to_string(i + 1)] = Change(values[i].first, values[i].second);
  Device& owner = Ready("device-a", changes);
  const std::string account = owner.Login()["Body"]["ZentorId"];
  Device& viewer = Ready("device-b");
  const Json reply = viewer.Ask("GET_OTHER_DATA_WS", {{"id", account}});
  ASSERT_EQ(reply["Status"], 1) << reply.dump();
  EXPECT_EQ(
      reply["Body"].dump(),
      R"({"Dragons":[{"Id":0,"Level":0,"Star":0,"Team":-1,"Turn":0},{"Id":3,"Level":9,"Star":4,"Team":1,"Turn":2}],)"
      R"("Pets":[{"Id":1,"Level":0,"Star":2,"Team":-1,"Turn":0}],)"
      R"("RuneStone":[{"Id":9,"Level":0,"Star":0,"Team":-1,"Turn":0}]})");
  // Someone the backend does not know has nothing to show, and asking wrongly is an error.
  EXPECT_EQ(viewer.Ask("GET_OTHER_DATA_WS", {{"id", "nobody"}})["Body"]["Dragons"].size(), 0u);
  EXPECT_EQ(viewer.Ask("GET_OTHER_DATA_WS", {{"id", 5}})["Status"], 0);
}

/// Puts the backend's clock at a moment of UTC.
void SetClock(Store& store, const std::string& moment) {
  // Zeroed first because strptime fills in only the fields its format names.
  std::tm parts{};
  strptime(moment.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  const auto machine =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Only one shift may be in force, so the old row goes before the new one is written.
  store.Query("DELETE FROM backend_clock");
  // The clock is stored as a distance from the machine's: if the machine reads 1000 and the wanted
  // moment is 1600, the shift is 600. It is negative for a moment in the past. timegm reads the
  // parts as UTC, whatever the machine's time zone.
  store.Query("INSERT INTO backend_clock (shift_seconds) VALUES (?)", {std::int64_t{timegm(&parts) - machine}});
}

// Asks for the board from its top. The two version fields are sent as 0, as from a client that has
// seen no season yet.
Json Board(Device& device, bool country = false) {
  return device.Ask("TOP_LEADERBOARD_REQUEST", {{"LeaderBoardName", "WorldScore"},
                                                {"StartPosition", 0},
                                                {"Country", country},
                                                {"LastVersion", 0},
                                                {"LastVersionClaim", 0}});
}

// With an aggregate of 1 the score is added to the season's total: 500000 sent twice gives
// 1000000. The reply's "Score" is the new total.
Json Score(Device& device, int score, int aggregate = 1) {
  return device.Ask("UPDATE_LEADERBOARD_REQUEST",
                    {{"LeaderBoardName", "WorldScore"}, {"Score", score}, {"Aggregate", aggregate}});
}

TEST_P(HandlersTest, BoardsRankThePlayersAmongRivalsThatGrowOverTheSeason) {
  Store& store = (*backend)->GetStore();
  SetClock(store, "2026-03-04 12:00:00");  // the ninth season, from Monday 2 March
  Device& player = Ready("device-a");
  const Json first = Board(player);
  ASSERT_EQ(first["Status"], 1) << first.dump();
  // A reference into the reply, which lives to the end of the test. Reading a missing member of a
  // const value is undefined in this library, so the status is asserted first.
  const Json& board = first["Body"];
  EXPECT_EQ(board["Version"], 9);
  EXPECT_EQ(board["Data"].size(), 40u);
  EXPECT_EQ(board["YourData"]["Rank"], 0) << "unranked before any score";
  ASSERT_EQ(board["Level"].size(), 3u);
  constexpr int kRounds[] = {6, 9, 11};  // the third plan of content/backend/world-score.json
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(board["Level"][round]["Level"], kRounds[round]);
    EXPECT_EQ(board["Level"][round]["Bonus"], round + 1);
  }
  EXPECT_EQ(board["Rewards"].size(), 6u);
  // The backend's clock is the machine's, shifted: it has run on a little since it was set.
  const std::int64_t remain = board["TimeRemain"];
  // From Wednesday 12:00 to Monday 00:00 is four days and twelve hours, 108 hours. One hour less
  // gives 107 hours, or 385200 seconds.
  constexpr std::int64_t kToTheHourBeforeMonday = (4 * 24 + 12 - 1) * 3600;
  EXPECT_LE(remain, kToTheHourBeforeMonday);
  EXPECT_GT(remain, kToTheHourBeforeMonday - 30) << "to the hour before Monday's new season";
  EXPECT_FALSE(board["Maintain"]);
  EXPECT_TRUE(board["LastSeasonRewards"].is_null());
  const std::string rival = board["Data"][1]["ZentorId"];
  const int rivalScore = board["Data"][1]["Score"];
  EXPECT_TRUE(std::string(board["Data"][1]["AvatarUrl"]).ends_with(".png"));
  EXPECT_EQ(std::string(board["Data"][1]["Country"]).size(), 2u);

  EXPECT_EQ(Score(player, 500000)["Body"]["Score"], 500000);
  EXPECT_EQ(Score(player, 500000)["Body"]["Score"], 1000000);
  // Copied, not bound by reference, because the reply it comes from is a temporary that ends with
  // this statement.
  const Json ranked = Board(player)["Body"];
  EXPECT_EQ(ranked["Data"][0]["ZentorId"], ranked["YourData"]["ZentorId"]);
  EXPECT_EQ(ranked["YourData"]["Rank"], 1);
  EXPECT_EQ(ranked["YourData"]["Score"], 1000000);
  const Json country = Board(player, true)["Body"];
  EXPECT_EQ(country["Data"].size(), 41u);
  for (const Json& row : country["Data"]) EXPECT_EQ(row["Country"], "Other");

  // Another player far down sees itself fourth among its neighbours.
  Device& other = Ready("device-b");
  Score(other, 1);
  const Json around = other.Ask("LEADERBOARD_AROUNDME_REQUEST", {{"LeaderBoardName", "WorldScore"}})["Body"];
  ASSERT_EQ(around["Data"].size(), 4u) << around.dump();
  EXPECT_EQ(around["Data"][3]["ZentorId"], around["YourData"]["ZentorId"]);
  // A score of 1 lands below the 40 rivals and the first player, hence place 42.
  EXPECT_EQ(around["YourData"]["Rank"], 42);

  // A rival's collection, and its score later in the season.
  EXPECT_FALSE(player.Ask("GET_OTHER_DATA_WS", {{"id", rival}})["Body"]["Dragons"].empty());
  SetClock(store, "2026-03-07 12:00:00");
  const Json later = Board(player)["Body"];
  // The rival is looked up by id, since growing scores can change its place in the list.
  const auto again = std::ranges::find_if(later["Data"], [&](const Json& row) { return row["ZentorId"] == rival; });
  ASSERT_NE(again, later["Data"].end());
  EXPECT_GT((*again)["Score"].get<int>(), rivalScore);
}

TEST_P(HandlersTest, LastSeasonsRewardIsSentOnceAndOnlyToThoseRanked) {
  Store& store = (*backend)->GetStore();
  SetClock(store, "2026-03-04 12:00:00");
  Device& ranked = Ready("device-a");
  Device& idle = Ready("device-b");
  // Only this player gets a score. The other merely opens the board, which must not count as being
  // ranked.
  Score(ranked, 2000000);
  Board(idle);

  // Tuesday of the following week, so season 9 has closed and season 10 is running.
  SetClock(store, "2026-03-10 08:00:00");
  const Json first = Board(ranked)["Body"];
  EXPECT_EQ(first["Version"], 10);
  EXPECT_EQ(first["LastSeasonRewards"]["lastRank"], 1);
  EXPECT_EQ(first["LastSeasonRewards"]["RewardId"], 1);
  EXPECT_EQ(first["LastSeasonRewards"]["Amount"], 500);
  EXPECT_EQ(first["LastRank"], 1);
  EXPECT_EQ(first["YourData"]["Rank"], 0) << "the new season starts at nothing";
  // Reading the board is what delivers the reward, so the same request a second time must find
  // none, and the last rank is back to 0.
  const Json second = Board(ranked)["Body"];
  EXPECT_TRUE(second["LastSeasonRewards"].is_null()) << "once";
  EXPECT_EQ(second["LastRank"], 0);
  EXPECT_TRUE(Board(idle)["Body"]["LastSeasonRewards"].is_null()) << "only to a player ranked in it";

  // In the last hour of a season the board is in maintenance, and takes no score.
  SetClock(store, "2026-03-15 23:30:00");
  const Json closing = Board(ranked)["Body"];
  EXPECT_TRUE(closing["Maintain"]);
  // From Sunday 23:30 to Monday 00:00 is 1800 seconds.
  EXPECT_EQ(closing["MaintainTime"], 1800);
  EXPECT_EQ(Score(ranked, 10)["Status"], 0);
}

TEST_P(HandlersTest, BoardsRefuseWhatTheyCannotRead) {
  Device& stranger = Connect("device-x");
  EXPECT_EQ(Board(stranger)["Error"]["Error"], 1007) << "log in first";
  Device& player = Ready("device-a");
  EXPECT_EQ(player.Ask("TOP_LEADERBOARD_REQUEST", {{"LeaderBoardName", ""}})["Status"], 0);
  EXPECT_EQ(Score(player, -5)["Status"], 0);
  EXPECT_EQ(Score(player, 5, 7)["Status"], 0);
  EXPECT_EQ(player.Ask("UPDATE_LEADERBOARD_REQUEST", {{"LeaderBoardName", "WorldScore"}, {"Score", "many"}})["Status"],
            0);
  // Proves that the refused scores were not stored in spite of their error replies.
  EXPECT_EQ(Board(player)["Body"]["YourData"]["Score"], 0);
}

TEST_P(HandlersTest, ChangesAreMergedByTheirNumbers) {
  Device& device = Ready("device-a", {{"1", Change("COIN", 1)}}, 1);
  const auto upload = [&device](Json changes) {
    return device.Ask("UPDATE_PRIVATE_DATA_V1", {{"Data", std::move(changes)}})["Status"];
  };
  // Change 10 comes before change 9 in the same request, yet 10 must win: the number decides, not
  // the position.
  EXPECT_EQ(upload({{"10", Change("COIN", 10)}, {"9", Change("COIN", 9)}, {"11", Change("GEM", 5)}}), 1);
  // A late copy of an older change, and one sent again after a lost reply, change nothing.
  EXPECT_EQ(upload({{"8", Change("COIN", 8)}}), 1);
  // A repeated number, a number that is not one and an empty key are passed over one by one. The
  // request as a whole still succeeds.
  EXPECT_EQ(upload({{"10", Change("COIN", 10)}, {"bad", Change("COIN", 0)}, {"12", Change("", 1)}}), 1);
  Device& later = Connect("device-a");
  const Json profile = later.Login(0)["Body"];
  EXPECT_EQ(profile["Data"]["COIN"], 10);
  EXPECT_EQ(profile["Data"]["GEM"], 5);
  // The newest number heard counts, even on an entry that was left out for want of a key.
  EXPECT_EQ(profile["DataVersion"], 12);
}

TEST_P(HandlersTest, ASecondDeviceLinksTheSameAccountAndTakesItsData) {
  const std::string token = "local1.localabc123." + std::string(32, 'a');
  Device& first = Ready("device-a", {{"1", Change("COIN", 500)}}, 4);
  // The link type tells what happened: 0 for a first link, 2 for a link this account already has,
  // and 1 when the token leads to another account, whose data then comes with the reply.
  const Json linked = first.Ask("FB_LINK_REQUEST_V2", {{"AccessToken", token}});
  ASSERT_EQ(linked["Status"], 1) << linked.dump();
  EXPECT_EQ(linked["Body"]["LinkType"], 0);
  EXPECT_TRUE(linked["Body"]["Data"].is_null());
  EXPECT_EQ(first.Ask("FB_LINK_REQUEST_V2", {{"AccessToken", token}})["Body"]["LinkType"], 2);

  Device& second = Ready("device-b", {{"1", Change("COIN", 3)}}, 1);
  const Json taken = second.Ask("FB_LINK_REQUEST_V2", {{"AccessToken", token}});
  ASSERT_EQ(taken["Status"], 1) << taken.dump();
  EXPECT_EQ(taken["Body"]["LinkType"], 1);
  EXPECT_EQ(taken["Body"]["ZentorId"], linked["Body"]["ZentorId"]);
  // The linked account's 500 coins at version 4 replace the device's own 3 at version 1; the two
  // are not merged.
  EXPECT_EQ(taken["Body"]["Data"]["COIN"], 500);
  EXPECT_EQ(taken["Body"]["DataVersion"], 4);
  // The device belongs to that account from now on.
  EXPECT_EQ(Connect("device-b").Login(4)["Body"]["ZentorId"], linked["Body"]["ZentorId"]);

  Device& stranger = Ready("device-c");
  // This token differs from the linked one only in its last part, and that is enough for a
  // refusal.
  EXPECT_EQ(stranger.Ask("FB_LINK_REQUEST_V2",
                         {{"AccessToken", "local1.localabc123." + std::string(32, 'b')}})["Error"]["Error"],
            kErrorUnknown);
  // An account that is already linked cannot be linked to a second identity.
  EXPECT_EQ(
      first.Ask("FB_LINK_REQUEST_V2", {{"AccessToken", "local1.other." + std::string(32, 'c')}})["Error"]["Error"],
      1004);
}

TEST_P(HandlersTest, TheStandInsRefuseALogin) {
  Store& store = (*backend)->GetStore();
  struct Case {
    const char* kind;
    int code;
  };
  for (const Case& refusal : {Case{"ban", 1002}, Case{"other_device", 1003}, Case{"update_required", 1008}}) {
    // Leaves one refusal in force at a time, so each code can only come from its own row.
    store.Query("DELETE FROM stand_ins");
    store.Query("INSERT INTO stand_ins (device_id, kind, message, clear_data) VALUES (?, ?, 'no', 0)",
                {std::string("device-a"), std::string(refusal.kind)});
    const Json reply = Connect("device-a").Login();
    EXPECT_EQ(reply["Status"], 0) << refusal.kind;
    EXPECT_EQ(reply["Error"]["Error"], refusal.code) << refusal.kind;
  }
  store.Query("DELETE FROM stand_ins");
  // Once the row is gone the same device gets in, with no restart of the backend.
  EXPECT_EQ(Connect("device-a").Login()["Status"], 1);
}

TEST_P(HandlersTest, ANameAndTheSmallServicesAreKept) {
  Device& device = Ready("device-a");
  EXPECT_EQ(device.Ask("SET_NAME", {{"DisplayName", "Ana"}})["Status"], 1);
  EXPECT_EQ(device.Ask("SET_NAME", {{"DisplayName", std::string(40, 'x')}})["Status"], 0);
  EXPECT_EQ(Connect("device-a").Login()["Body"]["DisplayName"], "Ana");
  EXPECT_FALSE(device.Ask("GET_TIME", Json::object())["Body"]["timeServer"].get<std::string>().empty());
  EXPECT_EQ(device.Ask("LOG_DONG_BO", {{"Reason", "r"}, {"Action", "AllowUpload"}, {"Note", ""}})["Status"], 1);
  EXPECT_EQ(
      device.Ask("EVENT_STREAM_REQUEST", {{"Event_ID", "1"}, {"Event_Name", "e"}, {"Data", {{"a", 1}}}})["Status"], 1);
  (*backend)->GetStore().Query("INSERT INTO remote_config (name, value) VALUES ('log_client_data_handle', '0')");
  // Sent without an acknowledgement: the answer arrives as a push of its own, which the handler
  // set in Device's constructor collects. The test therefore waits on pushes and not on a reply.
  device.client.Emit("msgAsync",
                     R"({"Body":{"Name":"GET_REMOTE_CONFIG","Log":true},"Name":"GET_REMOTE_CONFIG","Log":false})");
  device.Until([&device] { return !device.pushes.empty(); });
  ASSERT_FALSE(device.pushes.empty());
  EXPECT_EQ(device.pushes[0]["Name"], "REMOTECONFIG_RESPONSE");
  EXPECT_EQ(device.pushes[0]["Body"]["Data"]["log_client_data_handle"], "0");
}

// Whatever a client sends, it gets a reply or nothing, and the backend goes on serving.
TEST_P(HandlersTest, BadRequestsGetAnErrorAndHarmNothing) {
  Device& stranger = Connect("device-x");
  EXPECT_EQ(stranger.Ask("UPDATE_PRIVATE_DATA_V1", {{"Data", Json::object()}})["Error"]["Error"], 1007);
  EXPECT_EQ(stranger.Ask("MOBILE_LOGIN_REQUEST", {{"DeviceId", 5}})["Error"]["Error"], kErrorUnknown);
  EXPECT_EQ(stranger.Ask("MOBILE_LOGIN_REQUEST", Json::object())["Error"]["Error"], kErrorUnknown);
  Device& device = Ready("device-a", {{"1", Change("COIN", 7)}});
  // A fixed seed gives the same sequence on every run, so a failing round can be repeated.
  std::mt19937 random(3);
  const std::vector<std::string> names{
      "DEVICE_UPLOAD_REQUEST", "UPDATE_PRIVATE_DATA_V1", "FB_LINK_REQUEST_V2", "EVENT_STREAM_REQUEST", "SET_NAME",
      "MOBILE_LOGIN_REQUEST",  "GET_CLOUD_DATA_REQUEST"};
  // Makes a JSON value of a random kind. Depth limits the nesting: at 0, arrays and objects come
  // out empty.
  const auto anything = [&random](int depth) -> Json {
    switch (random() % 7) {
      case 0:
        return nullptr;
      case 1:
        // The cast comes before the subtraction because the generator's numbers are unsigned and
        // would wrap below zero. The range is -1000 to 999.
        return static_cast<int>(random() % 2000) - 1000;
      case 2:
        // Gives 0, 1e12 or 2e12, the latter two beyond a 32-bit integer.
        return 1e12 * (random() % 3);
      case 3:
        return random() % 2 == 0;
      case 4:
        return std::string(random() % 5, 'x');
      case 5:
        return depth > 0 ? Json::array({Json::object(), 1, "a"}) : Json::array();
      default:
        return depth > 0 ? Json{{"Key", random() % 2 ? Json("COIN") : Json(3)}, {"Val", "v"}} : Json::object();
    }
  };
  int answered = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string name = names[round % names.size()];
    // A well-formed body holding the members the various requests read. Spoiling only some of them
    // lets a round get past the first check and reach later ones.
    Json body{{"Data", {{"2", Change("COIN", 8)}}},
              {"DeviceId", "device-a"},
              {"AccessToken", "x"},
              {"DataVersion", 3},
              {"Event_ID", "1"},
              {"Event_Name", "e"},
              {"DisplayName", "Bo"},
              {"Key", "COIN"}};
    // The binding refers to the element inside body, so the assignment changes the request itself.
    for (auto& [member, value] : body.items()) {
      if (random() % 3 == 0) value = anything(1);
    }
    // Aims at the change list in particular: an entry that may not be an object, and one filed
    // under a key that is not a number.
    if (random() % 4 == 0) body["Data"] = {{"2", anything(1)}, {"x", Change("GEM", anything(0))}};
    const Json reply = device.Ask(name, body);
    // A lost reply has no "Status", so silence from the backend counts as a failure here just as a
    // malformed answer would.
    answered += reply.contains("Status");
    if (!reply.contains("Status")) ADD_FAILURE() << name << " " << body.dump() << " -> " << reply.dump();
  }
  EXPECT_EQ(answered, 300);
  // A new connection, to show that the backend still serves and the account can still be opened.
  EXPECT_EQ(Connect("device-a").Login(0)["Status"], 1);
}

// An error reply yields null here and not 0, since indexing a non-const value gives null for a
// missing member.
Json MyRating(Device& device) { return device.Ask("MY_SCORE_REQUEST", {{"LeaderBoardName", "PVP"}})["Body"]["Score"]; }

// One side's report that a match began. Room and rematch count together identify the match, and an
// empty second player stands for a bot. The sender's own rating is given as 99999 so that a
// backend that believed it would show wrong results.
Json ReportStart(Device& device, const std::string& own, const std::string& other, int otherRating, int rematch = 0,
                 const std::string& room = "room-1") {
  return device.Ask("CREATE_ROOM_PVP", {{"RoomId", room},
                                        {"Player1", own},
                                        {"Player2", other},
                                        {"Player1_Country", "Other"},
                                        {"Player2_Country", "VN"},
                                        {"Player1_ELO", 99999},
                                        {"Player2_ELO", otherRating},
                                        {"RematchCount", rematch}});
}

Json ReportWin(Device& device, const std::string& winner, int rematch = 0, const std::string& room = "room-1") {
  return device.Ask("END_GAME_PVP", {{"RoomId", room}, {"WinnerId", winner}, {"RematchCount", rematch}});
}

TEST_P(HandlersTest, AMatchMovesBothRatingsOnceFromTheStoredOnes) {
  Device& a = Ready("device-a");
  Device& b = Ready("device-b");
  const std::string idA = a.Login()["Body"]["ZentorId"], idB = b.Login()["Body"]["ZentorId"];
  EXPECT_EQ(MyRating(a), 0);
  // What a client claims of the ratings (99999 for its own here) changes nothing: the backend's own count.
  ASSERT_EQ(ReportStart(a, idA, idB, 5000)["Status"], 1);
  ASSERT_EQ(ReportStart(b, idB, idA, 5000)["Status"], 1);
  ASSERT_EQ(ReportWin(a, idA)["Status"], 1);
  // Even ratings expect 0.5, so the winner gains (1 - 0.5) * 20 = 10. The loser would drop to -10
  // and is held at 0.
  EXPECT_EQ(MyRating(a), 10) << "even ratings, K 20";
  EXPECT_EQ(MyRating(b), 0) << "a rating does not fall below nothing";
  // The guaranteed queue may send a report twice, and the loser may claim the same match: it stays settled.
  EXPECT_EQ(ReportWin(a, idA)["Status"], 1);
  EXPECT_EQ(ReportWin(b, idB)["Status"], 1);
  EXPECT_EQ(MyRating(a), 10);
  EXPECT_EQ(MyRating(b), 0);

  // The rematch in the same room is a match of its own: 10 against 0 expects a little more of the winner.
  ReportStart(a, idA, idB, 0, 1);
  ReportStart(b, idB, idA, 10, 1);
  ReportWin(b, idB, 1);
  EXPECT_EQ(MyRating(b), 11) << "ceil((1 - E(0, 10)) * 20) = ceil(10.29)";
  EXPECT_EQ(MyRating(a), 0) << "ceil((0 - E(10, 0)) * 20) = -10";
}

TEST_P(HandlersTest, AMatchThatOnlyOneSideReportedMovesOnlyTheWinner) {
  Device& a = Ready("device-a");
  Device& b = Ready("device-b");
  const std::string idA = a.Login()["Body"]["ZentorId"], idB = b.Login()["Body"]["ZentorId"];
  // B is rated 10 after a bot match: a bot is no account, and the rating it showed is taken as it stands.
  ReportStart(b, idB, "", 0, 0, "bot-room");
  ReportWin(b, idB, 0, "bot-room");
  ASSERT_EQ(MyRating(b), 10);
  // A names B without B ever reporting the match: A gains against B's stored rating, B keeps its own.
  ReportStart(a, idA, idB, 0, 0, "made-up");
  ReportWin(a, idA, 0, "made-up");
  // B's stored 10 is used, not the 0 that A claimed. Against an equal rating A would have gained
  // 10; against 10 it gains ceil(10.29) = 11.
  EXPECT_EQ(MyRating(a), 11);
  EXPECT_EQ(MyRating(b), 10);
}

TEST_P(HandlersTest, AMatchLostToTheBotIsReportedByTheLoserAndCostsOnlyItsRating) {
  Device& a = Ready("device-a");
  const std::string idA = a.Login()["Body"]["ZentorId"];
  ReportStart(a, idA, "", 0, 0, "bot-1");
  ReportWin(a, idA, 0, "bot-1");
  ReportStart(a, idA, "", 0, 0, "bot-2");
  ReportWin(a, idA, 0, "bot-2");
  // The first win gives 10. The second, at 10 against 0, gives ceil(0.4856 * 20) = ceil(9.71) = 10
  // more.
  ASSERT_EQ(MyRating(a), 20);
  ReportStart(a, idA, "", 0, 0, "bot-3");
  EXPECT_EQ(ReportWin(a, "someone", 0, "bot-3")["Status"], 0) << "the winner must be the match's opponent";
  // An empty winner id names the bot, which has no connection to report its own win.
  EXPECT_EQ(ReportWin(a, "", 0, "bot-3")["Status"], 1);
  EXPECT_EQ(MyRating(a), 10) << "ceil((0 - E(20, 0)) * 20) = -10";
  EXPECT_EQ(ReportWin(a, "", 0, "bot-3")["Status"], 1);
  EXPECT_EQ(MyRating(a), 10) << "settled once";
  EXPECT_EQ(ReportWin(a, idA, 0, "bot-3")["Status"], 1);
  EXPECT_EQ(MyRating(a), 10) << "nor won afterwards";
}

TEST_P(HandlersTest, MatchReportsAreRefusedWhenTheyAreNotTheSendersOwn) {
  Device& stranger = Connect("device-x");
  EXPECT_EQ(MyRating(stranger), nullptr);
  EXPECT_EQ(stranger.Ask("MY_SCORE_REQUEST", {{"LeaderBoardName", "PVP"}})["Error"]["Error"], 1007);
  Device& a = Ready("device-a");
  Device& b = Ready("device-b");
  const std::string idA = a.Login()["Body"]["ZentorId"], idB = b.Login()["Body"]["ZentorId"];
  EXPECT_EQ(ReportStart(a, idB, idA, 0)["Status"], 0) << "a report for someone else";
  EXPECT_EQ(ReportStart(a, idA, idA, 0)["Status"], 0) << "a match against oneself";
  EXPECT_EQ(ReportStart(a, idA, idB, 0, -1)["Status"], 0);
  EXPECT_EQ(ReportStart(a, idA, idB, 0, 0, "")["Status"], 0);
  EXPECT_EQ(ReportStart(a, idA, idB, 0, 0, std::string(65, 'r'))["Status"], 0);
  // Starts a valid match from both sides, so the refusals of the win reports below are not due to
  // a missing match.
  ReportStart(a, idA, idB, 0);
  ReportStart(b, idB, idA, 0);
  EXPECT_EQ(ReportWin(a, idB)["Status"], 0) << "a win for the other side: only a bot's is reported by its loser";
  EXPECT_EQ(ReportWin(a, idA, 3)["Status"], 0) << "a match never started";
  EXPECT_EQ(a.Ask("END_GAME_PVP", {{"RoomId", "room-1"}, {"WinnerId", 7}})["Status"], 0);
  EXPECT_EQ(
      a.Ask("UPDATE_LEADERBOARD_REQUEST", {{"LeaderBoardName", "PVP"}, {"Score", 5000}, {"Aggregate", 0}})["Status"], 0)
      << "a rating is not the client's to write";
  // Neither the refused reports nor the direct write of 5000 may leave a trace in the ratings.
  EXPECT_EQ(MyRating(a), 0);
  EXPECT_EQ(MyRating(b), 0);
}

// The values are the names SetUp compares with; anything other than "sqlite" takes the PostgreSQL
// path.
INSTANTIATE_TEST_SUITE_P(Stores, HandlersTest, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace backend
