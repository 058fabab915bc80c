#pragma once

#include "Image.h"

namespace pyre {

/// How many times smaller, 1, 2 or 4, the picture may be drawn and magnified back with no visible change: the largest
/// factor for which its average over squares of that side, magnified back as the GPU filters a texture, stays within a
/// few steps of it in every channel of every pixel. Past its edges it reads as its texture is sampled there: the edge
/// pixels again, or for a picture that repeats, its far side. It speaks of what lies within the picture's bounds: one
/// that is not clear at its edge is still cut there wherever its edge shows.
int SoftnessOf(const Image& image, bool repeats);

}  // namespace pyre
