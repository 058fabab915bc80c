#pragma once

namespace pyre {

/// Puts the match controller and its HUD behind the battle's PvP hooks. Once, as the game starts.
void InstallPvpMatch();

}  // namespace pyre
