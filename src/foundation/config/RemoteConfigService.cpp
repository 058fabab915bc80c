#include "foundation/config/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"

namespace pyre {

ConfigTable ToConfigTable(const Json& object) {
  ConfigTable table;
  for (const auto& [key, value] : object.Members()) table[key] = value.AsString(value.Dump());
  return table;
}

void RemoteConfigService::Fetch(TimeSpan, OnFetched onFetched) {
  std::ifstream file(Engine::Current().Config().dataDir / "remote-config.json");
  if (!file) return onFetched(true);

  std::ostringstream text;
  text << file.rdbuf();
  const Json settings = Json::Parse(text.str());
  fetched = ToConfigTable(settings);
  onFetched(settings.IsObject());
}

}  // namespace pyre
