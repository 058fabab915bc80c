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

int AlphaAt(const Image& image, int x, int y) { return static_cast<int>(image.At(x, y) >> 24); }

bool IsWhiteWithin(std::uint32_t pixel, int slack) {
  const int alpha = static_cast<int>(pixel >> 24);
  return std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
    return std::abs(static_cast<int>((pixel >> shift) & 0xff) - alpha) <= slack;
  });
}

/// Pixels along one axis, from the first to the last, at which the alpha bends: between two neighbours, every line
/// of pixels across the axis changes linearly to within `slack`. `alphaAt(along, across)`.
template <class AlphaAt>
std::vector<int> BendsAlong(int length, int breadth, int slack, const AlphaAt& alphaAt) {
  const auto fits = [&](int from, int to) {
    for (int across = 0; across < breadth; ++across) {
      const int low = alphaAt(from, across);
      const int high = alphaAt(to, across);
      for (int along = from + 1; along < to; ++along) {
        const double expected = low + (high - low) * double(along - from) / (to - from);
        if (std::abs(alphaAt(along, across) - expected) > slack) return false;
      }
    }
    return true;
  };
  std::vector<int> bends{0};
  for (int end = 1; end < length; ++end) {
    if (!fits(bends.back(), end)) bends.push_back(end - 1);
  }
  if (length > 1) bends.push_back(length - 1);
  return bends;
}

}  // namespace

std::optional<AlphaLines> SmoothAlphaOf(const Image& image) {
  // Off by this much in a channel, a pixel still counts as on the line, for rounding; along one axis, by less, so
  // that the two together keep within it.
  constexpr int kSlack = 2;
  constexpr int kSlackAlong = 1;
  // Past these, the picture is not worth folding into the colours under it, or too costly to look at.
  constexpr std::size_t kMostLines = 24;
  constexpr int kMostPixels = 256 * 256;
  if (image.width == 0 || image.height == 0 || image.width * image.height > kMostPixels) return std::nullopt;
  if (!std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return IsWhiteWithin(pixel, kSlack); })) {
    return std::nullopt;
  }
  AlphaLines lines{
      BendsAlong(image.width, image.height, kSlackAlong, [&](int x, int y) { return AlphaAt(image, x, y); }),
      BendsAlong(image.height, image.width, kSlackAlong, [&](int y, int x) { return AlphaAt(image, x, y); })};
  if (lines.columns.size() > kMostLines || lines.rows.size() > kMostLines) return std::nullopt;

  // Each axis alone is linear between its lines; the picture must be so across both together too.
  std::size_t column = 0;
  for (int x = 0; x < image.width; ++x) {
    while (column + 2 < lines.columns.size() && lines.columns[column + 1] < x) ++column;
    const int left = lines.columns[column];
    const int right = lines.columns[std::min(column + 1, lines.columns.size() - 1)];
    const double across = right > left ? double(x - left) / (right - left) : 0;
    std::size_t row = 0;
    for (int y = 0; y < image.height; ++y) {
      while (row + 2 < lines.rows.size() && lines.rows[row + 1] < y) ++row;
      const int top = lines.rows[row];
      const int bottom = lines.rows[std::min(row + 1, lines.rows.size() - 1)];
      const double down = bottom > top ? double(y - top) / (bottom - top) : 0;
      const auto along = [&](int lineY) {
        return AlphaAt(image, left, lineY) + (AlphaAt(image, right, lineY) - AlphaAt(image, left, lineY)) * across;
      };
      const double expected = along(top) + (along(bottom) - along(top)) * down;
      if (std::abs(AlphaAt(image, x, y) - expected) > kSlack) return std::nullopt;
    }
  }
  return lines;
}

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
