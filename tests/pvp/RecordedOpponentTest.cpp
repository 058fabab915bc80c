/*
 * Asks the backend for recorded opponents over HTTP and reads the answers with the game's client
 * code, so both sides must agree on the address and the JSON. One test checks that a recording can
 * be replayed, the other that bad requests are refused.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "pvp/room/FakeRoomPlayer.h"
#include "server/RunningBackend.h"

// The recorded-opponent service that the backend serves over HTTP, read by the game's own client of it.
namespace pyre {
namespace {

class RecordedOpponentTest : public ::testing::Test {
 protected:
  backend::Answer Ask(const LoadPvpCompetitorRequest& request) {
    // The empty base leaves just the path and query, since GetOnce is given the port separately.
    const std::string url = GCloudAPI::LoadPvpCompetitorUrl("", request);
    return backend::GetOnce(server->Port(), url);
  }

  // The store is in memory and each test has its own backend, so nothing carries over between
  // tests.
  backend::RunningBackend server{backend::OpenSqliteStore(":memory:")};
};

TEST_F(RecordedOpponentTest, ARecordingIsAGameOnTheLevelAskedThatTheGameCanReplay) {
  for (const int levelShip : {1, 4, 7}) {
    const LoadPvpCompetitorRequest request{.level = 12, .mode = 1, .levelShip = levelShip};
    const auto answer = Ask(request);
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto read = GCloudAPI::ReadLoadPvpCompetitor(answer.body);
    ASSERT_TRUE(read.has_value()) << answer.body;
    ASSERT_FALSE(read->error.has_value());
    const LevelInfo& info = read->levelInfo;
    EXPECT_EQ(info.level, 12);
    EXPECT_EQ(info.mode, 1);
    EXPECT_EQ(info.levelShip, levelShip);
    EXPECT_FALSE(info.name.empty());
    EXPECT_TRUE(info.avatarUrl.ends_with(".png")) << info.avatarUrl;
    EXPECT_FALSE(info.eShield.has_value()) << "no shield track: each shield item shields for a while";
    ASSERT_FALSE(info.eScore.empty());
    for (std::size_t i = 1; i < info.eScore.size(); ++i) {
      EXPECT_GT(info.eScore[i].t, info.eScore[i - 1].t);
      EXPECT_GE(info.eScore[i].s, info.eScore[i - 1].s) << "a score only grows";
    }
    // Health is a fraction of the whole, from 0 to 1.
    for (const auto& hit : info.eHP) {
      EXPECT_GE(hit.h, 0.0f);
      EXPECT_LE(hit.h, 1.0f);
    }
    // A recording that fails does nothing after its fall.
    if (info.eFailed) {
      EXPECT_LE(info.eScore.back().t, info.eFailed->t);
    }
  }
}

TEST_F(RecordedOpponentTest, ARequestThatDoesNotReadIsRefused) {
  const int port = server->Port();
  // First come no parameter, an empty one, JSON cut short and a broken escape. The others are
  // whole JSON with one fault each: version 2, level 0, mode 9 and no levelShip.
  for (const char* refused :
       {"/pvp/LoadCompetitor", "/pvp/LoadCompetitor?p=", "/pvp/LoadCompetitor?p=%7B", "/pvp/LoadCompetitor?p=%zz",
        R"(/pvp/LoadCompetitor?p=%7B%22version%22%3A2%2C%22level%22%3A1%2C%22mode%22%3A0%2C%22levelShip%22%3A1%7D)",
        R"(/pvp/LoadCompetitor?p=%7B%22version%22%3A1%2C%22level%22%3A0%2C%22mode%22%3A0%2C%22levelShip%22%3A1%7D)",
        R"(/pvp/LoadCompetitor?p=%7B%22version%22%3A1%2C%22level%22%3A1%2C%22mode%22%3A9%2C%22levelShip%22%3A1%7D)",
        R"(/pvp/LoadCompetitor?p=%7B%22version%22%3A1%2C%22level%22%3A1%2C%22mode%22%3A0%7D)"}) {
    const auto answer = backend::GetOnce(port, refused);
    EXPECT_EQ(answer.status, 400) << refused;
    // A refusal must still be JSON that carries an error.
    EXPECT_FALSE(Json::Parse(answer.body)["error"].IsNull()) << refused;
  }
  // The path has to match whole; a longer one is not found, rather than refused.
  EXPECT_EQ(backend::GetOnce(port, "/pvp/LoadCompetitorX?p=1").status, 404);
}

}  // namespace
}  // namespace pyre
