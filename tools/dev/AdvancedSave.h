#pragma once

#include <cstdint>

namespace pyre {

/// Makes the save that of a player well into the game, a different one for each seed: past the tutorial, far along the
/// campaign, with riches, a collection and a team; half of them with remote settings of a live game. Call it before the
/// first frame.
void WriteAdvancedSave(std::uint64_t seed);

}  // namespace pyre
