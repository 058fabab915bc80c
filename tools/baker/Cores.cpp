#include "Cores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "Geometry.h"
#include "Packer.h"
#include "Polygon.h"
#include "Source.h"

namespace pyre {
namespace {

/// As the game's `PageCopies` makes them: two, for a page that is at least this long on either side.
constexpr int kCopies = 2;
constexpr int kLeastSideWithCopies = 16;

constexpr std::uint8_t kOpaque = 255;
/// In screen pixels as drawn at its own size: a core is worth its shape when it covers at least a square of this side
/// that no other core of its picture covers. A core is one more shape to record, and its edges are shaded twice where
/// the rest of the picture meets it; a smaller one spares the layers under it too few pixels to pay for that.
/// Particles are often drawn larger than their own size, so this is smaller than what the painter finds worth it.
constexpr double kLeastCoreSide = 12;

/// In pixels: how far the shapes keep inside what reads opaque. Filtering works out where it reads to a 256th of a
/// pixel of the copy it reads, a 64th of the page's in the quarter copy, and the GPU's interpolation is finer still.
constexpr double kMargin = 0.125;

/// The shapes are sought on a grid of at most this many cells along a side, each cell a square of pixels that all read
/// opaque; on a large picture that loses a few pixels along the edges of the shapes, and keeps the search quick.
constexpr int kMostCells = 160;
constexpr std::size_t kMostCorners = 8;
/// A shape starts round the middle of the widest opaque part not yet covered, and its sides each move outwards in turn
/// while it stays opaque; then its corners are cut down to the few that are worth their cost. Four upright sides fill
/// a band; sides that point every eighth of a turn fill a square or a diamond, and a disc but for its rim; turned by
/// a sixteenth, they suit other slopes. The largest is kept. Sixteen sides cut down to eight after growing did little
/// better, at twice the time.
struct Start {
  int sides;
  double turn;
};
constexpr std::array<Start, 3> kStarts{{{4, 1.0 / 8}, {8, 1.0 / 16}, {8, 0}}};
static_assert(std::ranges::all_of(kStarts,
                                  [](const Start& start) { return std::size_t(start.sides) <= kMostCorners; }));
/// A corner that adds less than this share of its shape's area is not worth the triangle that it costs.
constexpr double kLeastCornerShare = 0.015;
/// In cells: the steps by which a side moves outwards, halved down to the last.
constexpr double kFinestStep = 0.25;
/// In cells: a shape starts at least this wide, which a lone cell still holds.
constexpr double kSmallestRadius = 0.45;
/// Once the shapes cover this share of what reads opaque, another would spare too little to pay for itself.
constexpr double kEnough = 0.95;
constexpr int kMostCores = 4;
/// What covering a cell again is worth, against a cell not yet covered.
constexpr double kOverlapDiscount = 0.9;
/// Seeds whose shapes cover too little new are passed over, this many times before giving up.
constexpr int kMostMisses = 2;

/// Marks each pixel from which a square of `side` pixels to the right and down is all opaque.
std::vector<bool> OpaqueSquares(const std::vector<std::uint8_t>& alpha, int width, int height, int side) {
  std::vector<bool> marks(alpha.size());
  const auto isOpaque = [&](int x, int y) {
    return x < width && y < height && alpha[static_cast<std::size_t>(y) * width + x] == kOpaque;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool all = true;
      for (int row = y; all && row < y + side; ++row) {
        for (int column = x; all && column < x + side; ++column) all = isOpaque(column, row);
      }
      marks[static_cast<std::size_t>(y) * width + x] = all;
    }
  }
  return marks;
}

/// Each pixel the rounded mean of four, as the game halves a page.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& alpha, int width, int height) {
  const int halfWidth = width / 2;
  const int halfHeight = height / 2;
  std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight);
  const auto at = [&](int x, int y) { return int{alpha[static_cast<std::size_t>(y) * width + x]}; };
  for (int y = 0; y < halfHeight; ++y) {
    for (int x = 0; x < halfWidth; ++x) {
      const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
      half[static_cast<std::size_t>(y) * halfWidth + x] = static_cast<std::uint8_t>((sum + 2) / 4);
    }
  }
  return half;
}

using Polygon = std::vector<Point>;

