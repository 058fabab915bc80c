// Light folded past white: where it may take the colours under it past white, the caps at white before a veil that
// dims folds over it, and the batches whose colours are kept at half so that light may take them there.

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
#include "engine/render/PageCopies.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pyre {
namespace {

/// The cells that finding where folded light took colours past white cuts the view in, along each axis at least.
constexpr int kWhitenedCells = 16;

using drawList::AreaOf;
using drawList::kUnseenStray;
using drawList::ShadeWalk;

}  // namespace

namespace {

DrawList::Four MostOf(DrawList::Four one, DrawList::Four other) {
#ifdef __SSE2__
  return _mm_max_ps(one, other);
#else
  return DrawList::Four{std::max(one[0], other[0]), std::max(one[1], other[1]), std::max(one[2], other[2]),
                        std::max(one[3], other[3])};
#endif
}

/// The cell between lines, the first and last of which are the view's edges, that holds a place, or the first or
/// last beyond them: the last cell whose low line the place is not below. Where the lines rise, the cell of a few
/// bins over the view is known, from which a look-up steps on.
class CellFinder {
 public:
  explicit CellFinder(std::span<const float> lines) : lines(lines), low(lines.front()) {
    const float span = lines.back() - lines.front();
    isKnown = lines.size() >= 2 && span > 0 && std::is_sorted(lines.begin(), lines.end());
    if (!isKnown) return;
    perUnit = kBins / span;
    // Each bin starts from the cell of the place half a bin before it, which no place found in it lies before.
    std::size_t cell = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      const float before = low + (static_cast<float>(bin) - 0.5f) / perUnit;
      while (cell + 2 < lines.size() && lines[cell + 1] <= before) ++cell;
      firstCell[bin] = static_cast<std::uint32_t>(cell);
    }
  }

  [[gnu::always_inline]] std::size_t Of(float at) const {
    if (!isKnown) [[unlikely]] {
      return static_cast<std::size_t>(std::upper_bound(lines.begin() + 1, lines.end() - 1, at) - lines.begin()) - 1;
    }
    const float place = (at - low) * perUnit;
    // Below the first line, or not a number, which is past every line.
    if (!(place >= 0)) return std::isnan(at) ? lines.size() - 2 : 0;
    std::size_t cell = firstCell[place < kBins ? static_cast<std::size_t>(place) : kBins - 1];
    while (cell + 2 < lines.size() && at >= lines[cell + 1]) ++cell;
    return cell;
  }

  /// The same, for the places that shapes side by side share: the parts of a cut shape follow one another along a
  /// column, each from where the one before ended.
  [[gnu::always_inline]] std::size_t OfShared(float at) {
    if (at == known[0].at) return known[0].cell;
    if (at == known[1].at) return known[1].cell;
    known[1] = known[0];
    known[0] = {at, Of(at)};
    return known[0].cell;
  }

 private:
  static constexpr std::size_t kBins = 64;
  std::span<const float> lines;
  float low;
  float perUnit = 0;
  bool isKnown = false;
  std::array<std::uint32_t, kBins> firstCell{};
  /// The last two places looked up, and their cells; none at first.
  struct Known {
    float at = std::numeric_limits<float>::quiet_NaN();
    std::size_t cell = 0;
  };
  std::array<Known, 2> known;
};

/// What bounds what a shape shows: the greatest of each channel of its corners' light and dark, with none for alpha,
/// the least alpha and the greatest, and the rectangle round its corners.
struct Reach {
  DrawList::Four colours;
  std::uint8_t leastAlpha;
  std::uint8_t mostAlpha;
  Vec2 low;
  Vec2 high;
};

