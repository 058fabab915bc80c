#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace pyre {

/// What the opaque cores of a picture hold, read from its page's texture as the GPU filters it.
struct CoreReading {
  /// Pixel centres of the picture that read alpha 255 in every copy, and those of them inside a core.
  int opaquePixels = 0;
  int coveredPixels = 0;
  /// A point inside a core, in pixels from the picture's top left on its page, that reads less in some copy.
  std::optional<Vec2> leak;
  int leakCopy = 0;
};

/// Samples every core of the picture at `corner` on the page (its top left, in pixels) bilinearly, clamped at the
/// texture's edges, on a grid of half pixels and at its corners, at full size and in each of the page's smaller
/// copies: `texture` is the page with its copies beneath it. The cores are shares of the picture from its lower left.
CoreReading ReadCores(const Picture& texture, glm::ivec2 pageSize, glm::ivec2 corner, glm::ivec2 size,
                      const std::vector<std::vector<Vec2>>& cores);

}  // namespace pyre
