#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/data/Json.h"
#include "foundation/Hooks.h"

namespace pyre {

/// Tells the cloud copy of the player's data what changed.
struct DataSyncHooks {
  virtual ~DataSyncHooks() = default;
  virtual void ChangePrivateNewValue(std::string_view /*key*/, const Json& /*value*/) {}
};

/// What the foundation reports to analytics. Amounts are signed, so a spend is negative.
struct AnalyticsHooks {
  virtual ~AnalyticsHooks() = default;
  virtual void LogCoinChange(std::string_view /*reason*/, int /*amount*/) {}
  virtual void LogGemChange(std::string_view /*reason*/, int /*amount*/) {}
  virtual void LogAttributionLoginCount() {}
};

/// The device and the account as the online layer knows them. The defaults are those of a player who is logged out.
struct OnlineHooks {
  virtual ~OnlineHooks() = default;
  virtual bool IsNetworkReachable() { return false; }
  virtual std::string DeviceId() { return {}; }
  virtual std::string CountryCode() { return {}; }
  virtual std::string ZentorId() { return {}; }
};

/// Asks the account backend for its clock.
struct ServerTimeHooks {
  using OnTime = std::function<void(DateTime)>;
  using OnError = std::function<void(std::string_view)>;

  virtual ~ServerTimeHooks() = default;
  virtual void RequestServerTime(float /*timeoutSeconds*/, OnTime /*onTime*/, OnError onError) {
    onError("not connected");
  }
};

}  // namespace pyre
