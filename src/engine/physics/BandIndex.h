#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace pyre {

/// Says in a few look-ups which of up to 64 rectangles another one may touch. It cuts their area into rows and columns,
/// and keeps for each a bit set of those that begin by it and of those that end from it on.
class BandIndex {
 public:
  static constexpr size_t kCapacity = 64;

  explicit BandIndex(std::span<const Rect> rects) : area(rects.front()) {
    for (const Rect& rect : rects) area = area.Union(rect);
    bandsPerUnit = static_cast<float>(kBands) / glm::max(area.Size(), Vec2(kSmallestArea));
    for (int axis = 0; axis < 2; ++axis) {
      for (size_t index = 0; index < rects.size(); ++index) {
        beginBy[axis][BandOf(rects[index].min, axis)] |= std::uint64_t{1} << index;
        endFrom[axis][BandOf(rects[index].max, axis)] |= std::uint64_t{1} << index;
      }
      for (int band = 1; band < kBands; ++band) beginBy[axis][band] |= beginBy[axis][band - 1];
      for (int band = kBands - 2; band >= 0; --band) endFrom[axis][band] |= endFrom[axis][band + 1];
    }
  }

  /// Bit n stands for the n-th rectangle. It may name one that just misses, and never leaves out one that touches.
  std::uint64_t Near(const Rect& rect) const {
    return area.Overlaps(rect) ? NearAlong(rect, 0) & NearAlong(rect, 1) : 0;
  }

 private:
  static constexpr int kBands = 64;
  static constexpr float kSmallestArea = 0.01f;

  int BandOf(Vec2 point, int axis) const {
    // In this order of arguments, a position that is not a number falls in band 0.
    const float band = std::max(0.0f, (point[axis] - area.min[axis]) * bandsPerUnit[axis]);
    return static_cast<int>(std::min(band, kBands - 1.0f));
  }

  std::uint64_t NearAlong(const Rect& rect, int axis) const {
    return beginBy[axis][BandOf(rect.max, axis)] & endFrom[axis][BandOf(rect.min, axis)];
  }

  Rect area;
  Vec2 bandsPerUnit{};
  std::array<std::array<std::uint64_t, kBands>, 2> beginBy{};
  std::array<std::array<std::uint64_t, kBands>, 2> endFrom{};
};

}  // namespace pyre