[[gnu::always_inline]] inline Reach ReachOf(const DrawList::Vertex* first, const DrawList::Vertex* end) {
  Reach reach;
#ifdef __SSE2__
  // Both colours of a corner as one word, all their bytes at once, and both coordinates at once, each compared as
  // `glm::min` and `glm::max` compare them.
  static_assert(offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
  const auto coloursOf = [](const DrawList::Vertex& corner) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner.light.data()));
  };
  const auto placeOf = [](const DrawList::Vertex& corner) {
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&corner.position)));
  };
  __m128i most = coloursOf(*first);
  __m128i least = most;
  __m128 lowest = placeOf(*first);
  __m128 highest = lowest;
  for (const DrawList::Vertex* corner = first + 1; corner != end; ++corner) {
    const __m128i colours = coloursOf(*corner);
    most = _mm_max_epu8(most, colours);
    least = _mm_min_epu8(least, colours);
    const __m128 place = placeOf(*corner);
    lowest = _mm_min_ps(place, lowest);
    highest = _mm_max_ps(place, highest);
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i words = _mm_unpacklo_epi8(most, zero);
  const __m128i channels = _mm_unpacklo_epi16(_mm_max_epi16(words, _mm_srli_si128(words, 8)), zero);
  reach.colours = _mm_cvtepi32_ps(_mm_and_si128(channels, _mm_setr_epi32(-1, -1, -1, 0)));
  reach.leastAlpha = static_cast<std::uint8_t>(_mm_cvtsi128_si32(least) >> 24);
  reach.mostAlpha = static_cast<std::uint8_t>(_mm_cvtsi128_si32(most) >> 24);
  _mm_storel_pi(reinterpret_cast<__m64*>(&reach.low), lowest);
  _mm_storel_pi(reinterpret_cast<__m64*>(&reach.high), highest);
#else
  std::array<std::uint8_t, 8> most{};
  reach.leastAlpha = 255;
  reach.low = reach.high = first->position;
  for (const DrawList::Vertex* corner = first; corner != end; ++corner) {
    for (std::size_t channel = 0; channel < 4; ++channel) {
      most[channel] = std::max(most[channel], corner->light[channel]);
      most[4 + channel] = std::max(most[4 + channel], corner->dark[channel]);
    }
    reach.leastAlpha = std::min(reach.leastAlpha, corner->light[3]);
    reach.low = glm::min(reach.low, corner->position);
    reach.high = glm::max(reach.high, corner->position);
  }
  const auto channel = [&](std::size_t at) { return static_cast<float>(std::max(most[at], most[4 + at])); };
  reach.colours = DrawList::Four{channel(0), channel(1), channel(2), 0};
  reach.mostAlpha = most[3];
#endif
  return reach;
}

}  // namespace

void DrawList::NoteWhitened(const Shade& light) {
  const std::size_t lines = whitenedLines.size();
  // Cells no wider than a share of the view along either axis, of which light even over all may take the colours
  // past white in only a few.
  const auto addLines = [&](std::span<const float> own, float low, float high) {
    const std::size_t first = whitenedLines.size();
    const float widest = (high - low) / kWhitenedCells;
    whitenedLines.push_back(low);
    const auto addTo = [&](float line) {
      const float from = whitenedLines.back();
      const int parts = static_cast<int>(std::ceil((line - from) / widest - 1e-3f));
      for (int part = 1; part < parts; ++part) whitenedLines.push_back(from + (line - from) * part / parts);
      whitenedLines.push_back(line);
    };
    for (const float line : own) {
      if (line > low && line < high) addTo(line);
    }
    addTo(high);
    return static_cast<std::uint32_t>(whitenedLines.size() - first);
  };
  const std::uint32_t columns = addLines(light.xs, view.min.x, view.max.x);
  const std::uint32_t rows = addLines(light.ys, view.min.y, view.max.y);
  const std::span<const float> xs(whitenedLines.data() + lines, columns);
  const std::span<const float> ys(whitenedLines.data() + lines + columns, rows);
  // The light where the lines cross, then its brightest over each cell.
  whitenedMost.clear();
  ShadeWalk walk(light);
  for (const float y : ys) {
    for (const float x : xs) {
      walk.Seek({x, y});
      const Four colour = walk.FourAt({x, y});
      whitenedMost.push_back(Four{colour[0], colour[1], colour[2], 0});
    }
  }
  const std::size_t cells = whitenedLight.size();
  bool shows = false;
  for (std::size_t row = 0; row + 1 < rows; ++row) {
    for (std::size_t column = 0; column + 1 < columns; ++column) {
      const Four* low = &whitenedMost[row * columns + column];
      const Four* high = low + columns;
      const Four most = MostOf(MostOf(low[0], low[1]), MostOf(high[0], high[1]));
      whitenedLight.push_back(most);
      shows |= !(std::max({most[0], most[1], most[2]}) <= kUnseenStray);
    }
  }
  if (!shows) {
    whitenedLines.resize(lines);
    whitenedLight.resize(cells);
    return;
  }
  // The cap follows all drawn so far, and all veils folded after the light dim it.
  whitened.push_back({batchCount, veilCount + 1, lines, cells, columns, rows});
}

