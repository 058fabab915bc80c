#include "Ink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "Polygon.h"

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

double Area(const std::vector<Point>& polygon) { return std::abs(SignedArea(polygon)); }

/// The smallest convex shape round the points, its corners turning one way.
std::vector<Point> ConvexHull(std::vector<Point> points) {
  std::ranges::sort(points);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Point> hull(2 * points.size());
  std::size_t count = 0;
  for (const Point& point : points) {
    while (count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0) --count;
    hull[count++] = point;
  }
  for (std::size_t index = points.size() - 1, lower = count + 1; index-- > 0;) {
    while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[index]) <= 0) --count;
    hull[count++] = points[index];
  }
  hull.resize(count - 1);
  return hull;
}

/// Takes a convex shape down to `most` corners, each time putting in place of an edge the point where the edges on
/// either side of it meet, where that adds least.
void ReduceCorners(std::vector<Point>& hull, std::size_t most) {
  while (hull.size() > most) {
    const std::size_t size = hull.size();
    std::optional<std::pair<double, std::size_t>> cheapest;
    Point meeting{};
    for (std::size_t index = 0; index < size; ++index) {
      const Point& before = hull[(index + size - 1) % size];
      const Point& from = hull[index];
      const Point& to = hull[(index + 1) % size];
      const Point& after = hull[(index + 2) % size];
      // The lines from `before` through `from` and from `after` through `to` meet beyond the edge, if at all.
      const Point along{from[0] - before[0], from[1] - before[1]};
      const Point back{to[0] - after[0], to[1] - after[1]};
      const double turn = along[0] * back[1] - along[1] * back[0];
      if (std::abs(turn) < 1e-9) continue;
      const Point edge{to[0] - from[0], to[1] - from[1]};
      const double share = (edge[0] * back[1] - edge[1] * back[0]) / turn;
      const double backShare = (edge[0] * along[1] - edge[1] * along[0]) / turn;
      if (share <= 0 || backShare <= 0) continue;
      const Point point{from[0] + along[0] * share, from[1] + along[1] * share};
      const double added = std::abs(Cross(from, point, to)) / 2;
      if (!cheapest || added < cheapest->first) {
        cheapest = {added, index};
        meeting = point;
      }
    }
    if (!cheapest) return;
    const std::size_t index = cheapest->second;
    hull[index] = meeting;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((index + 1) % size));
  }
}

/// The part of a convex shape inside the image.
std::vector<Point> ClippedTo(std::vector<Point> shape, double width, double height) {
  struct Edge {
    std::size_t axis;
    double at;
    double inwards;
  };
  const std::array<Edge, 4> edges{{{0, 0, 1}, {1, 0, 1}, {0, width, -1}, {1, height, -1}}};
  for (const Edge& edge : edges) {
    shape = CutAlong(shape, [&](const Point& point) { return (point[edge.axis] - edge.at) * edge.inwards; });
  }
  return shape;
}

/// Filtering reaches a pixel on, and a smaller copy of the page two.
constexpr int kHullReach = 2;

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

std::vector<std::array<double, 2>> InkHullOf(const Image& image) {
  // A corner more costs a triangle to record; a hull that spares less than this share is not worth one.
  constexpr std::size_t kMostCorners = 8;
  constexpr double kMostShare = 0.9;
  const double width = image.width;
  const double height = image.height;

  // The ends of each row's ink, as far as filtering carries them.
  std::vector<Point> points;
  for (int y = 0; y < image.height; ++y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) >> 24 == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    const double top = std::max(0, y - kHullReach);
    const double bottom = std::min(image.height, y + 1 + kHullReach);
    const double left = std::max(0, first - kHullReach);
    const double right = std::min(image.width, last + 1 + kHullReach);
    points.insert(points.end(), {{left, top}, {left, bottom}, {right, top}, {right, bottom}});
  }
  if (points.size() < 3) return {};

  std::vector<Point> hull = ConvexHull(std::move(points));
  ReduceCorners(hull, kMostCorners);
  hull = ClippedTo(hull, width, height);
  if (hull.size() < 3 || Area(hull) > kMostShare * width * height) return {};
  return hull;
}

std::vector<std::array<double, 2>> InkHoleOf(const Image& image) {
  constexpr int kRays = 16;
  constexpr int kLeastSide = 16;
  // Smaller, the parts round it would cost more to record than the pixels that it spares.
  constexpr double kLeastShare = 0.15;
  constexpr double kStep = 0.5;
  constexpr int kTries = 6;
  constexpr double kShrink = 0.9;
  const int width = image.width;
  const int height = image.height;
  if (width < kLeastSide || height < kLeastSide || image.At(width / 2, height / 2) >> 24 != 0) return {};

  // What filtering carries ink to.
  std::vector<bool> inked(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (image.At(x, y) >> 24 == 0) continue;
      for (int near = std::max(0, y - kHullReach); near <= std::min(height - 1, y + kHullReach); ++near) {
        for (int across = std::max(0, x - kHullReach); across <= std::min(width - 1, x + kHullReach); ++across) {
          inked[static_cast<std::size_t>(near) * width + across] = true;
        }
      }
    }
  }
  const auto isInkedAt = [&](double x, double y) {
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    return column < 0 || row < 0 || column >= width || row >= height ||
           inked[static_cast<std::size_t>(row) * width + column];
  };

  // From the middle outwards along each ray, to a pixel short of the first ink.
  const Point centre{width / 2.0, height / 2.0};
  std::vector<Point> hole;
  for (int ray = 0; ray < kRays; ++ray) {
    const double angle = 2 * std::numbers::pi * ray / kRays;
    const Point direction{std::cos(angle), std::sin(angle)};
    double reach = 0;
    while (!isInkedAt(centre[0] + direction[0] * (reach + kStep), centre[1] + direction[1] * (reach + kStep))) {
      reach += kStep;
    }
    reach -= 1;
    if (reach <= 1) return {};
    hole.push_back({centre[0] + direction[0] * reach, centre[1] + direction[1] * reach});
  }

  // Between the rays, the edges may still cut ink; then the hole shrinks towards its middle.
  const auto holds = [&](const Point& point) {
    for (std::size_t ray = 0; ray < hole.size(); ++ray) {
      const Point& from = hole[ray];
      const Point& to = hole[(ray + 1) % hole.size()];
      if (Cross(centre, from, point) >= 0 && Cross(from, to, point) >= 0 && Cross(to, centre, point) >= 0) return true;
    }
    return false;
  };
  const auto cutsInk = [&] {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!inked[static_cast<std::size_t>(y) * width + x]) continue;
        for (const Point& corner : {Point{x + 0.0, y + 0.0}, Point{x + 1.0, y + 0.0}, Point{x + 0.0, y + 1.0},
                                    Point{x + 1.0, y + 1.0}, Point{x + 0.5, y + 0.5}}) {
          if (holds(corner)) return true;
        }
      }
    }
    return false;
  };
  for (int tries = 0; cutsInk(); ++tries) {
    if (tries == kTries) return {};
    for (Point& point : hole) {
      point = {centre[0] + (point[0] - centre[0]) * kShrink, centre[1] + (point[1] - centre[1]) * kShrink};
    }
  }
  if (Area(hole) < kLeastShare * width * height) return {};
  return hole;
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
