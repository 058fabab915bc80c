#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "online/analytics/LogParameter.h"

namespace pyre {

/// A sink for analytics events. Parameters are written in place: `LogEvent("win_coop", {{"time", 42}})`.
class IUserLog {
 public:
  virtual ~IUserLog() = default;
  virtual void LogEvent(std::string_view name, const LogParameters& parameters = {}) = 0;
  virtual void LogSelectContent(std::string_view content, const LogParameters& extra = {}) = 0;
  virtual void LogScene(std::string_view sceneName) = 0;
};

/// Forwards to the analytics service.
class AnalyticsLogServer final : public IUserLog {
 public:
  void LogEvent(std::string_view name, const LogParameters& parameters) override;
  /// Content that counts as a conversion also gets an event of its own.
  void LogSelectContent(std::string_view content, const LogParameters& extra) override;
  void LogScene(std::string_view) override {}
};

/// Writes to the debug log, for development.
class MockLogServer final : public IUserLog {
 public:
  void LogEvent(std::string_view name, const LogParameters& parameters) override;
  void LogSelectContent(std::string_view content, const LogParameters& extra) override;
  void LogScene(std::string_view sceneName) override;
};

/// Passes each call to every sink, in order.
class MultiLogServer final : public IUserLog {
 public:
  explicit MultiLogServer(std::vector<std::unique_ptr<IUserLog>> sinks) : serverList(std::move(sinks)) {}

  void LogEvent(std::string_view name, const LogParameters& parameters) override;
  void LogSelectContent(std::string_view content, const LogParameters& extra) override;
  void LogScene(std::string_view sceneName) override;

 private:
  std::vector<std::unique_ptr<IUserLog>> serverList;
};

/// The one sink that the game logs through.
class UserLogServer {
 public:
  enum ServerType { Debug = 1, Service = 2 };

  static IUserLog& LogServer();

  /// Which sinks it is built from, on first use.
  int serverType = Service;

 private:
  std::unique_ptr<IUserLog> ServerFactory() const;

  std::unique_ptr<IUserLog> logServer;
};

}  // namespace pyre
