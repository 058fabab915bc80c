/*
 * Supplies the configuration in force, from the text stored on the device or else from built-in
 * defaults. The manager loads it once in its constructor and then lays the remote star table over
 * it, so stars can change without a new stored copy. Star lookups try that table first and the
 * built-in list second.
 */
#include "foundation/config/ServerConfig.h"

#include "foundation/config/ZentorConfig.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/SavedKey.h"

namespace pyre {
namespace {

const SavedKey<std::string> kServerConfig(Store::Device, "SERVERCONFIG_");

constexpr std::string_view kDefaultZoneStars = R"({"config":[ 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77]})";

struct RewardTier {
  int points;
  int coins;
  int others;
};

// The arena's fifteen ranks, climbed with the rating itself: Gold I at 900, Platinum I at 1500 and Diamond I at 2400,
// where the top band of the rating ranks begins.
constexpr RewardTier kPvpRewardTiers[] = {{100, 1000, 10},  {100, 2000, 15},  {100, 3000, 20},  {100, 5000, 25},
                                          {100, 6000, 30},  {100, 7000, 35},  {100, 10000, 40}, {100, 11000, 45},
                                          {100, 12000, 50}, {200, 15000, 50}, {200, 16000, 50}, {200, 17000, 50},
                                          {300, 20000, 50}, {300, 21000, 50}, {300, 22000, 50}};

}  // namespace

void GenaralConfig::ReloadConfig() {
  config = ZentorRemoteConfig::GetStringConfig("star_unlock_zone", kDefaultZoneStars);
  if (const auto stars = Json::Parse(config)["config"].AsInts()) starUnlockZoneConfig.config = *stars;
}

int GenaralConfig::GetStar(int index) {
  // A reference, so that the check after the reload sees the new stars.
  const std::vector<int>& remoteStars = starUnlockZoneConfig.config;
  if (remoteStars.empty()) ReloadConfig();
  if (index >= 0 && index < std::ssize(remoteStars)) return remoteStars[index];
  // Clamps to the ends of the built-in list: with its default values, index 20 gives 296 and index
  // -1 gives 7.
  return listStar.empty() ? 0 : listStar[std::clamp<int>(index, 0, listStar.size() - 1)];
}

ServerConfig ServerConfig::defaultConfig() {
  ServerConfig config;
  config.version = ServerConfigManager::version;
  config.gcloudLink = ZentorConfig::Settings().gcloudLink;
  for (const auto& [points, coins, others] : kPvpRewardTiers) {
    // The third number fills all five remaining rewards, so the first tier gives 1000 coins and 10
    // of each other kind.
    config.pvpConfig.rewardList.push_back({points, coins, others, others, others, others, others});
  }
  return config;
}

const PVPConfig& ServerConfig::PvpConfig() { return ServerConfigManager::Instance().Config().pvpConfig; }

ServerConfigManager& ServerConfigManager::Instance() { return Service<ServerConfigManager>(); }

ServerConfigManager::ServerConfigManager() {
  const SavedValue<std::string> stored = kServerConfig.With(ZentorConfig::versionCode);
  // Stored text that is not a JSON object is replaced by the defaults, which are written back at
  // once.
  if (const Json json = Json::Parse(stored.Get()); json.IsObject()) {
    localConfig = ServerConfig::FromJson(json);
  } else {
    localConfig = ServerConfig::defaultConfig();
    stored.Set(localConfig.ToJson().Dump());
  }
  // Comes after the defaults are stored, so the remote stars are not part of that first stored
  // text.
  localConfig.genaralConfig.ReloadConfig();
}

}  // namespace pyre
