/*
 * Checks opaque cores against a page's texture by filtering its texels in software, as a GPU
 * would. ReadCores turns cores and pixels into sample points on the page, and ReadsOpaque judges
 * one point in one copy; a point passes only if it reads opaque in each copy that the page has. A
 * first pass over the cores looks for a leak, and a second over the picture's pixels counts how
 * much of the opaque area the cores cover.
 */
#include "support/OpaqueCores.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ConvexShape.h"
#include "engine/render/PageCopies.h"

namespace pyre {
namespace {

constexpr int kCopies = 3;
constexpr float kStep = 0.5f;

/// Whether every texel that bilinear filtering mixes in at a point of the page reads alpha 255.
bool ReadsOpaque(const Picture& texture, glm::ivec2 pageSize, Vec2 onPage, int copy) {
  const Vec2 share = pageCopies::ToTexture(pageSize, copy).Point(onPage / Vec2(pageSize));
  // Texel centres lie at halves, so after the shift a point at 3.5 becomes 3.0: texel 3 gets
  // weight 1 and texel 4 gets weight 0.
  const Vec2 texel = share * Vec2(texture.width, texture.height) - 0.5f;
  const glm::ivec2 first(std::floor(texel.x), std::floor(texel.y));
  const Vec2 weight = texel - Vec2(first);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      // A neighbour of zero weight adds nothing to the filtered colour, so its alpha must not fail
      // the point.
      if ((column == 1 ? weight.x : 1 - weight.x) <= 0 || (row == 1 ? weight.y : 1 - weight.y) <= 0) continue;
      const int x = std::clamp(first.x + column, 0, texture.width - 1);
      const int y = std::clamp(first.y + row, 0, texture.height - 1);
      if (texture.At(x, y)[3] != 255) return false;
    }
  }
  return true;
}

}  // namespace

CoreReading ReadCores(const Picture& texture, glm::ivec2 pageSize, glm::ivec2 corner, glm::ivec2 size,
                      const std::vector<std::vector<Vec2>>& cores) {
  const int copies = pageCopies::HasWhiteCorner(pageSize) ? kCopies : 1;
  const auto readsEverywhere = [&](Vec2 inPicture, int& failed) {
    for (int copy = 0; copy < copies; ++copy) {
      if (!ReadsOpaque(texture, pageSize, Vec2(corner) + inPicture, copy)) {
        failed = copy;
        return false;
      }
    }
    return true;
  };
  // Shares from the lower left to pixels from the top left.
  const auto inPixels = [&](Vec2 share) { return Vec2(share.x * size.x, (1 - share.y) * size.y); };
  const auto toShare = [&](Vec2 pixels) { return Vec2(pixels.x / size.x, 1 - pixels.y / size.y); };

  CoreReading reading;
  for (const std::vector<Vec2>& core : cores) {
    // The box grows from the first corner, so a core must not be empty.
    Rect around{inPixels(core.front()), inPixels(core.front())};
    std::vector<Vec2> points;
    for (const Vec2 share : core) {
      points.push_back(inPixels(share));
      around.min = glm::min(around.min, points.back());
      around.max = glm::max(around.max, points.back());
    }
    // Starting on a whole pixel puts the grid on pixel edges and centres: a core from 2.3 to 3.1
    // is tried at 2, 2.5 and 3, and ConvexHolds drops the 2.
    for (float y = std::floor(around.min.y); y <= around.max.y; y += kStep) {
      for (float x = std::floor(around.min.x); x <= around.max.x; x += kStep) {
        if (ConvexHolds(core, toShare({x, y}))) points.push_back({x, y});
      }
    }
    for (const Vec2 point : points) {
      if (int copy = 0; !reading.leak && !readsEverywhere(point, copy)) {
        reading.leak = point;
        reading.leakCopy = copy;
      }
    }
  }
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 centre(x + 0.5f, y + 0.5f);
      int copy = 0;
      if (!readsEverywhere(centre, copy)) continue;
      ++reading.opaquePixels;
      if (std::ranges::any_of(cores, [&](const auto& core) { return ConvexHolds(core, toShare(centre)); })) {
        ++reading.coveredPixels;
      }
    }
  }
  return reading;
}

}  // namespace pyre
