// Cutting the shapes that a veil's lines cross, so that its colour can be worked out at their corners: the lines that
// cross a shape, how much the veil bends across it, and the parts that cutting makes, written among the vertices.

#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/render/DrawListShared.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pyre {
namespace {

/// Compared as two words, not byte by byte.
bool HasSameColours(const DrawList::Vertex& one, const DrawList::Vertex& other) {
  return std::bit_cast<std::uint32_t>(one.light) == std::bit_cast<std::uint32_t>(other.light) &&
         std::bit_cast<std::uint32_t>(one.dark) == std::bit_cast<std::uint32_t>(other.dark);
}

using drawList::kUnseenStray;
using drawList::Rounded;
using drawList::WriteQuad;

}  // namespace

namespace {

/// Puts `crossing`'s place and texel `share` of the way from one corner to another: the place and the texel in the same
/// sums, both coordinates of each at once where the machine can.
inline void PlaceBetween(const DrawList::Vertex& from, const DrawList::Vertex& to, float share,
                         DrawList::Vertex& crossing) {
#ifdef __SSE2__
  static_assert(offsetof(DrawList::Vertex, position) == 0 && offsetof(DrawList::Vertex, uv) == sizeof(Vec2));
  const __m128 low = _mm_loadu_ps(&from.position.x);
  const __m128 high = _mm_loadu_ps(&to.position.x);
  _mm_storeu_ps(&crossing.position.x, _mm_add_ps(low, _mm_mul_ps(_mm_sub_ps(high, low), _mm_set1_ps(share))));
#else
  crossing.position = from.position + (to.position - from.position) * share;
  crossing.uv = from.uv + (to.uv - from.uv) * share;
#endif
}

/// Where the edge from one corner to another crosses the line where coordinate `axis` is `at`. Worked out from the
/// lower corner, so that both shapes on an edge get the same point.
template <int axis>
DrawList::Vertex Crossing(const DrawList::Vertex& one, const DrawList::Vertex& other, float at) {
  const bool isOneLower = std::pair(one.position.x, one.position.y) < std::pair(other.position.x, other.position.y);
  const DrawList::Vertex& from = isOneLower ? one : other;
  const DrawList::Vertex& to = isOneLower ? other : one;
  const float share = (at - from.position[axis]) / (to.position[axis] - from.position[axis]);
  DrawList::Vertex crossing;
  PlaceBetween(from, to, share, crossing);
  crossing.position[axis] = at;
  // Most shapes have one colour at all their corners, and so at every crossing.
  if (HasSameColours(from, to)) {
    crossing.light = from.light;
    crossing.dark = from.dark;
    return crossing;
  }
  for (std::size_t channel = 0; channel < crossing.light.size(); ++channel) {
    crossing.light[channel] = Rounded(glm::mix<float>(from.light[channel], to.light[channel], share));
    crossing.dark[channel] = Rounded(glm::mix<float>(from.dark[channel], to.dark[channel], share));
  }
  return crossing;
}

/// Splits a convex shape along the line where coordinate `axis` is `at`, into the parts below and above it, which it
/// writes from the start of each room and counts. Each has at most one corner more than the shape.
template <int axis>
std::pair<std::size_t, std::size_t> Split(std::span<const DrawList::Vertex> shape, float at, DrawList::Vertex* below,
                                          DrawList::Vertex* above) {
  DrawList::Vertex* belowEnd = below;
  DrawList::Vertex* aboveEnd = above;
  float depth = shape[0].position[axis] - at;
  for (std::size_t index = 0; index < shape.size(); ++index) {
    const DrawList::Vertex& corner = shape[index];
    const DrawList::Vertex& next = shape[index + 1 < shape.size() ? index + 1 : 0];
    const float nextDepth = next.position[axis] - at;
    if (depth <= 0) *belowEnd++ = corner;
    if (depth >= 0) *aboveEnd++ = corner;
    if ((depth < 0 && nextDepth > 0) || (depth > 0 && nextDepth < 0)) {
      *belowEnd = Crossing<axis>(corner, next, at);
      *aboveEnd++ = *belowEnd++;
    }
    depth = nextDepth;
  }
  return {belowEnd - below, aboveEnd - above};
}

/// The lines strictly between `low` and `high`.
std::span<const float> LinesWithin(std::span<const float> lines, float low, float high) {
  const auto first = std::ranges::upper_bound(lines, low);
  return {first, std::lower_bound(first, lines.end(), high)};
}

/// Finds the lines strictly between two places as `LinesWithin` does, for the many shapes that one veil's lines are
/// looked up for. Each line is counted in the cell of a grid over the view where it lies, worked out as a place's cell
/// is: as that only grows with the place, the lines between two places lie among those in their cells and between, and
/// a look-up only passes over those in the two places' own cells.
class LineFinder {
 public:
  LineFinder(std::span<const float> lines, float low, float high) : lines(lines), low(low) {
    const auto isOutOfOrder = [](float a, float b) { return !(a <= b); };
    const float cellsPerUnit = kCells / (high - low);
    const bool isKnown = !lines.empty() && lines.size() <= std::numeric_limits<std::uint16_t>::max() &&
                         std::ranges::adjacent_find(lines, isOutOfOrder) == lines.end() && !std::isnan(lines[0]) &&
                         low < high && std::isfinite(cellsPerUnit);
    if (!isKnown) return;
    perUnit = cellsPerUnit;
    int cell = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const int own = CellOf((lines[line] - low) * perUnit);
      for (; cell <= own; ++cell) before[cell] = static_cast<std::uint16_t>(line);
    }
    for (; cell <= kCells; ++cell) before[cell] = static_cast<std::uint16_t>(lines.size());
  }

