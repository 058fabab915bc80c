#pragma once

#include <vector>

#include "battle/level/InfoWave.h"
#include "engine/data/Data.h"

namespace pyre {

/// Turns a level's `waves` into waves in release order. Each lies over the `defaults` and over those of `kinds` that
/// name its first enemy. docs/content.md has the format.
std::vector<PathData> ReadWaves(const Data& waves, const Data& defaults, const std::vector<Data>& kinds = {});

}  // namespace pyre
