#pragma once

namespace pyre {

/// Puts the room service behind the PvP rules: publishing the player goes to the room service's own properties.
/// Once, as the game starts.
void InstallPvpHooks();

}  // namespace pyre
