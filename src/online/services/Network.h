#pragma once

namespace pyre {

/// Whether the device has a network. Reach it as `Service<Network>()`. The services that ship with the game are all
/// local, so it is up unless a test or a platform layer says otherwise.
struct Network {
  bool isReachable = true;
};

}  // namespace pyre
