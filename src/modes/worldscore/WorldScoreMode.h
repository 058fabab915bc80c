#pragma once

namespace pyre {

/// Puts the world-score run behind the battle's hooks.
void InstallWorldScoreMode();

}  // namespace pyre