float DrawList::FindWhitened() {
  whitenedAreas.clear();
  float area = 0;
  for (Whitened& light : whitened) {
    const std::span<const float> xs(whitenedLines.data() + light.lines, light.columns);
    const std::span<const float> ys(whitenedLines.data() + light.lines + light.columns, light.rows);
    const std::size_t across = light.columns - 1;
    const std::size_t cellCount = across * (light.rows - 1);
    // The most that each cell's colours may reach, two to a cell: no shape that covers shows a channel brighter than
    // its corners' colours would over white, and light that adds is added on top. The GPU fills none past white.
    whitenedMost.assign(2 * cellCount, Four{});
    // Once the light is settled, the colours hold it.
    const bool holdsLight = settledVeils >= light.veiled;
    const std::span<const Four> brightest(whitenedLight.data() + light.cells, cellCount);
    // A shape that covers, and that not even the brightest light anywhere would take past white, takes nothing there
    // past white on its own: what such shapes show is kept for all cells at once, and only added light may take it
    // past white.
    Four brightestAnywhere{};
    for (const Four& cell : brightest) brightestAnywhere = MostOf(brightestAnywhere, cell);
    const Four keptBelow = Four{1, 1, 1, 1} * (1 + kUnseenStray) - (holdsLight ? Four{} : brightestAnywhere);
    Four keptShown{};
    CellFinder columns(xs);
    CellFinder rows(ys);
    // The two of each cell under a shape's rectangle.
    const auto forEachCell = [&](const Reach& reach, const auto& change) {
      const std::size_t firstColumn = columns.OfShared(reach.low.x);
      const std::size_t lastColumn = columns.OfShared(reach.high.x);
      const std::size_t firstRow = rows.OfShared(reach.low.y);
      const std::size_t lastRow = rows.OfShared(reach.high.y);
      for (std::size_t row = firstRow; row <= lastRow; ++row) {
        Four* cell = &whitenedMost[2 * (row * across + firstColumn)];
        for (std::size_t column = firstColumn; column <= lastColumn; ++column, cell += 2) change(cell);
      }
    };
    for (std::size_t batch = 0; batch < light.over; ++batch) {
      const float perByte = batches[batch].bright ? 2.0f / 255 : 1.0f / 255;
      for (const Shape& shape : shapes[batch]) {
        // A batch draws its shapes in the order that they came, and those after the light lie over it.
        if (shape.veiled >= light.veiled) break;
        // The brightest of each colour's bytes over the corners, and the least alpha, bound what it shows.
        const Vertex* const first = vertices.data() + shape.first;
        const Reach reach = ReachOf(first, first + shape.corners);
        const Four bytes = reach.colours * perByte;
        if (reach.leastAlpha > 0) {
          const Four shown = bytes * (255.0f / reach.leastAlpha);
          if (shown[0] <= keptBelow[0] && shown[1] <= keptBelow[1] && shown[2] <= keptBelow[2]) {
            keptShown = MostOf(keptShown, shown);
          } else {
            forEachCell(reach, [&](Four* cell) { cell[0] = MostOf(cell[0], shown); });
          }
          continue;
        }
        // Light that adds at some corners only may show as much as white, and add as much.
        const Four shown = reach.mostAlpha == 0 ? Four{} : Four{1, 1, 1, 0};
        const Four added = bytes;
        if (added[0] + added[1] + added[2] <= 0 && shown[0] <= keptBelow[0] && shown[1] <= keptBelow[1] &&
            shown[2] <= keptBelow[2]) {
          keptShown = MostOf(keptShown, shown);
          continue;
        }
        forEachCell(reach, [&](Four* cell) {
          cell[0] = MostOf(cell[0], shown);
          cell[1] += added;
        });
      }
    }
    const auto isTakenPastWhite = [&](std::size_t cell) {
      const Four colours = MostOf(whitenedMost[2 * cell], keptShown) + whitenedMost[2 * cell + 1];
      for (std::size_t channel = 0; channel < 3; ++channel) {
        const float reach = holdsLight ? colours[channel] : std::min(colours[channel], 1.0f) + brightest[cell][channel];
        if (reach > 1 + kUnseenStray) return true;
      }
      return false;
    };
    // Cells side by side make one rectangle, and one over another with the same sides grows it.
    const std::size_t first = whitenedAreas.size();
    const auto add = [&](const Rect& cells) {
      area += AreaOf(cells);
      for (Rect& below : std::span(whitenedAreas).subspan(first)) {
        if (below.min.x == cells.min.x && below.max.x == cells.max.x && below.max.y == cells.min.y) {
          below.max.y = cells.max.y;
          return;
        }
      }
      whitenedAreas.push_back(cells);
    };
    for (std::size_t row = 0; row + 1 < light.rows; ++row) {
      std::optional<float> from;
      for (std::size_t column = 0; column < across; ++column) {
        const bool isPast = isTakenPastWhite(row * across + column);
        if (isPast && !from) from = xs[column];
        if (from && !isPast) add({{*from, ys[row]}, {xs[column], ys[row + 1]}});
        if (!isPast) from.reset();
      }
      if (from) add({{*from, ys[row]}, {xs.back(), ys[row + 1]}});
    }
    light.areas = whitenedAreas.size();
  }
  return area;
}