  std::span<const float> Within(float from, float to) const {
    // Not a number where the lines are not known.
    const float fromCell = (from - low) * perUnit;
    const float toCell = (to - low) * perUnit;
    if (std::isnan(fromCell) || std::isnan(toCell)) return LinesWithin(lines, from, to);
    return Between(from, to, CellOf(fromCell), CellOf(toCell));
  }

  /// The same, given the cells of the places, `from` not past `to`.
  std::span<const float> Between(float from, float to, int fromCell, int toCell) const {
    std::size_t first = before[fromCell];
    std::size_t last = before[toCell + 1];
    while (first < last && lines[first] <= from) ++first;
    while (last > first && lines[last - 1] >= to) --last;
    return {lines.data() + first, last - first};
  }

  /// The cell of a place from its distance past the low edge in cells, which is a number.
  static int CellOf(float cells) { return static_cast<int>(std::min(std::max(cells, 0.0f), kLastCell)); }

  std::span<const float> Lines() const { return lines; }
  float Low() const { return low; }
  /// Not a number where the lines are not known.
  float PerUnit() const { return perUnit; }

  static constexpr int kCells = 64;
  static constexpr float kLastCell = kCells - 1;

 private:
  std::span<const float> lines;
  float low;
  float perUnit = std::numeric_limits<float>::quiet_NaN();
  /// How many lines lie in the cells before each, and in all of them.
  std::array<std::uint16_t, kCells + 1> before{};
};

/// The lines that cut shapes for a veil: those within the view, and its edge in place of all beyond it. Nothing past
/// the edge is seen, and what lies within it comes out as if cut along them all.
void CuttingLines(std::span<const float> lines, float low, float high, std::vector<float>& cutting) {
  cutting.clear();
  if (lines.front() < low) cutting.push_back(low);
  const std::span<const float> within = LinesWithin(lines, low, high);
  cutting.insert(cutting.end(), within.begin(), within.end());
  if (lines.back() > high) cutting.push_back(high);
}

/// The lines of each axis that cross a shape.
struct Crossed {
  Crossed(std::span<const DrawList::Vertex> corners, const LineFinder& xs, const LineFinder& ys) {
#ifdef __SSE2__
    // Both coordinates at once, each compared as `glm::min` and `glm::max` compare them.
    const auto placeOf = [](const DrawList::Vertex& corner) {
      return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&corner.position)));
    };
    __m128 lowest = placeOf(corners[0]);
    __m128 highest = lowest;
    for (const DrawList::Vertex& corner : corners.subspan(1)) {
      const __m128 place = placeOf(corner);
      lowest = _mm_min_ps(place, lowest);
      highest = _mm_max_ps(place, highest);
    }
    _mm_storel_pi(reinterpret_cast<__m64*>(&low), lowest);
    _mm_storel_pi(reinterpret_cast<__m64*>(&high), highest);
    // The cells of both sides of both axes at once, as `LineFinder::CellOf` finds each.
    const __m128 sides = _mm_movelh_ps(lowest, highest);
    const __m128 cells = _mm_mul_ps(_mm_sub_ps(sides, _mm_setr_ps(xs.Low(), ys.Low(), xs.Low(), ys.Low())),
                                    _mm_setr_ps(xs.PerUnit(), ys.PerUnit(), xs.PerUnit(), ys.PerUnit()));
    if (_mm_movemask_ps(_mm_cmpunord_ps(cells, cells)) == 0) {
      const __m128 last = _mm_set1_ps(LineFinder::kLastCell);
      alignas(16) std::array<int, 4> cell;
      _mm_store_si128(reinterpret_cast<__m128i*>(cell.data()),
                      _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(cells, _mm_setzero_ps()), last)));
      columns = xs.Between(low.x, high.x, cell[0], cell[2]);
      rows = ys.Between(low.y, high.y, cell[1], cell[3]);
      return;
    }