bool Holds(const Polygon& polygon, const Point& point) {
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    if (Cross(polygon[index], polygon[(index + 1) % polygon.size()], point) < 0) return false;
  }
  return true;
}

/// The cells of a picture, each marked when all of its pixels read opaque, and what lies past them marked not.
class Cells {
 public:
  Cells(int width, int height) : width(width), height(height), marks(static_cast<std::size_t>(width) * height) {}

  void Mark(int x, int y) { marks[Index(x, y)] = true; }
  bool IsMarked(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && marks[Index(x, y)]; }

  /// Counts each row's unmarked cells from its left, so that a run of cells is checked at once.
  void Seal() {
    unmarkedBefore.assign(static_cast<std::size_t>(width + 1) * height, 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * (width + 1) + x;
        unmarkedBefore[at + 1] = unmarkedBefore[at] + (marks[Index(x, y)] ? 0 : 1);
      }
    }
  }

  /// Whether the cells from `first` up to `end` of the row are all marked.
  bool AllMarked(int row, int first, int end) const {
    if (row < 0 || row >= height || first < 0 || end > width) return false;
    const std::size_t start = static_cast<std::size_t>(row) * (width + 1);
    return unmarkedBefore[start + end] == unmarkedBefore[start + first];
  }

  /// Whether no point of the polygon lies outside the marked cells.
  bool Contain(const Polygon& polygon) const {
    bool all = true;
    ForEachRow(polygon, [&](int row, int first, int end) { all = all && AllMarked(row, first, end); });
    return all;
  }

  /// The same cells, but for those that shapes already cover.
  Cells Without(const std::vector<bool>& covered) const {
    Cells free(width, height);
    for (std::size_t index = 0; index < marks.size(); ++index) free.marks[index] = marks[index] && !covered[index];
    free.Seal();
    return free;
  }

  /// Notes the cells that shapes already cover.
  void NoteCovered(const std::vector<bool>& covered) {
    coveredBefore.assign(static_cast<std::size_t>(width + 1) * height, 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * (width + 1) + x;
        coveredBefore[at + 1] = coveredBefore[at] + (covered[Index(x, y)] ? 1 : 0);
      }
    }
  }

  /// About how many cells already covered the polygon, which the marked cells contain, lies over.
  int CoveredUnder(const Polygon& polygon) const {
    if (coveredBefore.empty()) return 0;
    int count = 0;
    ForEachRow(polygon, [&](int row, int first, int end) {
      if (row < 0 || row >= height) return;
      const std::size_t start = static_cast<std::size_t>(row) * (width + 1);
      count += coveredBefore[start + std::clamp(end, 0, width)] - coveredBefore[start + std::clamp(first, 0, width)];
    });
    return count;
  }

  /// How far each marked cell's middle lies from the nearest unmarked one, roughly, in cells.
  std::vector<double> Distances() const {
    constexpr double kDiagonal = std::numbers::sqrt2;
    std::vector<double> distance(marks.size());
    const auto at = [&](int x, int y) { return IsMarked(x, y) ? distance[Index(x, y)] : 0.0; };
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!marks[Index(x, y)]) continue;
        distance[Index(x, y)] =
            std::min({at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + kDiagonal, at(x + 1, y - 1) + kDiagonal});
      }
    }
    for (int y = height - 1; y >= 0; --y) {
      for (int x = width - 1; x >= 0; --x) {
        if (!marks[Index(x, y)]) continue;
        distance[Index(x, y)] = std::min({distance[Index(x, y)], at(x + 1, y) + 1, at(x, y + 1) + 1,
                                          at(x + 1, y + 1) + kDiagonal, at(x - 1, y + 1) + kDiagonal});
      }
    }
    return distance;
  }

  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

  const int width;
  const int height;

 private:
  /// Calls `take(row, first, end)` with the cells from `first` up to `end` of each row that the polygon reaches into.
  template <class Take>
  void ForEachRow(const Polygon& polygon, const Take& take) const {
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    for (const Point& corner : polygon) {
      top = std::min(top, corner[1]);
      bottom = std::max(bottom, corner[1]);
    }
    for (int row = static_cast<int>(std::floor(top)); row < static_cast<int>(std::ceil(bottom)); ++row) {
      double left = std::numeric_limits<double>::max();
      double right = std::numeric_limits<double>::lowest();
      for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point& a = polygon[index];
        const Point& b = polygon[(index + 1) % polygon.size()];
        const double low = std::max<double>(row, std::min(a[1], b[1]));
        const double high = std::min<double>(row + 1, std::max(a[1], b[1]));
        if (low > high) continue;
        const auto at = [&](double y) { return a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]); };
        for (const double x : a[1] == b[1] ? std::array{a[0], b[0]} : std::array{at(low), at(high)}) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      if (left <= right) take(row, static_cast<int>(std::floor(left)), static_cast<int>(std::ceil(right)));
    }
  }

  std::vector<bool> marks;
  std::vector<int> unmarkedBefore;
  std::vector<int> coveredBefore;
};

