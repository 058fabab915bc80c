/*
 * Lays out the texture of an atlas page and maps page coordinates into it. `Compose` and `Load`
 * both size the texture with `TextureSize`, put the page at its top and leave the rows beneath to
 * `AddCopies`. `ToTexture` reads the same corner helpers, so layout and mapping must change
 * together.
 */
#include "engine/render/PageCopies.h"

#include <algorithm>
#include <stdexcept>

namespace pyre::pageCopies {
namespace {

// The first of these rows repeats the page's last one; without copies, the second ends in the
// white texel.
constexpr int kGap = 2;

bool HasCopies(glm::ivec2 pageSize) { return HasWhiteCorner(pageSize); }
glm::ivec2 HalfCorner(glm::ivec2 pageSize) { return {0, pageSize.y + kGap}; }
// For a page of 1024 by 1024, the half copy starts at (0, 1026) and the quarter at (514, 1026), in
// a texture 1538 high.
glm::ivec2 QuarterCorner(glm::ivec2 pageSize) { return {pageSize.x / 2 + kGap, pageSize.y + kGap}; }

/// Fills in what lies beneath a page that is at the top of its texture: perhaps its copies, and the white corner.
void AddCopies(Picture& texture, glm::ivec2 pageSize, bool withCopies) {
  // The texture of a smaller page ends with the page, so there is no row beneath to write.
  if (!HasCopies(pageSize)) return;
  // Filtering looks just past the last row.
  std::copy_n(texture.At(0, pageSize.y - 1), pageSize.x * Picture::kChannels, texture.At(0, pageSize.y));
  if (withCopies) {
    const Picture half = texture.Halved(pageSize.y);
    texture.Paste(half, HalfCorner(pageSize).x, HalfCorner(pageSize).y);
    texture.Paste(half.Halved(), QuarterCorner(pageSize).x, QuarterCorner(pageSize).y);
  }
  // Right of the quarter copy and below it all, the corner is left over.
  std::fill_n(texture.At(texture.width - 1, texture.height - 1), Picture::kChannels, 255);
}

}  // namespace

glm::ivec2 TextureSize(glm::ivec2 pageSize, bool withCopies) {
  if (!HasCopies(pageSize)) return pageSize;
  return {pageSize.x, pageSize.y + kGap + (withCopies ? pageSize.y / 2 : 0)};
}

Picture Compose(const Picture& page, bool withCopies) {
  const glm::ivec2 size(page.width, page.height);
  Picture texture(size.x, TextureSize(size, withCopies).y);
  texture.Paste(page, 0, 0);
  AddCopies(texture, size, withCopies);
  return texture;
}

Picture Load(const std::filesystem::path& file, glm::ivec2 pageSize, bool withCopies) {
  const glm::ivec2 size = TextureSize(pageSize, withCopies);
  Picture texture = Picture::Load(file, size.y - pageSize.y);
  if (texture.width != size.x || texture.height != size.y) {
    throw std::runtime_error("the picture " + file.string() + " is not of the size that the index of the art gives");
  }
  // Must come before `AddCopies`, which shrinks the copies from these rows.
  texture.PremultiplyAlpha(pageSize.y);
  AddCopies(texture, pageSize, withCopies);
  return texture;
}

Affine ToTexture(glm::ivec2 pageSize, int copy) {
  if (!HasCopies(pageSize)) return {};
  const auto onCopy = [&](glm::ivec2 corner, float scale) {
    const Vec2 textureSize = TextureSize(pageSize);
    // On the half copy of a 1024 by 1024 page, v runs from 1026/1538 to 1.
    const Vec2 share = Vec2(pageSize) * scale / textureSize;
    return Affine{{share.x, 0}, {0, share.y}, Vec2(corner) / textureSize};
  };
  if (copy == 0) return onCopy({0, 0}, 1);
  if (copy == 1) return onCopy(HalfCorner(pageSize), 0.5f);
  return onCopy(QuarterCorner(pageSize), 0.25f);
}

void Held::Set(int page, State state) {
  // Pages skipped over as the list grows count as missing.
  if (page >= std::ssize(states)) states.resize(page + 1, State::Missing);
  states[page] = state;
}

}  // namespace pyre::pageCopies
