/*
 * Loads settings from a local JSON file into the fetched table, which takes effect only on
 * Activate. The callback runs before Fetch returns.
 */
#include "foundation/config/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace pyre {

ConfigTable ToConfigTable(const Json& object) {
  ConfigTable table;
  for (const auto& [key, value] : object.Members()) table[key] = value.AsString(value.Dump());
  return table;
}

void RemoteConfigService::Fetch(TimeSpan, OnFetched onFetched) {
  const std::filesystem::path path = Engine::Current().Config().dataDir / "remote-config.json";
  std::ifstream file(path);
  // A missing file counts as success, the default outcome, and like a malformed one leaves the
  // fetched table as it was.
  if (!file) return onFetched({});

  std::ostringstream text;
  text << file.rdbuf();
  const Json settings = Json::Parse(text.str());
  if (!settings.IsObject()) {
    Log::Warning(path.string() + " is not a JSON object, so the default settings hold");
    return onFetched({FetchOutcome::Status::Failed});
  }
  fetched = ToConfigTable(settings);
  onFetched({});
}

}  // namespace pyre