void DrawList::CapWhitened() {
  std::size_t first = 0;
  for (std::size_t index = 0; index < whitened.size(); ++index) {
    const Whitened light = whitened[index];
    const std::span<const Rect> areas = std::span(whitenedAreas).subspan(first, light.areas - first);
    first = light.areas;
    if (areas.empty()) continue;
    // The veils settled since, but for none that dims, were light: then more is capped than drawing would, and only
    // where that light took colours past white too.
    const std::uint32_t veiled = std::max(light.veiled, settledVeils);
    InsertBatch(light.over, {.texture = kPlainTexture, .caps = true}, view);
    for (const Rect& area : areas) {
      const Shape cap{static_cast<std::uint32_t>(vertexCount), 4, veiled};
      vertexCount += 4;
      if (vertexRoom < vertexCount) GrowVertices();
      const std::array<Vec2, 4> corners{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
      for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        vertices[cap.first + corner] = {corners[corner], pageCopies::kWhiteCorner, {255, 255, 255, 255}, {}};
      }
      Fan(light.over, cap);
      batches[light.over].area += AreaOf(area);
      footprints[light.over].Add(SpanOf(area), false);
    }
  }
  whitened.clear();
  whitenedLines.clear();
  whitenedLight.clear();
}

namespace {

/// Halves the colours of a vertex, each byte rounded half up, as both its colours in one word: a byte's half, and
/// the bit that it loses, cannot carry into the next. Its alpha and greyness stay.
void Halve(DrawList::Vertex& vertex) {
  constexpr std::uint64_t kColours = 0x00FFFFFF00FFFFFFull;
  constexpr std::uint64_t kHighBits = 0x007F7F7F007F7F7Full;
  constexpr std::uint64_t kLowBits = 0x0001010100010101ull;
  const auto halve = [](std::uint64_t both) {
    return (both & ~kColours) | (((both >> 1) & kHighBits) + (both & kLowBits));
  };
  // Read and written at once where they lie so.
  if constexpr (std::endian::native == std::endian::little &&
                offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4) {
    std::uint64_t both = 0;
    std::memcpy(&both, vertex.light.data(), sizeof both);
    both = halve(both);
    std::memcpy(vertex.light.data(), &both, sizeof both);
    return;
  }
  const std::uint64_t kept = halve(std::bit_cast<std::uint32_t>(vertex.light) |
                                   std::uint64_t{std::bit_cast<std::uint32_t>(vertex.dark)} << 32);
  vertex.light = std::bit_cast<std::array<std::uint8_t, 4>>(static_cast<std::uint32_t>(kept));
  vertex.dark = std::bit_cast<std::array<std::uint8_t, 4>>(static_cast<std::uint32_t>(kept >> 32));
}

/// Halves the colours of vertices one after another as `Halve` does each, two at a time where the machine can.
void HalveAll(std::span<DrawList::Vertex> vertices) {
  std::size_t index = 0;
#ifdef __SSE2__
  static_assert(offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
  const __m128i colours = _mm_set1_epi64x(0x00FFFFFF00FFFFFFll);
  const __m128i highBits = _mm_set1_epi64x(0x007F7F7F007F7F7Fll);
  const __m128i lowBits = _mm_set1_epi64x(0x0001010100010101ll);
  for (; index + 2 <= vertices.size(); index += 2) {
    auto* const first = reinterpret_cast<double*>(vertices[index].light.data());
    auto* const second = reinterpret_cast<double*>(vertices[index + 1].light.data());
    const __m128i both = _mm_castpd_si128(_mm_loadh_pd(_mm_load_sd(first), second));
    const __m128i halved =
        _mm_or_si128(_mm_andnot_si128(colours, both),
                     _mm_add_epi64(_mm_and_si128(_mm_srli_epi64(both, 1), highBits), _mm_and_si128(both, lowBits)));
    _mm_storel_pd(first, _mm_castsi128_pd(halved));
    _mm_storeh_pd(second, _mm_castsi128_pd(halved));
  }
#endif
  for (; index < vertices.size(); ++index) Halve(vertices[index]);
}

}  // namespace

namespace {

/// The brightest that light may be over each of a grid of squares of the view, those along its rim reaching out past
/// it: the brightest at the crossings of the lines on either side of the square and between, as the light is no
/// brighter between crossings than at them, and as at the last line beyond it. Scaled to bytes.
class Brightest {
 public:
  Brightest(const DrawList::Shade& light, const Rect& view) {
    const std::size_t columns = light.xs.size();
    const std::size_t rows = light.ys.size();
    const auto isRising = [](std::span<const float> lines) {
      return !std::isnan(lines[0]) &&
             std::ranges::adjacent_find(lines, [](float a, float b) { return !(a < b); }) == lines.end();
    };
    const bool isKnown = rows <= kMostRows && isRising(light.xs) && isRising(light.ys) && view.min.x < view.max.x &&
                         view.min.y < view.max.y;
    if (!isKnown) {
      // Then any corner may be taken past white.
#ifndef __SSE2__
      for (auto& row : squares) row.fill({kWhite + 1, kWhite + 1, kWhite + 1});
#endif
      constexpr auto kAny = static_cast<float>(kWhite + 1);
      roughly.fill(DrawList::Four{kAny, kAny, kAny, 0});
      return;
    }
    low = view.min;
    perUnit = {kSquares.x / (view.max.x - view.min.x), kSquares.y / (view.max.y - view.min.y)};
#ifdef __SSE2__
    lowPlace = _mm_setr_ps(low.x, low.y, low.x, low.y);
    placePerUnit = _mm_setr_ps(perUnit.x, perUnit.y, perUnit.x, perUnit.y);
#endif
    // The lines on either side of each square's span, and all between them.
    const auto reach = [](std::span<const float> lines, float from, float to, bool isFirst, bool isLast) {
      std::size_t first = 0;
      while (!isFirst && first + 1 < lines.size() && lines[first + 1] <= from) ++first;
      std::size_t last = lines.size() - 1;
      while (!isLast && last > 0 && lines[last - 1] >= to) --last;
      return std::pair(first, std::max(first, last));
    };
    const auto edge = [&](int axis, int square) { return view.min[axis] + square / perUnit[axis]; };
    // The most of each channel, all three at once, each as `std::max` keeps it. Only the rows that the light has are
    // written and read.
    using Four = DrawList::Four;
    const auto greater = [](Four most, Four colour) {
#ifdef __SSE2__
      return Four(_mm_max_ps(colour, most));
#else
      return Four(most < colour ? colour : most);
#endif
    };
    std::array<std::array<Four, kSquares.x>, kMostRows> alongRows;
    for (int square = 0; square < kSquares.x; ++square) {
      const auto [first, last] =
          reach(light.xs, edge(0, square), edge(0, square + 1), square == 0, square + 1 == kSquares.x);
      for (std::size_t row = 0; row < rows; ++row) {
        Four most{};
        for (std::size_t column = first; column <= last; ++column) {
          const Color& colour = light.colours[row * columns + column];
          most = greater(most, Four{colour.r, colour.g, colour.b, 0});
        }
        alongRows[row][square] = most;
      }
    }
    for (int square = 0; square < kSquares.y; ++square) {
      const auto [first, last] =
          reach(light.ys, edge(1, square), edge(1, square + 1), square == 0, square + 1 == kSquares.y);
      for (int across = 0; across < kSquares.x; ++across) {
        Four most{};
        for (std::size_t row = first; row <= last; ++row) most = greater(most, alongRows[row][across]);
#ifdef __SSE2__
        // As `Steps` makes each.
        const __m128 scaled = _mm_min_ps(_mm_set1_ps(kMostSteps), _mm_max_ps(most * 255.0f * 256.0f, _mm_setzero_ps()));
        const __m128i steps = _mm_add_epi32(_mm_cvttps_epi32(scaled), _mm_setr_epi32(2, 2, 2, 0));
        roughly[square * kSquares.x + across] = _mm_cvtepi32_ps(steps);
#else
        const std::array<std::uint32_t, 3> steps{Steps(most[0]), Steps(most[1]), Steps(most[2])};
        squares[square][across] = steps;
        roughly[square * kSquares.x + across] =
            Four{static_cast<float>(steps[0]), static_cast<float>(steps[1]), static_cast<float>(steps[2]), 0};
#endif
      }
    }
#ifdef __SSE2__
    // The brightest over each block of two squares by two, and of three by three, from its lowest square: each from
    // the four smaller blocks that make it up.
    constexpr int kSquaresInAll = kSquares.x * kSquares.y;
    for (int block = 1; block < kMostBlock; ++block) {
      const DrawList::Four* const smaller = roughly.data() + (block - 1) * kSquaresInAll;
      DrawList::Four* const blocks = roughly.data() + block * kSquaresInAll;
      for (int row = 0; row < kSquares.y; ++row) {
        const DrawList::Four* const lower = smaller + row * kSquares.x;
        const DrawList::Four* const upper = smaller + std::min(row + 1, kSquares.y - 1) * kSquares.x;
        DrawList::Four* const block = blocks + row * kSquares.x;
        __m128 column = _mm_max_ps(lower[0], upper[0]);
        for (int across = 0; across + 1 < kSquares.x; ++across) {
          const __m128 next = _mm_max_ps(lower[across + 1], upper[across + 1]);
          block[across] = _mm_max_ps(column, next);
          column = next;
        }
        block[kSquares.x - 1] = column;
      }
    }
    for (const DrawList::Four& square : std::span(roughly).first(kSquaresInAll)) {
      brightestAnywhere = _mm_max_ps(square, brightestAnywhere);
    }
    isBounded = std::isfinite(perUnit.x) && std::isfinite(perUnit.y);
#endif
  }

