#pragma once

namespace pyre {

/// Puts the endless and boss modes behind the lobby's and the battle's hooks. Once, as the game starts.
void InstallModes();

}  // namespace pyre
