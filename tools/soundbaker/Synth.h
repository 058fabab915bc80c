#pragma once

#include <vector>

#include "Recipe.h"
#include "Waveform.h"

namespace pyre {

/// Plays the layers together. The same layers always give the same samples.
Samples Synthesise(const std::vector<Layer>& layers);

}  // namespace pyre