#else
    low = high = corners[0].position;
    for (const DrawList::Vertex& corner : corners.subspan(1)) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
#endif
    columns = xs.Within(low.x, high.x);
    rows = ys.Within(low.y, high.y);
  }

  bool IsEmpty() const { return columns.empty() && rows.empty(); }
  /// At most how many corners cutting makes: a part for each cell, with two more corners than the shape at most.
  std::size_t MostCorners(std::size_t shapeCorners) const {
    return (columns.size() + 1) * (rows.size() + 1) * (shapeCorners + 2);
  }

  Vec2 low;
  Vec2 high;
  std::span<const float> columns;
  std::span<const float> rows;
};

/// How much a shade bends at each of its lines of one axis, at most along them: how much its colour or alpha changes
/// by a unit further on that axis beyond the line, against before it. Between two places on either side of one such
/// line, the colour worked out from theirs strays from the shade by at most that times their distances to the line
/// over their distance from each other, which is at most a quarter of it.
/// Kept as sums from the first line, so that the lines between two places take one subtraction.
void BendsAlong(const DrawList::Shade& shade, int axis, std::vector<float>& sums) {
  // Lines that do not rise, which a shade should not have, bend more than any shape may be left uncut across.
  constexpr float kSharp = 1e6f;
  const std::span<const float> lines = axis == 0 ? shade.xs : shade.ys;
  const std::size_t others = axis == 0 ? shade.ys.size() : shade.xs.size();
  // The most that it bends at each line is kept in the sum after it until they are added up. Each slope is worked
  // out once, and is the one after a line and the one before the next.
  sums.assign(lines.size() + 1, 0);
#ifdef __SSE2__
  // All four channels at once, each as the steps below work it out: the same sums, and the same choices where one is
  // not a number.
  static_assert(sizeof(Color) == 4 * sizeof(float) && offsetof(Color, a) == 3 * sizeof(float));
  const __m128 sharp = _mm_set1_ps(kSharp);
  const __m128 sign = _mm_set1_ps(-0.0f);
  const std::size_t stride = axis == 0 ? 1 : shade.xs.size();
  const std::size_t across = axis == 0 ? shade.xs.size() : 1;
  for (std::size_t other = 0; other < others; ++other) {
    const Color* const row = shade.colours.data() + other * across;
    __m128 before = _mm_setzero_ps();
    for (std::size_t line = 0; line < lines.size(); ++line) {
      __m128 after = _mm_setzero_ps();
      if (line + 1 < lines.size()) {
        const float gap = lines[line + 1] - lines[line];
        const __m128 low = _mm_loadu_ps(&row[line * stride].r);
        const __m128 high = _mm_loadu_ps(&row[(line + 1) * stride].r);
        after = gap > 0 ? _mm_div_ps(_mm_sub_ps(high, low), _mm_set1_ps(gap)) : sharp;
      }
      // `std::min` keeps the first where either is not a number, as does `std::max` below.
      const __m128 bends = _mm_min_ps(sharp, _mm_andnot_ps(sign, _mm_sub_ps(after, before)));
      alignas(16) std::array<float, 4> each;
      _mm_store_ps(each.data(), bends);
      sums[line + 1] = std::max(sums[line + 1], std::max({each[0], each[1], each[2]}) + each[3]);
      before = after;
    }
  }
#else
  const auto colourAt = [&](std::size_t line, std::size_t other) -> const Color& {
    return axis == 0 ? shade.colours[other * shade.xs.size() + line] : shade.colours[line * shade.xs.size() + other];
  };
  for (std::size_t other = 0; other < others; ++other) {
    std::array<float, 4> before{};
    for (std::size_t line = 0; line < lines.size(); ++line) {
      std::array<float, 4> after{};
      if (line + 1 < lines.size()) {
        const float gap = lines[line + 1] - lines[line];
        const Color& low = colourAt(line, other);
        const Color& high = colourAt(line + 1, other);
        after = gap > 0 ? std::array{(high.r - low.r) / gap, (high.g - low.g) / gap, (high.b - low.b) / gap,
                                     (high.a - low.a) / gap}
                        : std::array{kSharp, kSharp, kSharp, kSharp};
      }
      std::array<float, 4> bends{};
      for (std::size_t channel = 0; channel < bends.size(); ++channel) {
        bends[channel] = std::min(std::abs(after[channel] - before[channel]), kSharp);
      }
      // What a veil leaves of a colour strays with its alpha; what it adds, with its colour.
      sums[line + 1] = std::max(sums[line + 1], std::max({bends[0], bends[1], bends[2]}) + bends[3]);
      before = after;
    }
  }
#endif
  for (std::size_t line = 0; line < lines.size(); ++line) sums[line + 1] += sums[line];
}

