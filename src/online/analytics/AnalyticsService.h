#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "foundation/Hooks.h"
#include "online/analytics/LogParameter.h"

namespace pyre {

/// Where analytics end up: one JSON line an event in a file of the data folder. Nothing leaves the machine. A client of
/// a real service takes its place through `InstallHooks`.
class AnalyticsService {
 public:
  /// A file of this size becomes analytics.old.jsonl, in place of the one before.
  static constexpr std::uintmax_t kLargestFileBytes = 512 * 1024;
  static std::filesystem::path LogFile();

  virtual ~AnalyticsService() = default;

  /// Calls back on the main thread.
  virtual void CheckDependencies(std::function<void(bool areAvailable)> onChecked) { onChecked(true); }
  virtual void SetCollectionEnabled(bool isEnabled) { isCollecting = isEnabled; }
  virtual void LogEvent(std::string_view name, const LogParameters& parameters);
  virtual void SetUserProperty(std::string_view key, std::string_view value);

 private:
  void Append(Json record);

  bool isCollecting = true;
};

/// The social network's app events, which are sent only once its client is up.
struct FacebookAppEvents {
  virtual ~FacebookAppEvents() = default;
  virtual bool IsInitialized() const { return false; }
  virtual void LogAppEvent(std::string_view /*name*/, std::optional<float> /*valueToSum*/, const LogParameters&) {}
};

}  // namespace pyre
