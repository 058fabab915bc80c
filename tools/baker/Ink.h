#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Image.h"

namespace pyre {

/// A few rectangles, on a grid of `cellSide` pixels, that do not overlap and outside which the image is clear.
std::vector<PixelRect> InkedParts(const Image& image, int cellSide, bool wraps);

/// The alpha of a white image at the crossings of a few columns and rows of pixel centres, between which it changes
/// linearly to within rounding: a soft veil or glow. The columns and rows are pixels from the top left.
struct AlphaLines {
  std::vector<int> columns;
  std::vector<int> rows;
};
std::optional<AlphaLines> SmoothAlphaOf(const Image& image);

/// A convex shape of a few corners, in pixels from the top left, outside which the image is clear as far as filtering
/// carries its colour; none when it would spare too little of the image.
std::vector<std::array<double, 2>> InkHullOf(const Image& image);

/// A shape round the middle of a ring, in pixels from the top left, inside which the image is clear as far as
/// filtering carries its colour: its corners on rays from the middle, turning one way. None for other pictures.
std::vector<std::array<double, 2>> InkHoleOf(const Image& image);

bool IsOpaque(const Image& image);
/// Opaque white throughout: such a sprite shows only the colour that it is drawn in.
bool IsBlank(const Image& image);

/// The alpha at the bottom and top edges of a white image that fades evenly from one to the other, each row of one
/// alpha; none for any other.
std::optional<std::array<double, 2>> RampOf(const Image& image);

}  // namespace pyre
