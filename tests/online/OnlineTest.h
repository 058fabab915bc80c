#pragma once

#include <fstream>

#include "engine/data/Json.h"
#include "online/analytics/AnalyticsService.h"
#include "support/GameTest.h"

namespace pyre {

/// The real game, with a reader for its analytics log.
class OnlineTest : public GameTest {
 protected:
  OnlineTest() { game->SkipBoot(); }

  /// The events logged since the last call, each with its parameters if it has any.
  static std::vector<std::string> TakeEvents() {
    std::vector<std::string> events;
    std::ifstream file(AnalyticsService::LogFile());
    for (std::string line; std::getline(file, line);) {
      const Json record = Json::Parse(line);
      const Json& parameters = record["parameters"];
      if (!record.Has("event")) continue;
      events.push_back(record["event"].AsString() + (parameters.Members().empty() ? "" : parameters.Dump()));
    }
    std::filesystem::remove(AnalyticsService::LogFile());
    return events;
  }
};

}  // namespace pyre
