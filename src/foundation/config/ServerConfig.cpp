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

constexpr RewardTier kPvpRewardTiers[] = {{25, 1000, 10},   {25, 2000, 15},   {25, 3000, 20},  {25, 5000, 25},
                                          {25, 6000, 30},   {25, 7000, 35},   {25, 10000, 40}, {25, 11000, 45},
                                          {25, 12000, 50},  {50, 15000, 50},  {50, 16000, 50}, {50, 17000, 50},
                                          {100, 20000, 50}, {100, 21000, 50}, {100, 22000, 50}};

}  // namespace

void GenaralConfig::ReloadConfig() {
  config = ZentorRemoteConfig::GetStringConfig("star_unlock_zone", kDefaultZoneStars);
  if (const auto stars = Json::Parse(config)["config"].AsInts()) starUnlockZoneConfig.config = *stars;
}

int GenaralConfig::GetStar(int index) {
  const std::vector<int>& remoteStars = starUnlockZoneConfig.config;
  if (remoteStars.empty()) ReloadConfig();
  if (index >= 0 && index < std::ssize(remoteStars)) return remoteStars[index];
  return listStar.empty() ? 0 : listStar[std::clamp<int>(index, 0, listStar.size() - 1)];
}

ServerConfig ServerConfig::defaultConfig() {
  ServerConfig config;
  config.version = ServerConfigManager::version;
  config.gcloudLink = ZentorConfig::Settings().gcloudLink;
  for (const auto& [points, coins, others] : kPvpRewardTiers) {
    config.pvpConfig.rewardList.push_back({points, coins, others, others, others, others, others});
  }
  return config;
}

const PVPConfig& ServerConfig::PvpConfig() { return ServerConfigManager::Instance().Config().pvpConfig; }

ServerConfigManager& ServerConfigManager::Instance() { return Service<ServerConfigManager>(); }

ServerConfigManager::ServerConfigManager() {
  const SavedValue<std::string> stored = kServerConfig.With(ZentorConfig::versionCode);
  if (const Json json = Json::Parse(stored.Get()); json.IsObject()) {
    localConfig = ServerConfig::FromJson(json);
  } else {
    localConfig = ServerConfig::defaultConfig();
    stored.Set(localConfig.ToJson().Dump());
  }
  localConfig.genaralConfig.ReloadConfig();
}

}  // namespace pyre
