#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

/// On the GPU an atlas page has its half- and quarter-size copies beneath it, in the same texture, and the painter
/// picks one for each shape. That does the work of mipmaps, which more than double the cost of a pixel drawn in
/// software.
namespace pyre::pageCopies {

glm::ivec2 TextureSize(glm::ivec2 pageSize);

/// The page with its copies.
Picture Compose(Picture page);

/// From coordinates on the page to those in the texture, on the copy that suits this many texels to a screen pixel.
Affine ToTexture(glm::ivec2 pageSize, float texelsPerPixel);

}  // namespace pyre::pageCopies
