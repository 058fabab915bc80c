/*
 * Routes the game's analytics calls to one or more sinks. `UserLogServer::LogServer` builds a
 * `MultiLogServer` on first use from the bits of `serverType`, and that object passes each call on
 * to the debug log, the analytics service or both.
 */
#include "online/analytics/UserLogServer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "online/analytics/AnalyticsService.h"

namespace pyre {
namespace {

// Matched against the whole content string, case included.
constexpr std::string_view kConversionContents[] = {"vip_system", "quest",           "main_shop",      "treasure",
                                                    "inapp_tab",  "boss_fight_mode", "treasure_chest", "wheel",
                                                    "pvp_mode",   "online_gift",     "arena_mode"};

}  // namespace

void AnalyticsLogServer::LogEvent(std::string_view name, const LogParameters& parameters) {
  Hooks<AnalyticsService>().LogEvent(name, parameters);
}

void AnalyticsLogServer::LogSelectContent(std::string_view content, const LogParameters& extra) {
  LogParameters parameters{{"content_type", content}};
  parameters.insert(parameters.end(), extra.begin(), extra.end());
  // A listed content such as `wheel` yields two events, `select_content_wheel` and then the
  // general one, both with the same parameters. Adding the two up counts that selection twice.
  if (std::ranges::count(kConversionContents, content) > 0) LogEvent(Format("select_content_{0}", content), parameters);
  LogEvent("select_content", parameters);
}

void MockLogServer::LogEvent(std::string_view name, const LogParameters& parameters) {
  std::string line(name);
  for (const LogParameter& parameter : parameters) line += ", " + parameter.ToString();
  Log::Debug(Format("<color=#00FFA3>Mock log: {0}</color>", line));
}

void MockLogServer::LogSelectContent(std::string_view content, const LogParameters& extra) {
  // Here the content becomes part of the event name, not a `content_type` parameter.
  LogEvent(Format("select_content {0}", content), extra);
}

void MockLogServer::LogScene(std::string_view sceneName) { LogEvent(Format("scene {0}", sceneName), {}); }

void MultiLogServer::LogEvent(std::string_view name, const LogParameters& parameters) {
  for (const auto& sink : serverList) sink->LogEvent(name, parameters);
}

void MultiLogServer::LogSelectContent(std::string_view content, const LogParameters& extra) {
  for (const auto& sink : serverList) sink->LogSelectContent(content, extra);
}

void MultiLogServer::LogScene(std::string_view sceneName) {
  for (const auto& sink : serverList) sink->LogScene(sceneName);
}

IUserLog& UserLogServer::LogServer() {
  UserLogServer& shared = pyre::Service<UserLogServer>();
  // Built once and then kept, so `serverType` has to be set before the first call; later changes
  // have no effect.
  if (!shared.logServer) shared.logServer = shared.ServerFactory();
  return *shared.logServer;
}

std::unique_ptr<IUserLog> UserLogServer::ServerFactory() const {
  std::vector<std::unique_ptr<IUserLog>> sinks;
  // The values are bits: 3 gives both sinks, debug first. With 0 the list is empty and calls do
  // nothing, but `LogServer` still has an object to return.
  if (serverType & Debug) sinks.push_back(std::make_unique<MockLogServer>());
  if (serverType & Service) sinks.push_back(std::make_unique<AnalyticsLogServer>());
  return std::make_unique<MultiLogServer>(std::move(sinks));
}

}  // namespace pyre