/// The side of a convex shape: its points `p` have `normal · p <= offset`, the normal pointing out and of length one.
struct Side {
  Point normal;
  double offset = 0;
};

std::vector<Side> SidesOf(const Polygon& polygon) {
  std::vector<Side> sides;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Point& a = polygon[index];
    const Point& b = polygon[(index + 1) % polygon.size()];
    const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (length < 1e-9) continue;
    const Point normal{(b[1] - a[1]) / length, -(b[0] - a[0]) / length};
    sides.push_back({normal, normal[0] * a[0] + normal[1] * a[1]});
  }
  return sides;
}

/// The shape within all the sides, cut from a square far larger than any picture.
Polygon CornersOf(const std::vector<Side>& sides) {
  constexpr double kFar = 1e6;
  Polygon shape{{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}};
  for (const Side& side : sides) {
    const auto depth = [&](const Point& point) {
      return side.offset - side.normal[0] * point[0] - side.normal[1] * point[1];
    };
    const Polygon kept = CutAlong(shape, depth);
    shape.clear();
    for (const Point& point : kept) {
      if (shape.empty() || std::hypot(point[0] - shape.back()[0], point[1] - shape.back()[1]) > 1e-9) {
        shape.push_back(point);
      }
    }
    if (shape.size() > 1 && std::hypot(shape[0][0] - shape.back()[0], shape[0][1] - shape.back()[1]) <= 1e-9) {
      shape.pop_back();
    }
    if (shape.size() < 3) return {};
  }
  return shape;
}

/// What a shape is worth: the area that it adds to the shapes before it, and a little for what it covers again, so
/// that of two shapes that add as much the larger is taken.
double Worth(const Cells& cells, const Polygon& shape) {
  return SignedArea(shape) - kOverlapDiscount * cells.CoveredUnder(shape);
}

/// Moves each side outwards in turn, by halving steps, as long as the shape gains and stays within the marked cells.
Polygon Grown(const Cells& cells, Polygon shape, double step) {
  std::vector<Side> sides = SidesOf(shape);
  double area = Worth(cells, shape);
  for (; step >= kFinestStep; step /= 2) {
    for (bool grew = true; grew;) {
      grew = false;
      for (Side& side : sides) {
        side.offset += step;
        Polygon larger = CornersOf(sides);
        const double largerArea = Worth(cells, larger);
        if (largerArea > area + 1e-9 && cells.Contain(larger)) {
          shape = std::move(larger);
          area = largerArea;
          grew = true;
        } else {
          side.offset -= step;
        }
      }
    }
  }
  return shape;
}

/// Takes away the corner that holds the least, which leaves a smaller convex shape inside the one before.
double LeastCornerArea(const Polygon& shape, std::size_t& corner) {
  double least = std::numeric_limits<double>::max();
  for (std::size_t index = 0; index < shape.size(); ++index) {
    const Point& before = shape[(index + shape.size() - 1) % shape.size()];
    const Point& after = shape[(index + 1) % shape.size()];
    const double held = Cross(before, shape[index], after) / 2;
    if (held < least) {
      least = held;
      corner = index;
    }
  }
  return least;
}

/// Without the corners that are not worth their cost.
Polygon WithFewCorners(Polygon shape) {
  std::size_t corner = 0;
  while (shape.size() > 3 && LeastCornerArea(shape, corner) < kLeastCornerShare * SignedArea(shape)) {
    shape.erase(shape.begin() + static_cast<std::ptrdiff_t>(corner));
  }
  return shape;
}

