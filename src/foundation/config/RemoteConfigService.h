#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/DateTime.h"

namespace pyre {

class Json;

using ConfigTable = std::map<std::string, std::string, std::less<>>;

/// The members of a JSON object; one that is not a string stands as its JSON text.
ConfigTable ToConfigTable(const Json& object);

/// How a fetch of the remote settings ended.
struct FetchOutcome {
  enum class Status { Succeeded, Cancelled, Pending, Throttled, Failed };

  Status status = Status::Succeeded;
  /// When a service that was asked too often answers again.
  DateTime throttledUntil{};
};

/// Where remote settings come from: the optional JSON object in remote-config.json in the data folder. A client of a
/// real service takes its place through `InstallHooks`.
class RemoteConfigService {
 public:
  using OnFetched = std::function<void(const FetchOutcome&)>;

  virtual ~RemoteConfigService() = default;

  /// Calls back on the main thread. The local file is cheap to read, so it needs no cache.
  virtual void Fetch(TimeSpan cacheExpiry, OnFetched onFetched);
  /// Puts the fetched values in force.
  void Activate() { active = fetched; }
  const ConfigTable& Values() const { return active; }

 protected:
  ConfigTable fetched;

 private:
  ConfigTable active;
};

}  // namespace pyre