/// A veil's own lines of one axis, for the shapes that its cutting lines cross. Within the view those are the same
/// lines, so that where a shape lies inside it, the veil's lines that cross it are those that cut it.
class VeilLines {
 public:
  VeilLines(std::span<const float> lines, std::span<const float> cutting, float low, float high)
      : finder(lines, low, high), cutting(cutting), low(low), high(high) {
    const auto isOutOfOrder = [](float a, float b) { return !(a <= b); };
    isKnown = !lines.empty() && !std::isnan(lines[0]) && std::ranges::adjacent_find(lines, isOutOfOrder) == lines.end();
    // The cutting lines start with the view's edge where the veil has lines before it, then its own within the view.
    if (isKnown) {
      shift = (std::ranges::upper_bound(lines, low) - lines.begin()) - (lines.front() < low ? 1 : 0);
    }
  }

  /// Those strictly between two places, given the cutting lines there.
  std::span<const float> Within(float from, float to, std::span<const float> cut) const {
    if (isKnown && from > low && to < high) return Lines().subspan(cut.data() - cutting.data() + shift, cut.size());
    return finder.Within(from, to);
  }

  std::span<const float> Lines() const { return finder.Lines(); }

 private:
  LineFinder finder;
  std::span<const float> cutting;
  float low;
  float high;
  bool isKnown = false;
  std::ptrdiff_t shift = 0;
};

/// How far the colour worked out from two places on an axis strays at most from a shade that bends at the lines
/// strictly between them, from the sums of its bends; `cut`, the cutting lines between them.
float StrayBetween(const VeilLines& veil, std::span<const float> sums, float low, float high,
                   std::span<const float> cut) {
  const std::span<const float> lines = veil.Lines();
  const std::span<const float> within = veil.Within(low, high, cut);
  const auto first = static_cast<std::size_t>(within.data() - lines.data());
  float stray = 0;
  for (std::size_t index = 0; index < within.size(); ++index) {
    const float bend = sums[first + index + 1] - sums[first + index];
    stray += bend * (within[index] - low) * (high - within[index]);
  }
  return within.empty() ? 0 : stray / (high - low);
}

/// The corners of an upright rectangle in the order of a shape's, two bits each: bit 0 says that a corner lies on the
/// right, bit 1 on the top.
using Turn = std::uint8_t;

constexpr std::uint8_t CornerOf(Turn turn, std::size_t index) { return (turn >> (2 * index)) & 3; }

/// How `Split` turns the corners of an upright rectangle that a line crosses, in the parts below and above it: the
/// walk round it meets two corners on each side and a crossing on each edge between them, which is a corner of both.
struct Turns {
  Turn below;
  Turn above;
};

