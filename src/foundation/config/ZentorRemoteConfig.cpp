/*
 * Answers setting lookups from two separate sources, the remote-configuration service and a table
 * held in State, and turns their text into the type asked for. Text that is missing or does not
 * parse becomes the caller's default at the moment of the read. RemoteConfigServiceInit comes
 * first: until it has been told of a started service, the Get readers give nothing but defaults,
 * whatever a fetch has activated.
 */
#include "foundation/config/ZentorRemoteConfig.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "foundation/Hooks.h"
#include "foundation/config/RemoteConfigService.h"
#include "foundation/save/SavedKey.h"

namespace pyre::ZentorRemoteConfig {
namespace {

constexpr TimeSpan kCacheExpiry = TimeSpan::FromHours(6);
const SavedKey<std::string> kCachedBackendConfig(Store::Device, "CONFIG_CACHED");

struct State {
  bool isInit = false;
  bool initSuccess = false;
  ConfigTable backendConfig;
};

// The view borrows the table's text, so it must be copied or parsed before the table is replaced,
// as the readers below do at once.
std::optional<std::string_view> Find(const ConfigTable& table, std::string_view key) {
  const auto found = table.find(key);
  return found == table.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

std::optional<std::string_view> ServiceText(std::string_view key) {
  return InitSuccess() ? Find(Hooks<RemoteConfigService>().Values(), key) : std::nullopt;
}

std::optional<std::string_view> BackendText(std::string_view key) { return Find(Service<State>().backendConfig, key); }

// Only a success activates values; after the other outcomes, reads go on with what the service
// already had.
void FetchComplete(const FetchOutcome& outcome) {
  switch (outcome.status) {
    case FetchOutcome::Status::Succeeded:
      Log::Info("Fetch completed successfully!");
      return Hooks<RemoteConfigService>().Activate();
    case FetchOutcome::Status::Cancelled:
      return Log::Info("Fetch canceled.");
    case FetchOutcome::Status::Pending:
      return Log::Info("Latest Fetch call still pending.");
    case FetchOutcome::Status::Throttled:
      return Log::Info("Fetch throttled until " + outcome.throttledUntil.ToString());
    case FetchOutcome::Status::Failed:
      return Log::Info("Fetch encountered an error.");
  }
}

void Fetch(TimeSpan cacheExpiry, Action onEnded) {
  Log::Info("Fetching data...");
  Hooks<RemoteConfigService>().Fetch(cacheExpiry, [onEnded](const FetchOutcome& outcome) {
    // Runs before `onEnded`, so that the callback follows the Activate call.
    FetchComplete(outcome);
    if (onEnded) onEnded();
  });
}

}  // namespace

std::string GetStringConfig(std::string_view key, std::string_view defaultValue) {
  return std::string(ServiceText(key).value_or(defaultValue));
}

bool GetBoolConfig(std::string_view key, bool defaultValue) {
  // A missing value becomes "", which is in neither word list and so ends at the default, as an
  // unknown word does.
  const std::string word = ToLower(ServiceText(key).value_or(""));
  if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
  if (word == "0" || word == "false" || word == "no" || word == "off") return false;
  return defaultValue;
}

int GetIntConfig(std::string_view key, int defaultValue) {
  return ParseInt(ServiceText(key).value_or("")).value_or(defaultValue);
}

float GetFloatConfig(std::string_view key, float defaultValue) {
  return ParseFloat(ServiceText(key).value_or("")).value_or(defaultValue);
}

Json GetListsConfig(std::string_view key, std::string_view defaultJson) {
  const Json fallback = Json::Parse(defaultJson);
  const Json remote = Json::Parse(ServiceText(key).value_or(defaultJson));
  const auto isPresent = [&remote](const auto& list) { return remote[list.first].AsInts().has_value(); };
  // With the default {"dates":[6,0]}, a remote {"dates":[7]} is returned whole, while {"days":[7]}
  // gives the default; the two are not merged.
  return std::ranges::all_of(fallback.Members(), isPresent) ? remote : fallback;
}

std::string RemoteStringConfig(std::string_view key, std::string_view defaultValue) {
  return std::string(BackendText(key).value_or(defaultValue));
}

// A default of true passes through as 1 and compares equal; a stored 2 is false even then.
bool RemoteBoolConfig(std::string_view key, bool defaultValue) { return RemoteIntConfig(key, defaultValue) == 1; }

int RemoteIntConfig(std::string_view key, int defaultValue) {
  return ParseInt(BackendText(key).value_or("")).value_or(defaultValue);
}

float RemoteFloatConfig(std::string_view key, float defaultValue) {
  return ParseFloat(BackendText(key).value_or("")).value_or(defaultValue);
}

void RemoteConfigServiceInit(bool hasServiceStarted) {
  State& state = Service<State>();
  // Later calls change nothing, not even initSuccess.
  if (std::exchange(state.isInit, true)) return;
  state.initSuccess = hasServiceStarted;

  const std::string cached = kCachedBackendConfig.Get();
  if (cached.empty()) return;
  const Json table = Json::Parse(cached);
  if (!table.IsObject()) return Log::Error("CONFIG_CACHED is not a JSON object");
  // This replaces the current table, so a first call after OnLoadConfig would put the cached copy
  // over the pushed one.
  state.backendConfig = ToConfigTable(table);
}

bool InitSuccess() { return Service<State>().initSuccess; }
void FetchData(Action onEnded) { Fetch(kCacheExpiry, std::move(onEnded)); }
void FetchDataNow(Action onEnded) { Fetch({}, std::move(onEnded)); }

void OnLoadConfig(const Json& data) {
  if (!data.IsObject()) return;
  Log::Debug("OnLoadConfig: " + data.Dump());
  Service<State>().backendConfig = ToConfigTable(data);
}

}  // namespace pyre::ZentorRemoteConfig
