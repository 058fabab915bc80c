#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

/// On the GPU an atlas page has its half- and quarter-size copies beneath it, in the same texture, and the painter
/// picks one for each shape. That does the work of mipmaps, which more than double the cost of a pixel drawn in
/// software. A page's copies take a third of its memory, and most pages are never drawn small, so the GPU makes them
/// only for a page that the painter found drawn small (`Held`). Coordinates are those of a texture with copies
/// whether it has them or not: the page lies at its top either way.
namespace pyre::pageCopies {

/// Where a texture is white: plain colour read from there can be drawn in the same call as the page.
inline constexpr Vec2 kWhiteCorner{1, 1};

glm::ivec2 TextureSize(glm::ivec2 pageSize, bool withCopies = true);

/// The least side of a page that has copies, and so a white corner.
inline constexpr int kSmallestSide = 16;
/// Art is baked larger than it is shown, and looks best at full size until a pixel spans this many texels.
inline constexpr float kMostTexelsPerPixel = 2.3f;

/// Whether the page's texture is white at `kWhiteCorner`, beyond the reach of its copies' filtering.
inline bool HasWhiteCorner(glm::ivec2 pageSize) { return std::min(pageSize.x, pageSize.y) >= kSmallestSide; }

/// The page, perhaps with its copies, and white in its far corner. Its alpha must be premultiplied.
Picture Compose(const Picture& page, bool withCopies);
/// The same from a page's file, premultiplied and read straight into its texture, which spares a copy of the whole.
/// Throws when the file is not of that size.
Picture Load(const std::filesystem::path& file, glm::ivec2 pageSize, bool withCopies);

/// Whether a shape drawn at this many texels to a screen pixel would use a copy.
inline bool IsSmall(float texelsPerPixel) { return texelsPerPixel > kMostTexelsPerPixel; }
/// Which suits this many texels to a screen pixel: 0 for the page itself, 1 for its half-size copy, 2 for the quarter.
inline int CopyFor(float texelsPerPixel) {
  if (!IsSmall(texelsPerPixel)) return 0;
  return texelsPerPixel <= 2 * kMostTexelsPerPixel ? 1 : 2;
}
/// From coordinates on the page to those in the texture, on that copy.
Affine ToTexture(glm::ivec2 pageSize, int copy);

/// Which pages the GPU holds with their copies; the painter uses a copy only then. It notes the pages that it drew
/// small without them, and draws those at full size until their copies are made.
class Held {
 public:
  bool Has(int page) const { return page < std::ssize(has) && has[page]; }
  void Set(int page, bool held);
  void Want(int page) {
    if (wanted.empty() || wanted.back() != page) wanted.push_back(page);
  }
  std::vector<int> TakeWanted() { return std::exchange(wanted, {}); }

 private:
  std::vector<bool> has;
  std::vector<int> wanted;
};

}  // namespace pyre::pageCopies