  /// Whether the light takes none of a shape's corners past white, as `MayTakePastWhite` would find for each: the
  /// strongest of their bytes and the most that they cover, under the brightest light over the squares that they lie
  /// in, stay below it. Most shapes lie within a block of a few squares, and are found so at once; for others, and
  /// where that is not enough, it says nothing, and each corner is to be asked.
  bool TakesNonePastWhite(std::span<const DrawList::Vertex> corners) const {
#ifdef __SSE2__
    static_assert(offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
    const auto placeOf = [](const DrawList::Vertex& corner) {
      return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&corner.position)));
    };
    const auto coloursOf = [](const DrawList::Vertex& corner) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner.light.data()));
    };
    if (!isBounded || corners.empty()) return false;
    __m128 lowest = placeOf(corners[0]);
    __m128 highest = lowest;
    // Not a number if any place is not, or if they reach out both ways without end.
    __m128 sum = lowest;
    __m128i bytes = coloursOf(corners[0]);
    for (const DrawList::Vertex& corner : corners.subspan(1)) {
      const __m128 place = placeOf(corner);
      lowest = _mm_min_ps(lowest, place);
      highest = _mm_max_ps(highest, place);
      sum = _mm_add_ps(sum, place);
      bytes = _mm_max_epu8(bytes, coloursOf(corner));
    }
    // Each corner's square lies between those of the lowest and highest places, as a place's square only grows with
    // it.
    const __m128 at = _mm_mul_ps(_mm_sub_ps(_mm_movelh_ps(lowest, highest), lowPlace), placePerUnit);
    if (_mm_movemask_ps(_mm_cmpunord_ps(_mm_movelh_ps(sum, sum), at)) != 0) return false;
    const __m128i squares = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(at, _mm_setzero_ps()), lastSquare));
    // How many squares past the lowest the highest lies on either axis, and the lowest's place in the grid.
    const __m128i past = _mm_sub_epi32(_mm_shuffle_epi32(squares, _MM_SHUFFLE(1, 0, 3, 2)), squares);
    const int block = _mm_cvtsi128_si32(_mm_max_epi16(past, _mm_shuffle_epi32(past, _MM_SHUFFLE(1, 1, 1, 1))));
    const int lowSquare = _mm_cvtsi128_si32(
        _mm_add_epi32(squares, _mm_slli_epi32(_mm_shuffle_epi32(squares, _MM_SHUFFLE(1, 1, 1, 1)), 4)));
    static_assert(kSquares.x == 16);
    const __m128 light = block < kMostBlock ? roughly[block * kSquares.x * kSquares.y + lowSquare] : brightestAnywhere;
    // As `MayTakePastWhite` sums them for a corner, from the most of each.
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi8(bytes, zero);
    const __m128i strongest = _mm_unpacklo_epi16(_mm_max_epi16(wide, _mm_srli_si128(wide, 8)), zero);
    const __m128 coverage = _mm_cvtepi32_ps(_mm_shuffle_epi32(_mm_unpacklo_epi16(wide, zero), _MM_SHUFFLE(3, 3, 3, 3)));
    const DrawList::Four sums =
        _mm_cvtepi32_ps(strongest) * kByteSteps + DrawList::Four(light) * DrawList::Four(coverage);
    return _mm_movemask_ps(_mm_cmpgt_ps(sums, kNearWhite)) == 0;
