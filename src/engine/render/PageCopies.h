#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

/// On the GPU an atlas page has its half- and quarter-size copies beneath it, in the same texture, and the painter
/// picks one for each shape. That does the work of mipmaps, which more than double the cost of a pixel drawn in
/// software.
namespace pyre::pageCopies {

/// Where a texture is white: plain colour read from there can be drawn in the same call as the page.
inline constexpr Vec2 kWhiteCorner{1, 1};

glm::ivec2 TextureSize(glm::ivec2 pageSize);

/// Whether the page's texture is white at `kWhiteCorner`, beyond the reach of its copies' filtering.
bool HasWhiteCorner(glm::ivec2 pageSize);

/// The page with its copies, and white in its far corner. Its alpha must be premultiplied.
Picture Compose(const Picture& page);
/// The same from a page's file, premultiplied and read straight into its texture, which spares a copy of the whole.
/// Throws when the file is not of that size.
Picture Load(const std::filesystem::path& file, glm::ivec2 pageSize);

/// From coordinates on the page to those in the texture, on the copy that suits this many texels to a screen pixel.
Affine ToTexture(glm::ivec2 pageSize, float texelsPerPixel);

}  // namespace pyre::pageCopies
