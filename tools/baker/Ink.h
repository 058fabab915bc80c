#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Image.h"

namespace pyre {

/// A few rectangles, on a grid of `cellSide` pixels, that do not overlap and outside which the image is clear.
std::vector<PixelRect> InkedParts(const Image& image, int cellSide, bool wraps);

bool IsOpaque(const Image& image);
/// Opaque white throughout: such a sprite shows only the colour that it is drawn in.
bool IsBlank(const Image& image);

/// The alpha at the bottom and top edges of a white image that fades evenly from one to the other, each row of one
/// alpha; none for any other.
std::optional<std::array<double, 2>> RampOf(const Image& image);

}  // namespace pyre