constexpr Turns SplitTurn(Turn turn, int axis) {
  Turns turns{0, 0};
  int belowCorners = 0;
  int aboveCorners = 0;
  const auto add = [](Turn& into, int& count, std::uint8_t corner) {
    into = static_cast<Turn>(into | corner << (2 * count++));
  };
  const auto bit = static_cast<std::uint8_t>(1 << axis);
  for (std::size_t index = 0; index < 4; ++index) {
    const std::uint8_t corner = CornerOf(turn, index);
    const std::uint8_t next = CornerOf(turn, (index + 1) % 4);
    if ((corner & bit) == 0) {
      add(turns.below, belowCorners, corner);
    } else {
      add(turns.above, aboveCorners, corner);
    }
    if ((corner & bit) != (next & bit)) {
      add(turns.below, belowCorners, corner | bit);
      add(turns.above, aboveCorners, static_cast<std::uint8_t>(corner & ~bit));
    }
  }
  return turns;
}

constexpr std::array<std::array<Turns, 256>, 2> kSplitTurns = [] {
  std::array<std::array<Turns, 256>, 2> table{};
  for (int axis = 0; axis < 2; ++axis) {
    for (int turn = 0; turn < 256; ++turn) table[axis][turn] = SplitTurn(static_cast<Turn>(turn), axis);
  }
  return table;
}();

/// Whether a turn names each corner once, each next to the one before it: not crossed over.
constexpr std::array<bool, 256> kGoesRound = [] {
  std::array<bool, 256> table{};
  for (int turn = 0; turn < 256; ++turn) {
    unsigned seen = 0;
    bool isBeside = true;
    for (std::size_t index = 0; index < 4; ++index) {
      seen |= 1u << CornerOf(static_cast<Turn>(turn), index);
      const unsigned apart =
          CornerOf(static_cast<Turn>(turn), index) ^ CornerOf(static_cast<Turn>(turn), (index + 1) % 4);
      isBeside &= apart == 1 || apart == 2;
    }
    table[turn] = seen == 0xF && isBeside;
  }
  return table;
}();

/// The turn of a shape that is an upright rectangle of one colour, wider and higher than nothing, whose corners
/// follow one another round it; else none.
std::optional<Turn> TurnOf(std::span<const DrawList::Vertex> corners, Vec2 low, Vec2 high) {
  if (corners.size() != 4 || !(low.x < high.x) || !(low.y < high.y)) return std::nullopt;
  Turn turn = 0;
#ifdef __SSE2__
  // Both coordinates of each corner at once: each must lie on a side, its colours as the first corner's.
  static_assert(offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
  const __m128 lowest = _mm_setr_ps(low.x, low.y, 0, 0);
  const __m128 highest = _mm_setr_ps(high.x, high.y, 0, 0);
  std::uint64_t colours = 0;
  std::memcpy(&colours, corners[0].light.data(), sizeof colours);
  for (std::size_t index = 0; index < 4; ++index) {
    const DrawList::Vertex& corner = corners[index];
    const __m128 place = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&corner.position)));
    const int isLow = _mm_movemask_ps(_mm_cmpeq_ps(place, lowest)) & 3;
    const int isHigh = _mm_movemask_ps(_mm_cmpeq_ps(place, highest)) & 3;
    std::uint64_t own = 0;
    std::memcpy(&own, corner.light.data(), sizeof own);
    if ((isLow | isHigh) != 3 || own != colours) return std::nullopt;
    turn = static_cast<Turn>(turn | (~isLow & 3) << (2 * index));
  }
#else
  for (std::size_t index = 0; index < 4; ++index) {
    const DrawList::Vertex& corner = corners[index];
    const bool isLeft = corner.position.x == low.x;
    const bool isLow = corner.position.y == low.y;
    if ((!isLeft && corner.position.x != high.x) || (!isLow && corner.position.y != high.y) ||
        !HasSameColours(corner, corners[0])) {
      return std::nullopt;
    }
    turn = static_cast<Turn>(turn | ((isLeft ? 0 : 1) | (isLow ? 0 : 2)) << (2 * index));
  }
#endif
  if (!kGoesRound[turn]) return std::nullopt;
  return turn;
}

bool IsRising(std::span<const float> lines) {
  return std::ranges::adjacent_find(lines, std::ranges::greater_equal{}) == lines.end();
}

}  // namespace

