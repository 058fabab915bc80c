#pragma once

#include <array>
#include <vector>

#include "Image.h"
#include "Polygon.h"

namespace pyre {

struct SpriteRecipe;

/// Where a page reads opaque to the painter, whichever of its copies it samples. The game keeps a page's half- and
/// quarter-size copies beneath it, each pixel the rounded mean of four, and filters each bilinearly: a point reads
/// alpha 255 only where every pixel around it that filtering mixes in is 255, in every copy that it may be read from.
class OpaqueTexels {
 public:
  OpaqueTexels(const Image& page, bool hasCopies);

  /// Whether every point of the page's pixel reads alpha 255, however it is filtered; false outside the page.
  bool ReadsOpaque(int x, int y) const;

  /// Whether the game gives a page of this size its smaller copies.
  static bool HasCopies(int width, int height);

 private:
  /// One copy: a mark for each of its pixels, set when the square that filtering mixes from there is all alpha 255.
  struct Copy {
    int width = 0;
    int height = 0;
    std::vector<bool> opaque;
  };

  std::vector<Copy> copies;
};

/// As few convex shapes of up to eight corners as cover most of the part of `rect` that reads opaque, each newly
/// covering at least `leastArea` pixels; in pixels from the top left of `rect`, turning as `InkHullOf`'s do. They keep
/// an eighth of a pixel inside what reads opaque, beyond the reach of rounding in the GPU's filtering.
std::vector<std::vector<Point>> OpaqueCoresOf(const OpaqueTexels& page, const PixelRect& rect, double leastArea);

/// The cores worth giving a sprite at `rect` on its page: none for one that is sliced or repeats, whose shares do not
/// map straight onto what is drawn.
std::vector<std::vector<Point>> SpriteCoresOf(const SpriteRecipe& recipe, const OpaqueTexels& page,
                                              const PixelRect& rect);
/// The same for a picture alone on a page of its own, as a contact sheet shows it.
std::vector<std::vector<Point>> SpriteCoresOf(const SpriteRecipe& recipe, const Image& image);

}  // namespace pyre