Polygon RegularAround(const Point& middle, double radius, const Start& start) {
  Polygon shape;
  for (int corner = 0; corner < start.sides; ++corner) {
    const double angle = 2 * std::numbers::pi * (start.turn + double(corner) / start.sides);
    shape.push_back({middle[0] + radius * std::cos(angle), middle[1] + radius * std::sin(angle)});
  }
  return shape;
}

/// The shape grown from a regular one round `middle`, which starts as large as the marked cells hold.
Polygon GrownFrom(const Cells& cells, const Point& middle, double radius, const Start& start) {
  Polygon shape = RegularAround(middle, radius, start);
  while (!cells.Contain(shape)) {
    radius /= 2;
    if (radius < kFinestStep) return {};
    shape = RegularAround(middle, radius, start);
  }
  const double firstStep = std::max(1.0, radius / 2);
  shape = Grown(cells, std::move(shape), firstStep);
  return Grown(cells, WithFewCorners(std::move(shape)), firstStep);
}

/// The largest shape that grows from the middle of the widest part of the marked cells outside `passed`.
std::optional<Polygon> CoreFrom(const Cells& cells, const Cells& free, const std::vector<bool>& passed) {
  const std::vector<double> distance = free.Distances();
  std::optional<std::size_t> seed;
  for (std::size_t index = 0; index < distance.size(); ++index) {
    if (!passed[index] && distance[index] > 0 && (!seed || distance[index] > distance[*seed])) seed = index;
  }
  if (!seed) return std::nullopt;
  const Point middle{static_cast<double>(*seed % cells.width) + 0.5, static_cast<double>(*seed / cells.width) + 0.5};
  // The middles of the nearest unmarked cells lie that far; their edges, up to half a diagonal nearer.
  const double radius = std::max(distance[*seed] - 1, kSmallestRadius);
  // Grown over all that reads opaque, or first within what is not yet covered, so that it does not spread over what
  // is, and then over all where that lets it cover more.
  Polygon best;
  const auto keep = [&](Polygon shape) {
    if (shape.size() >= 3 && (best.empty() || Worth(cells, shape) > Worth(cells, best))) best = std::move(shape);
  };
  for (const Start& start : kStarts) {
    keep(GrownFrom(cells, middle, radius, start));
    if (&free == &cells) continue;
    if (Polygon shape = GrownFrom(free, middle, radius, start); shape.size() >= 3) {
      keep(Grown(cells, std::move(shape), 1));
    }
  }
  return best;
}

/// Marks the cells whose middles the shape holds, and counts those that were not marked before.
int Cover(const Cells& cells, const Polygon& shape, std::vector<bool>& covered) {
  int added = 0;
  for (int y = 0; y < cells.height; ++y) {
    for (int x = 0; x < cells.width; ++x) {
      const std::size_t index = cells.Index(x, y);
      if (covered[index] || !cells.IsMarked(x, y) || !Holds(shape, {x + 0.5, y + 0.5})) continue;
      covered[index] = true;
      ++added;
    }
  }
  return added;
}

/// The picture's cells, each marked when all its pixels read opaque.
Cells OpaqueCells(const OpaqueTexels& page, const PixelRect& rect, int cellSide) {
  const auto kept = [&](int x, int y) { return page.ReadsOpaque(rect.x + x, rect.y + y); };
  Cells cells(rect.width / cellSide, rect.height / cellSide);
  for (int y = 0; y < cells.height; ++y) {
    for (int x = 0; x < cells.width; ++x) {
      bool all = true;
      for (int row = y * cellSide; all && row < (y + 1) * cellSide; ++row) {
        for (int column = x * cellSide; all && column < (x + 1) * cellSide; ++column) all = kept(column, row);
      }
      if (all) cells.Mark(x, y);
    }
  }
  cells.Seal();
  return cells;
}

/// The shape in pixels, each side moved in by a margin.
Polygon InPixels(const Polygon& shape, int cellSide) {
  Polygon scaled;
  for (const Point& corner : shape) scaled.push_back({corner[0] * cellSide, corner[1] * cellSide});
  std::vector<Side> sides = SidesOf(scaled);
  for (Side& side : sides) side.offset -= kMargin;
  return CornersOf(sides);
}

}  // namespace

bool OpaqueTexels::HasCopies(int width, int height) { return std::min(width, height) >= kLeastSideWithCopies; }

