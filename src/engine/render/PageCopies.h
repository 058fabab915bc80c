#pragma once

#include <algorithm>
#include <cstdint>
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

/// Which pages the GPU holds, and whether with their copies; the painter picks a copy by it. A page that the GPU lacks
/// is read in the frame that first draws it, with its copies if anything on it was drawn small, so that frame
/// shows it as the next will. A page held without them is drawn at full size until they are made; the painter notes
/// the pages that it drew small without copies.
class Held {
 public:
  /// A page that is being read counts as it will come, as drawing it waits for it.
  enum class State : std::uint8_t { Missing, WithoutCopies, WithCopies };

  /// Whether the GPU holds the page with its copies.
  bool Has(int page) const { return StateOf(page) == State::WithCopies; }
  /// The copy that suits a shape on the page drawn at this many texels to a pixel, as `CopyFor` picks it, or the page
  /// itself while the GPU holds it without its copies.
  int Pick(int page, float texelsPerPixel) {
    if (!IsSmall(texelsPerPixel)) return 0;
    const State state = StateOf(page);
    if (state != State::WithCopies) Want(page);
    return state == State::WithoutCopies ? 0 : CopyFor(texelsPerPixel);
  }
  void Set(int page, State state);
  void Want(int page) {
    if (wanted.empty() || wanted.back() != page) wanted.push_back(page);
  }
  std::vector<int> TakeWanted() { return std::exchange(wanted, {}); }

 private:
  State StateOf(int page) const { return page < std::ssize(states) ? states[page] : State::Missing; }

  std::vector<State> states;
  std::vector<int> wanted;
};

}  // namespace pyre::pageCopies