const DrawList::KnownBends& DrawList::BendsOf(const Shade& veil) {
  const auto isSame = []<class T>(const std::vector<T>& one, const std::vector<T>& other) {
    return one.size() == other.size() &&
           (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(T)) == 0);
  };
  for (const KnownBends& known : knownBends) {
    if (isSame(known.veil.xs, veil.xs) && isSame(known.veil.ys, veil.ys) && isSame(known.veil.colours, veil.colours)) {
      return known;
    }
  }
  KnownBends& bends = knownBends[nextKnownBends];
  nextKnownBends = (nextKnownBends + 1) % knownBends.size();
  bends.veil.xs.assign(veil.xs.begin(), veil.xs.end());
  bends.veil.ys.assign(veil.ys.begin(), veil.ys.end());
  bends.veil.colours.assign(veil.colours.begin(), veil.colours.end());
  BendsAlong(veil, 0, bends.xs);
  BendsAlong(veil, 1, bends.ys);
  return bends;
}

bool DrawList::CutAlong(const Shade& veil) {
  // Lines outside the view cut nothing drawn, such as those of an even veil or one that fades from edge to edge.
  if (LinesWithin(veil.xs, view.min.x, view.max.x).empty() && LinesWithin(veil.ys, view.min.y, view.max.y).empty()) {
    return true;
  }
  CuttingLines(veil.xs, view.min.x, view.max.x, cutXs);
  CuttingLines(veil.ys, view.min.y, view.max.y, cutYs);
  const KnownBends& bends = BendsOf(veil);
  const std::vector<float>& bendsX = bends.xs;
  const std::vector<float>& bendsY = bends.ys;
  const LineFinder cuttingXs(cutXs, view.min.x, view.max.x);
  const LineFinder cuttingYs(cutYs, view.min.y, view.max.y);
  const VeilLines veilXs(veil.xs, cutXs, view.min.x, view.max.x);
  const VeilLines veilYs(veil.ys, cutYs, view.min.y, view.max.y);

  // Light that adds, not yet settled, may make a colour stronger, and a veil that dims shows all of its stray then, as
  // only a settled veil's shows in the colours.
  const auto isLight = [](const Shade& shade) { return shade.adds; };
  const bool showsAll = !veil.adds && std::ranges::any_of(std::span(veils).first(veilCount - settledVeils), isLight);

  // Past the budget, the shapes left are kept whole, and the veil is drawn. Those already cut look as they did.
  bool isWithinBudget = true;
  for (std::size_t index = 0; index < batchCount; ++index) {
    const float strength = batches[index].bright ? 2.0f : 1.0f;
    // Most shapes that lines cross are small or faint: across them, the shade bends too little for cutting to show.
    // None shows more than twice the stray, and where that stays within a step its colours need no look.
    const auto isKeptWhole = [&](const Shape& shape, const Crossed& crossed) {
      if (crossed.IsEmpty() || !isWithinBudget) return true;
      const float stray = StrayBetween(veilXs, bendsX, crossed.low.x, crossed.high.x, crossed.columns) +
                          StrayBetween(veilYs, bendsY, crossed.low.y, crossed.high.y, crossed.rows);
      if (stray * 2 <= kUnseenStray) return true;
      return stray * (showsAll ? 1.0f : ShownShare(shape, strength, veil.adds)) <= kUnseenStray;
    };
    // The shapes before the first that is cut keep their triangles.
    std::vector<Shape>& drawn = shapes[index];
    std::size_t kept = 0;
    std::size_t keptIndices = 0;
    for (; kept < drawn.size(); ++kept) {
      const Shape& shape = drawn[kept];
      if (!isKeptWhole(shape, Crossed(CornersOf(shape), cuttingXs, cuttingYs))) break;
      keptIndices += shape.corners < 3 ? 0 : 3 * (shape.corners - 2);
    }
    if (kept == drawn.size()) continue;
    uncut.assign(drawn.begin() + static_cast<std::ptrdiff_t>(kept), drawn.end());
    drawn.resize(kept);
    batches[index].indices.Truncate(keptIndices);
    for (const Shape& shape : uncut) {
      const std::span<const Vertex> corners = CornersOf(shape);
      const Crossed crossed(corners, cuttingXs, cuttingYs);
      if (isKeptWhole(shape, crossed)) {
        Fan(index, shape);
        continue;
      }
      if (cutCorners + crossed.MostCorners(shape.corners) > kMostCutCorners) {
        isWithinBudget = false;
        Fan(index, shape);
        continue;
      }
      const std::size_t before = vertexCount;
      if (const std::optional<Turn> turn = TurnOf(corners, crossed.low, crossed.high);
          turn && IsRising(crossed.columns) && IsRising(crossed.rows)) {
        CutRectangle(index, shape.veiled, corners, *turn, crossed.columns, crossed.rows);
        cutCorners += vertexCount - before;
        continue;
      }
      for (std::vector<Vertex>* room : {&rest, &column, &below, &above}) {
        if (room->size() < shape.corners + 4) room->resize(shape.corners + 4);
      }
      std::ranges::copy(corners, rest.begin());
      std::size_t restCorners = shape.corners;
      for (const float x : crossed.columns) {
        const auto [left, right] = Split<0>({rest.data(), restCorners}, x, column.data(), below.data());
        rest.swap(below);
        restCorners = right;
        CutRows(index, shape.veiled, column, left, cutYs);
      }
      CutRows(index, shape.veiled, rest, restCorners, cutYs);
      cutCorners += vertexCount - before;
    }
  }
  // The parts hold only what the shapes they came from held.
  surveyed = vertexCount;
  return isWithinBudget;
}

