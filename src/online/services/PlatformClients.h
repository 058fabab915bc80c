#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Hooks.h"

// Outside services that the game ships without. A real client takes the place of one through `InstallHooks`.
namespace pyre {

/// Push messages.
struct PushClient {
  using Handler = std::function<void(std::string_view)>;

  virtual ~PushClient() = default;
  virtual void Listen(Handler /*onToken*/, Handler /*onMessage*/) {}
  virtual std::string Token() { return {}; }
};

/// Tells which campaign an install came from.
struct AttributionClient {
  virtual ~AttributionClient() = default;
  virtual void Init(std::string_view /*developerKey*/, std::string_view /*appId*/) {}
  virtual void RequestConversionData() {}
  virtual std::string AttributionId() { return {}; }
};

}  // namespace pyre
