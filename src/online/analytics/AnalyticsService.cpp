/*
 * Turns events and user properties into JSON records that all go through `Append`, which stamps
 * the time and writes one line to the log file.
 */
#include "online/analytics/AnalyticsService.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/data/Json.h"

namespace pyre {

std::filesystem::path AnalyticsService::LogFile() { return Engine::Current().Config().dataDir / "analytics.jsonl"; }

void AnalyticsService::LogEvent(std::string_view name, const LogParameters& parameters) {
  Json values = Json::Object();
  for (const LogParameter& parameter : parameters) values.Set(parameter.ParameterName, parameter.GetServiceParameter());
  Append(Json().Set("event", name).Set("parameters", values));
}

void AnalyticsService::SetUserProperty(std::string_view key, std::string_view value) {
  Append(Json().Set("property", key).Set("value", value));
}

void AnalyticsService::Append(Json record) {
  if (!isCollecting || Engine::Current().Config().dataDir.empty()) return;
  const std::string line = record.Set("time", Clock::Now().ToString()).Dump() + '\n';

  // A log that cannot be written is no reason to stop the game.
  std::error_code error;
  // A missing file sets `error`, which skips the rotation and lets the stream below create it.
  const std::uintmax_t size = std::filesystem::file_size(LogFile(), error);
  // The new line counts too: 524,200 bytes plus a line of 100 exceeds 524,288, so the file is
  // moved first.
  if (!error && size + line.size() > kLargestFileBytes) {
    std::filesystem::rename(LogFile(), LogFile().replace_extension("old.jsonl"), error);
    // Dropping the record keeps the file within its limit.
    if (error) return;
  }
  std::ofstream(LogFile(), std::ios::app) << line;
}

}  // namespace pyre