#else
    (void)corners;
    return false;
#endif
  }

  /// Whether the light may take a corner past white where it is, with room for rounding: whether its byte and what
  /// the light adds to it, both in 65,280ths of a byte, pass 255.5 less a 64th of a byte.
  bool MayTakePastWhite(const DrawList::Vertex& vertex) const {
#ifdef __SSE2__
    // Both coordinates at once, and then all three channels at once in floats, which come within `kRoughness` of the
    // sums in whole numbers: only the corners that come near white are summed again exactly, as most lie far below.
    static_assert(offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
    const __m128 place = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&vertex.position)));
    const __m128 at = _mm_mul_ps(_mm_sub_ps(place, lowPlace), placePerUnit);
    if ((_mm_movemask_ps(_mm_cmpunord_ps(at, at)) & 3) != 0) return true;
    const __m128i square = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(at, _mm_setzero_ps()), lastSquare));
    const int across = _mm_cvtsi128_si32(square);
    const int row = _mm_cvtsi128_si32(_mm_shuffle_epi32(square, 1));
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(vertex.light.data())), zero);
    // Each channel's byte of the light or the dark, whichever is more; the alpha's, which `roughly` takes no light to,
    // stays below white.
    const __m128i strongest = _mm_unpacklo_epi16(_mm_max_epi16(bytes, _mm_srli_si128(bytes, 8)), zero);
    const __m128 coverage =
        _mm_cvtepi32_ps(_mm_shuffle_epi32(_mm_unpacklo_epi16(bytes, zero), _MM_SHUFFLE(3, 3, 3, 3)));
    const DrawList::Four sums =
        _mm_cvtepi32_ps(strongest) * kByteSteps + roughly[row * kSquares.x + across] * DrawList::Four(coverage);
    if (_mm_movemask_ps(_mm_cmpgt_ps(sums, kNearWhite)) == 0) return false;