float DrawList::ShownShare(const Shape& shape, float strength, bool adds) const {
  // The most of each byte over the corners first, both colours at once, then of the colours.
  const std::span<const Vertex> corners = std::span(vertices).subspan(shape.first, shape.corners);
#ifdef __SSE2__
  static_assert(offsetof(Vertex, dark) == offsetof(Vertex, light) + 4);
  __m128i most = _mm_setzero_si128();
  for (const Vertex& corner : corners) {
    most = _mm_max_epu8(most, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner.light.data())));
  }
  std::array<std::uint8_t, 8> bytes;
  _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes.data()), most);
  const std::array<std::uint8_t, 4> light{bytes[0], bytes[1], bytes[2], bytes[3]};
  const std::array<std::uint8_t, 3> dark{bytes[4], bytes[5], bytes[6]};
#else
  // Most shapes have one colour, their first.
  const bool isOneColour =
      std::ranges::all_of(corners.subspan(1), [&](const Vertex& corner) { return HasSameColours(corner, corners[0]); });
  std::array<std::uint8_t, 4> light{};
  std::array<std::uint8_t, 3> dark{};
  for (const Vertex& corner : isOneColour ? corners.first(1) : corners) {
    for (std::size_t channel = 0; channel < light.size(); ++channel) {
      light[channel] = std::max(light[channel], corner.light[channel]);
    }
    for (std::size_t channel = 0; channel < dark.size(); ++channel) {
      dark[channel] = std::max(dark[channel], corner.dark[channel]);
    }
  }
#endif
  const std::uint8_t alpha = light[3];
  // Light that adds keeps all of a colour, and is added as the shape covers.
  if (adds) return alpha / 255.0f;
  const std::uint8_t strongest = std::max({light[0], light[1], light[2], dark[0], dark[1], dark[2]});
  return std::max<float>(alpha, strength * strongest) / 255;
}

void DrawList::CutRows(std::size_t batch, std::uint32_t veiled, std::vector<Vertex>& part, std::size_t corners,
                       std::span<const float> ys) {
  if (corners < 3) return;
  const auto [lowest, highest] =
      std::ranges::minmax(std::span(part).first(corners), {}, [](const Vertex& vertex) { return vertex.position.y; });
  for (const float y : LinesWithin(ys, lowest.position.y, highest.position.y)) {
    // The part below goes straight into the vertices, where it stays if it is a shape.
    if (vertexRoom < vertexCount + corners + 1) {
      vertices.resize(std::max(vertexCount + corners + 1, 2 * vertices.size()));
      vertexRoom = vertices.size();
    }
    const auto [low, high] = Split<1>(std::span(part).first(corners), y, vertices.data() + vertexCount, above.data());
    if (low >= 3) {
      const Shape piece{static_cast<std::uint32_t>(vertexCount), static_cast<std::uint32_t>(low), veiled};
      vertexCount += low;
      Fan(batch, piece);
    }
    part.swap(above);
    corners = high;
  }
  AddPiece(batch, veiled, std::span(part).first(corners));
}

