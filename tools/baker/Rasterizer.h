#pragma once

#include <vector>

#include "Geometry.h"
#include "Image.h"

namespace pyre {

class Cache;
struct SpriteRecipe;

struct RenderedSprite {
  Image image;
  /// What the image covers, measured from the pivot.
  Box bounds;
};

/// Renders and trims the sprites on all cores, or takes them from the cache. An error names each bad file.
std::vector<RenderedSprite> RenderSprites(const std::vector<const SpriteRecipe*>& recipes, const Cache& cache);

}  // namespace pyre
