// Recorded opponents over plain HTTP GET: /pvp/LoadCompetitor?p={"version":1,"level":7,"mode":0,"levelShip":2}
// answers {"error": null, "levelInfo": {...}}, one game of a made-up player on that level, as a timeline of score,
// health and items that the game replays. The stronger the asking player's streak (levelShip), the stronger the
// recording: it scores faster, is hit less and fails less often.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "net/Url.h"
#include "server/Backend.h"
#include "server/MessageRegistry.h"
#include "server/handlers/WorldScore.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kPath = "/pvp/LoadCompetitor";
constexpr int kFormatVersion = 1;
constexpr int kMostLevel = 1000;
constexpr int kHardestMode = 2;
constexpr int kStrongestShip = 10;

// The recorded game.
constexpr float kMatchSeconds = 180;
constexpr int kDragonKinds = 13;
constexpr int kItemKinds = 4;
constexpr int kBestRank = 14;  // Diamond 1

struct Asked {
  int level = 0, mode = 0, levelShip = 0;
};

/// The request in `p`, when it is one that the service answers.
std::optional<Asked> ReadAsked(std::string_view target) {
  const auto query = target.find("?p=");
  if (query == std::string_view::npos) return std::nullopt;
  auto value = target.substr(query + 3);
  value = value.substr(0, value.find('&'));
  const auto text = net::UrlDecode(value);
  if (!text) return std::nullopt;
  const Json json = Json::parse(*text, nullptr, false);
  const auto whole = [&json](const char* name, int low, int high) -> std::optional<int> {
    if (!json.is_object() || !json.contains(name) || !json[name].is_number_integer()) return std::nullopt;
    const auto number = json[name].get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return static_cast<int>(number);
  };
  const auto version = whole("version", kFormatVersion, kFormatVersion);
  const auto level = whole("level", 1, kMostLevel);
  const auto mode = whole("mode", 0, kHardestMode);
  const auto ship = whole("levelShip", 1, kStrongestShip);
  if (!version || !level || !mode || !ship) return std::nullopt;
  return Asked{*level, *mode, *ship};
}

float Between(std::mt19937_64& random, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random);
}

/// Kills that come steadily, faster on a harder level and for a stronger player; the score only grows.
Json ScoreTrack(std::mt19937_64& random, const Asked& asked, float until) {
  Json events = Json::array();
  const float pace = 1.0f + 0.15f * static_cast<float>(asked.levelShip) + 0.2f * static_cast<float>(asked.mode);
  int score = 0;
  for (float t = Between(random, 1.5f, 3); t < until; t += Between(random, 1.2f, 3.5f)) {
    score += static_cast<int>(Between(random, 60, 240) * pace);
    events.push_back({{"t", t}, {"s", score}});
  }
  return events;
}

/// Hits that wear the health down, now and then mended by a heart. The time of the last dragon's fall, if it falls.
Json HealthTrack(std::mt19937_64& random, const Asked& asked, std::optional<float>& fellAt) {
  Json events = Json::array();
  const float toughness = 1.0f + 0.25f * static_cast<float>(asked.levelShip);
  float hp = 1;
  int lives = 1 + asked.levelShip / 3;
  for (float t = Between(random, 4, 9); t < kMatchSeconds; t += Between(random, 3, 11)) {
    if (random() % 5 == 0) {
      hp = std::min(1.0f, hp + 0.3f);
    } else {
      hp -= Between(random, 0.05f, 0.3f) / toughness;
    }
    if (hp <= 0) {
      events.push_back({{"t", t}, {"h", 0.0f}});
      if (--lives == 0) {
        fellAt = t;
        break;
      }
      hp = 1;  // the next dragon flies in
    }
    events.push_back({{"t", t}, {"h", hp}});
  }
  return events;
}

Json ItemTrack(std::mt19937_64& random, float until) {
  Json events = Json::array();
  for (float t = Between(random, 8, 20); t < until; t += Between(random, 12, 30))
    events.push_back({{"t", t}, {"i", static_cast<int>(random() % kItemKinds)}});
  return events;
}

Json Recording(const Asked& asked, std::string_view pictures) {
  std::mt19937_64 random(std::random_device{}());
  std::optional<float> fellAt;
  Json health = HealthTrack(random, asked, fellAt);
  const float until = fellAt.value_or(kMatchSeconds);
  Json info;
  info["version"] = kFormatVersion;
  info["shipType"] = static_cast<int>(random() % kDragonKinds);
  info["levelShip"] = asked.levelShip;
  info["level"] = asked.level;
  info["mode"] = asked.mode;
  info["name"] = worldscore::RivalName(random);
  info["avatarUrl"] =
      std::string(pictures) + "avatars/" + std::to_string(random() % worldscore::kRivalAvatars + 1) + ".png";
  info["pvpRank"] = std::min(kBestRank, asked.levelShip * 2 + static_cast<int>(random() % 2));
  info["winRate"] = Between(random, 0.35f, 0.7f);
  info["countryCode"] = worldscore::RivalCountry(random);
  info["eHP"] = std::move(health);
  info["eScore"] = ScoreTrack(random, asked, until);
  info["eItem"] = ItemTrack(random, until);
  info["eShield"] = nullptr;  // no shield track: each shield item shields for a while
  info["eFailed"] = fellAt ? Json{{"t", *fellAt}} : Json(nullptr);
  info["skin"] = 0;
  info["rare"] = 1 + static_cast<int>(random() % 3);
  return info;
}

net::HttpAnswer JsonAnswer(int status, const Json& body) { return {status, "application/json", body.dump()}; }

class RecordedOpponentService final : public NamespaceService {
 public:
  RecordedOpponentService(Backend& backend, net::SocketIoServer& server) : backend(backend) {
    server.OnHttpGet(std::string(kPath), [this](std::string_view target) { return Serve(target); });
  }

 private:
  std::optional<net::HttpAnswer> Serve(std::string_view target) const {
    if (!target.starts_with(kPath) || (target.size() > kPath.size() && target[kPath.size()] != '?'))
      return std::nullopt;
    const auto asked = ReadAsked(target);
    if (!asked) return JsonAnswer(400, {{"error", "p must be {version 1, level, mode 0 to 2, levelShip}"}});
    return JsonAnswer(200, {{"error", nullptr}, {"levelInfo", Recording(*asked, worldscore::PicturesOf(backend))}});
  }

  Backend& backend;
};

const RegisterNamespace kRecordedOpponents([](Backend& backend, net::SocketIoServer& server) {
  return std::make_unique<RecordedOpponentService>(backend, server);
});

}  // namespace
}  // namespace backend
