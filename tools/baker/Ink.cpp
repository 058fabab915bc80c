#include "Ink.h"

#include <algorithm>
#include <cstdlib>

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

std::optional<std::array<double, 2>> RampOf(const Image& image) {
  // Off by this much in a channel, a pixel still counts as on the line, for rounding.
  constexpr int kSlack = 2;
  if (image.width == 0 || image.height < 2) return std::nullopt;
  const auto alphaAt = [&](int x, int y) { return static_cast<int>(image.At(x, y) >> 24); };
  const double first = alphaAt(0, 0);
  const double step = (alphaAt(0, image.height - 1) - first) / (image.height - 1);
  for (int y = 0; y < image.height; ++y) {
    const double expected = first + step * y;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.At(x, y);
      const int alpha = static_cast<int>(pixel >> 24);
      const bool isWhite = std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
        return std::abs(static_cast<int>((pixel >> shift) & 0xff) - alpha) <= kSlack;
      });
      if (!isWhite || std::abs(alpha - expected) > kSlack) return std::nullopt;
    }
  }
  // Row 0 is the top; the rows' centres lie half a row inside the edges.
  if (first == 0 && step == 0) return std::nullopt;
  const double top = (first - step / 2) / 255;
  const double bottom = (first + step * (image.height - 0.5)) / 255;
  return std::array{std::clamp(bottom, 0.0, 1.0), std::clamp(top, 0.0, 1.0)};
}

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

}  // namespace pyre