OpaqueTexels::OpaqueTexels(const Image& page, bool hasCopies) {
  std::vector<std::uint8_t> alpha(page.pixels.size());
  std::ranges::transform(page.pixels, alpha.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
  int width = page.width;
  int height = page.height;
  for (int copy = 0; copy <= (hasCopies ? kCopies : 0); ++copy) {
    if (copy > 0) {
      alpha = Halved(alpha, width, height);
      width /= 2;
      height /= 2;
    }
    // At full size a point of a pixel mixes it with its neighbours on either side; a smaller copy's pixel spans two
    // or four of the page's, and a point of those mixes only the two pixels of the copy nearest to it.
    const int side = copy == 0 ? 3 : 2;
    copies.push_back({width, height, OpaqueSquares(alpha, width, height, side)});
  }
}

bool OpaqueTexels::ReadsOpaque(int x, int y) const {
  if (x < 0 || y < 0) return false;
  for (int level = 0; level < std::ssize(copies); ++level) {
    const Copy& copy = copies[level];
    // The copy's pixel, less one when the page's pixel lies in its first half: from there the square of pixels mixed.
    const auto first = [&](int at) {
      if (level == 0) return at - 1;
      const int size = 1 << level;
      return (at >> level) - ((at & (size - 1)) < size / 2 ? 1 : 0);
    };
    const int column = first(x);
    const int row = first(y);
    if (column < 0 || row < 0 || column >= copy.width || row >= copy.height ||
        !copy.opaque[static_cast<std::size_t>(row) * copy.width + column]) {
      return false;
    }
  }
  return true;
}

std::vector<std::vector<Point>> OpaqueCoresOf(const OpaqueTexels& page, const PixelRect& rect, double leastArea) {
  const int cellSide = std::max(1, (std::max(rect.width, rect.height) + kMostCells - 1) / kMostCells);
  Cells cells = OpaqueCells(page, rect, cellSide);
  const double leastCells = leastArea / (cellSide * cellSide);
  const std::size_t size = static_cast<std::size_t>(cells.width) * cells.height;
  std::size_t opaqueCells = 0;
  for (int y = 0; y < cells.height; ++y) {
    for (int x = 0; x < cells.width; ++x) opaqueCells += cells.IsMarked(x, y) ? 1 : 0;
  }
  if (opaqueCells < leastCells) return {};

  std::vector<bool> covered(size);
  std::vector<bool> passed(size);
  std::vector<std::vector<Point>> cores;
  int coveredCells = 0;
  for (int misses = 0; cores.size() < kMostCores && misses < kMostMisses && coveredCells < kEnough * opaqueCells;) {
    const std::optional<Polygon> core =
        cores.empty() ? CoreFrom(cells, cells, passed) : CoreFrom(cells, cells.Without(covered), passed);
    if (!core) break;
    std::vector<bool> tried = covered;
    const int added = core->empty() ? 0 : Cover(cells, *core, tried);
    if (added >= leastCells) {
      covered = tried;
      cells.NoteCovered(covered);
      coveredCells += added;
      cores.push_back(InPixels(*core, cellSide));
    } else {
      ++misses;
    }
    // A seed is not tried again, nor are the middles of what a shape covers.
    for (std::size_t index = 0; index < passed.size(); ++index) passed[index] = passed[index] || tried[index];
    if (core->empty()) break;
  }
  return cores;
}

std::vector<std::vector<Point>> SpriteCoresOf(const SpriteRecipe& recipe, const OpaqueTexels& page,
                                              const PixelRect& rect) {
  if (!recipe.slice.empty() || recipe.isTile) return {};
  const double leastSide = kLeastCoreSide * kUnitsPerScreenPixel * recipe.density;
  return OpaqueCoresOf(page, rect, leastSide * leastSide);
}

std::vector<std::vector<Point>> SpriteCoresOf(const SpriteRecipe& recipe, const Image& image) {
  Image page(image.width + 2 * kPagePadding, image.height + 2 * kPagePadding);
  page.PastePadded(image, kPagePadding, kPagePadding, kPagePadding);
  const OpaqueTexels texels(page, OpaqueTexels::HasCopies(page.width, page.height));
  return SpriteCoresOf(recipe, texels, {kPagePadding, kPagePadding, image.width, image.height});
}

}  // namespace pyre