#else
    const Vec2 at = (vertex.position - low) * perUnit;
    if (!(at.x == at.x && at.y == at.y)) return true;
    const auto squareOf = [](float place, int squares) {
      return static_cast<int>(std::min(std::max(0.0f, place), squares - 0.5f));
    };
    const int row = squareOf(at.y, kSquares.y);
    const int across = squareOf(at.x, kSquares.x);
#endif
#ifdef __SSE2__
    // The floats hold the whole numbers exactly.
    const DrawList::Four& rough = roughly[row * kSquares.x + across];
    const std::array<std::uint32_t, 3> most{static_cast<std::uint32_t>(rough[0]), static_cast<std::uint32_t>(rough[1]),
                                            static_cast<std::uint32_t>(rough[2])};
#else
    const std::array<std::uint32_t, 3>& most = squares[row][across];
#endif
    const std::uint32_t covers = vertex.light[3];
    const auto passes = [&](std::size_t channel) {
      return std::max(vertex.light[channel], vertex.dark[channel]) * std::uint32_t{65280} + most[channel] * covers >
             kWhite;
    };
    return passes(0) || passes(1) || passes(2);
  }

 private:
  /// A share of light as a whole number of 256ths of a byte, rounded up and a step more, at most 2^20.
  static std::uint32_t Steps(float share) {
    return static_cast<std::uint32_t>(std::min(std::max(0.0f, share * 255 * 256), kMostSteps)) + 2;
  }
  static constexpr float kMostSteps = 1 << 20;

  static constexpr glm::ivec2 kSquares{16, 28};
  /// The blocks of squares, one by one and up to three by three, whose brightest a shape's look takes; past them, it
  /// takes the brightest anywhere.
  static constexpr int kMostBlock = 3;
  /// 255.5 less a 64th, in 65,280ths of a byte.
  static constexpr std::uint32_t kWhite = 16678020;
  static constexpr std::size_t kMostRows = 64;
  /// How far the sums in floats may lie below those in whole numbers: a byte's part is exact, and the light's, below
  /// 2^28 where it is known, and their sum each stray by at most 16.
  static constexpr float kRoughness = 128;
  Vec2 low{};
  Vec2 perUnit{};
