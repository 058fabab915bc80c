#pragma once

#include <string>
#include <string_view>

namespace pyre {

/// Where the account backend is. The command line's `--backend` sets it; with none the game uses the deployment's
/// address, and with none there either a backend of its own on this machine.
struct BackendSettings {
  std::string url;
};

/// The address of a backend on this machine, on the protocol's port.
std::string LocalBackendUrl(int port);

/// Why an address may not carry the player's device id; empty when it may. The encrypted scheme goes anywhere, the
/// plain one only to this machine.
std::string CheckBackendUrl(std::string_view url);
bool IsLoopbackUrl(std::string_view url);

}  // namespace pyre
