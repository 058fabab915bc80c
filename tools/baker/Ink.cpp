#include "Ink.h"

#include <algorithm>

namespace pyre {
namespace {

/// How far filtering carries a pixel's colour.
constexpr int kReach = 3;

bool ShowsInk(const Image& image, const PixelRect& cell, bool wraps) {
  const auto inside = [&](int at, int size) { return wraps ? (at + size) % size : std::clamp(at, 0, size - 1); };
  for (int y = cell.y - kReach; y < cell.y + cell.height + kReach; ++y) {
    for (int x = cell.x - kReach; x < cell.x + cell.width + kReach; ++x) {
      if (image.At(inside(x, image.width), inside(y, image.height)) != 0) return true;
    }
  }
  return false;
}

std::vector<PixelRect> InkedRuns(const Image& image, int y, int cellSide, bool wraps) {
  std::vector<PixelRect> runs;
  for (int x = 0; x < image.width; x += cellSide) {
    const PixelRect cell{x, y, std::min(cellSide, image.width - x), std::min(cellSide, image.height - y)};
    if (!ShowsInk(image, cell, wraps)) continue;
    if (!runs.empty() && runs.back().x + runs.back().width == x) {
      runs.back().width += cell.width;
    } else {
      runs.push_back(cell);
    }
  }
  return runs;
}

}  // namespace

std::vector<PixelRect> InkedParts(const Image& image, int cellSide, bool wraps) {
  std::vector<PixelRect> parts;
  for (int y = 0; y < image.height; y += cellSide) {
    for (const PixelRect& run : InkedRuns(image, y, cellSide, wraps)) {
      const auto above = std::ranges::find_if(parts, [&](const PixelRect& part) {
        return part.x == run.x && part.width == run.width && part.y + part.height == y;
      });
      if (above != parts.end()) {
        above->height += run.height;
      } else {
        parts.push_back(run);
      }
    }
  }
  return parts;
}

bool IsBlank(const Image& image) {
  return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel == 0xffffffff; });
}

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

}  // namespace pyre