#ifdef __SSE2__
  /// The same, and the middle of the last square of each axis, as the machine reads them: each twice, for the low and
  /// high sides of a shape at once.
  __m128 lowPlace = _mm_setzero_ps();
  __m128 placePerUnit = _mm_setzero_ps();
  __m128 lastSquare = _mm_setr_ps(kSquares.x - 0.5f, kSquares.y - 0.5f, kSquares.x - 0.5f, kSquares.y - 0.5f);
  /// A byte in 65,280ths, and where the sums in floats come near white.
  static constexpr DrawList::Four kByteSteps{65280, 65280, 65280, 65280};
  static constexpr DrawList::Four kNearWhite{kWhite - kRoughness, kWhite - kRoughness, kWhite - kRoughness,
                                             kWhite - kRoughness};
  /// Whether a place's square is a number wherever the place is.
  bool isBounded = false;
  __m128 brightestAnywhere = _mm_setzero_ps();
#endif
  /// Both are filled before they are read.
#ifndef __SSE2__
  std::array<std::array<std::array<std::uint32_t, 3>, kSquares.x>, kSquares.y> squares;
#endif
  /// The same, as floats, row after row, with none for the alpha; then the brightest over each block of squares by
  /// its lowest, the blocks of each size after those of the size before.
  std::array<DrawList::Four, kSquares.x * kSquares.y * kMostBlock> roughly;
};

}  // namespace

void DrawList::Brighten(const Shade& light) {
  // A batch that light would take past white keeps its colours at half from now on. Most corners are far enough
  // below white that even the brightest of the light near them would not take them past it, which needs no look-up.
  const auto isPastWhite = [](const Vertex& vertex, const std::array<float, 3>& tint) {
    const float covers = vertex.light[3] / 255.0f;
    for (std::size_t channel = 0; channel < tint.size(); ++channel) {
      if (std::max(vertex.light[channel], vertex.dark[channel]) + tint[channel] * 255 * covers > 255.5f) return true;
    }
    return false;
  };
  const Brightest brightest(light, view);
  ShadeWalk walk(light);
  const auto isTakenPastWhite = [&](const Shape& shape) {
    const std::span<const Vertex> corners = CornersOf(shape);
    if (brightest.TakesNonePastWhite(corners)) return false;
    return std::ranges::any_of(corners, [&](const Vertex& vertex) {
      if (!brightest.MayTakePastWhite(vertex)) return false;
      walk.Seek(vertex.position);
      const Color colour = walk.At(vertex.position);
      return isPastWhite(vertex, {colour.r, colour.g, colour.b});
    });
  };
  for (std::size_t index = 0; index < batchCount; ++index) {
    if (batches[index].bright || std::ranges::none_of(shapes[index], isTakenPastWhite)) continue;
    batches[index].bright = true;
    joined.known = false;
    // Shapes whose corners follow one another, as most of a batch's do, are halved as one run.
    const std::vector<Shape>& halved = shapes[index];
    for (auto shape = halved.begin(); shape != halved.end();) {
      const std::uint32_t first = shape->first;
      std::uint32_t end = first + shape->corners;
      for (++shape; shape != halved.end() && shape->first == end; ++shape) end += shape->corners;
      HalveAll(std::span(vertices).subspan(first, end - first));
    }
  }
}

}  // namespace pyre