void DrawList::CutRectangle(std::size_t batch, std::uint32_t veiled, std::span<const Vertex> corners, std::uint8_t turn,
                            std::span<const float> xs, std::span<const float> ys) {
  // The parts are the cells of a grid whose crossings are worked out once each, from the same corners and in the same
  // steps as cutting the rectangle's columns and then each column's rows would take, and given in the same turns.
  const std::size_t columns = xs.size() + 2;
  const std::size_t rows = ys.size() + 2;
  if (grid.size() < columns * rows) grid.resize(columns * rows);
  Vertex* const cells = grid.data();
  for (std::size_t index = 0; index < 4; ++index) {
    const std::uint8_t corner = CornerOf(turn, index);
    cells[((corner & 2) != 0 ? (rows - 1) * columns : 0) + ((corner & 1) != 0 ? columns - 1 : 0)] = corners[index];
  }
  // As `Crossing` works it out from the lower corner, of the same colours as the higher.
  const std::array<std::uint8_t, 4> light = corners[0].light;
  const std::array<std::uint8_t, 4> dark = corners[0].dark;
  const auto cross = [&](const Vertex& from, const Vertex& to, int axis, float at, Vertex& crossing) {
    const float share = (at - from.position[axis]) / (to.position[axis] - from.position[axis]);
    PlaceBetween(from, to, share, crossing);
    crossing.position[axis] = at;
    crossing.light = light;
    crossing.dark = dark;
  };
  for (const std::size_t row : {std::size_t{0}, rows - 1}) {
    Vertex* const line = cells + row * columns;
    for (std::size_t column = 1; column + 1 < columns; ++column) {
      cross(line[column - 1], line[columns - 1], 0, xs[column - 1], line[column]);
    }
  }
  const Vertex* const top = cells + (rows - 1) * columns;
  for (std::size_t row = 1; row + 1 < rows; ++row) {
    Vertex* const line = cells + row * columns;
    const Vertex* const under = line - columns;
    const float at = ys[row - 1];
    for (std::size_t column = 0; column < columns; ++column) cross(under[column], top[column], 1, at, line[column]);
  }

  // Each part has four corners, drawn as two triangles.
  const std::size_t parts = (columns - 1) * (rows - 1);
  auto first = static_cast<std::uint32_t>(vertexCount);
  vertexCount += 4 * parts;
  if (vertexRoom < vertexCount) GrowVertices();
  std::uint32_t* index = batches[batch].indices.Append(6 * parts);
  // The batch's shapes take the parts as they come, in room made at once, not cleared first.
  std::vector<Shape>& drawn = shapes[batch];
  if (drawn.capacity() - drawn.size() < parts) drawn.reserve(std::max(drawn.size() + parts, 2 * drawn.capacity()));
  Vertex* vertex = vertices.data() + first;
  // Where each corner of a part lies in the grid from its low left, by the corner that it is.
  const std::array<std::size_t, 4> offsets{0, 1, columns, columns + 1};
  const auto add = [&](Turn part, const Vertex* cell) {
    vertex[0] = cell[offsets[CornerOf(part, 0)]];
    vertex[1] = cell[offsets[CornerOf(part, 1)]];
    vertex[2] = cell[offsets[CornerOf(part, 2)]];
    vertex[3] = cell[offsets[CornerOf(part, 3)]];
    vertex += 4;
    WriteQuad(index, first);
    index += 6;
    drawn.push_back({first, 4, veiled});
    first += 4;
  };
  // The turn of the next part along an axis, leaving in `rest` that of what is left beyond it; the last part keeps it.
  const auto next = [](int axis, Turn& rest, bool isLast) {
    if (isLast) return rest;
    const Turns split = kSplitTurns[axis][rest];
    rest = split.above;
    return split.below;
  };
  Turn rest = turn;
  for (std::size_t column = 0; column + 1 < columns; ++column) {
    Turn part = next(0, rest, column + 2 == columns);
    for (std::size_t row = 0; row + 1 < rows; ++row)
      add(next(1, part, row + 2 == rows), cells + row * columns + column);
  }
}

void DrawList::AddPiece(std::size_t batch, std::uint32_t veiled, std::span<const Vertex> piece) {
  if (piece.size() < 3) return;
  const Shape shape{static_cast<std::uint32_t>(vertexCount), static_cast<std::uint32_t>(piece.size()), veiled};
  vertexCount += piece.size();
  if (vertexRoom < vertexCount) GrowVertices();
  std::ranges::copy(piece, vertices.begin() + shape.first);
  Fan(batch, shape);
}

}  // namespace pyre
