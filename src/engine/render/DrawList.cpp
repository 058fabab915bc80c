#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/render/PageCopies.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pyre {
namespace {

/// To save a call, up to this share of the view may be drawn with a dearer material than it needs: one that blends,
/// recolours, or reads a texture for plain colour.
constexpr float kSpareShare = 0.1f;

/// How far a colour or alpha may stray from a veil's where a shape is left uncut across its lines: a step of a byte.
constexpr float kUnseenStray = 1 / 255.0f;

/// The cells that finding where folded light took colours past white cuts the view in, along each axis at least.
constexpr int kWhitenedCells = 16;

/// The places that a settling keeps, as bits of their number.
constexpr int kKnownPlaceBits = 14;

/// A byte from a value from 0 to 255, rounded half up.
std::uint8_t Rounded(float value) { return static_cast<std::uint8_t>(std::min(value, 255.0f) + 0.5f); }

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// The material that draws what both need, if one call can.
std::optional<DrawList::Material> Serving(const DrawList::Material& a, const DrawList::Material& b) {
  const bool plainJoinsB = a.texture == DrawList::kPlainTexture && b.showsPlain;
  // Colours kept at half do not mix with others, nor caps with what blends.
  if (a.bright != b.bright || a.caps != b.caps) return std::nullopt;
  if (a.texture != b.texture && !plainJoinsB && !(b.texture == DrawList::kPlainTexture && a.showsPlain)) {
    return std::nullopt;
  }
  const DrawList::Material& textured = plainJoinsB ? b : a;
  return DrawList::Material{
      textured.texture, textured.showsPlain, a.blends || b.blends, a.recolours || b.recolours, a.bright, a.caps};
}

/// Compared as two words, not byte by byte.
bool HasSameColours(const DrawList::Vertex& one, const DrawList::Vertex& other) {
  return std::bit_cast<std::uint32_t>(one.light) == std::bit_cast<std::uint32_t>(other.light) &&
         std::bit_cast<std::uint32_t>(one.dark) == std::bit_cast<std::uint32_t>(other.dark);
}

bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kRoundingError = 1e-3f;
  return outer.Contains(inner.min + kRoundingError) && outer.Contains(inner.max - kRoundingError);
}

using drawList::HasSameBits;
using drawList::IsSame;
using drawList::WriteQuad;

}  // namespace

void IndexList::Grow(std::size_t added) {
  room.resize(std::max(2 * room.size(), count + added));
  roomSize = room.size();
}

// Out of the way of the shapes, which seldom find the room full.
[[gnu::noinline]] void DrawList::GrowVertices() {
  vertices.resize(std::max(vertexCount, 2 * vertices.size()));
  vertexRoom = vertices.size();
}

void DrawList::Clear() {
  keeping = nullptr;
  vertexCount = 0;
  batchCount = 0;
  joined.known = false;
  hidesBackground = false;
  unseenPages.clear();
  ForgetVertices();
}

void DrawList::ForgetVertices() {
  surveyed = 0;
  anyGrey = false;
  anyAddedLight = false;
  cutCorners = 0;
  veilCount = 0;
  settledVeils = 0;
  whitened.clear();
  whitenedLines.clear();
  whitenedLight.clear();
}

void DrawList::StartKeeping(Kept& kept) {
  kept.shapes.clear();
  kept.vertices.clear();
  keeping = &kept;
  keptFrom = vertexCount;
  keepsAll = true;
}

bool DrawList::StopKeeping() {
  Kept& kept = *std::exchange(keeping, nullptr);
  std::size_t corners = 0;
  for (const Kept::Shape& shape : kept.shapes) corners += shape.corners;
  if (!keepsAll || vertexCount - keptFrom != corners) {
    kept.shapes.clear();
    return false;
  }
  const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(keptFrom);
  kept.vertices.assign(first, first + static_cast<std::ptrdiff_t>(corners));
  return true;
}

void DrawList::AddKept(const Kept& kept) {
  // The shapes are added again under the view that they were kept under, whose scale for the grid their cells keep.
  ScaleOfView();
  const Vertex* vertex = kept.vertices.data();
  for (const Kept::Shape& shape : kept.shapes) {
    if (keeping) [[unlikely]]
      keeping->shapes.push_back(shape);
    if (!shape.material.blends) Hide(shape.shown);
    const CellSpan span{shape.lowRow, shape.highRow, shape.columns};
    const std::span<Vertex> corners = AddShown(shape.material, shape.adds, shape.clip, span, shape.area, shape.corners);
    std::copy_n(vertex, corners.size(), corners.begin());
    vertex += corners.size();
  }
}

void DrawList::Cover(const Rect& shown) {
  if (!Holds(shown, view)) return;
  for (const Batch& batch : Batches()) NoteUnseen(batch.texture);
  Hide(shown);
}

void DrawList::Hide(const Rect& shown) {
  if (!Holds(shown, view)) return;
  keepsAll = false;
  vertexCount = 0;
  batchCount = 0;
  joined.known = false;
  hidesBackground = true;
  ForgetVertices();
}

void DrawList::NoteUnseen(int texture) {
  if (texture >= 0 && std::ranges::count(unseenPages, texture) == 0) unseenPages.push_back(texture);
}

namespace {

/// A shade's grid, walked from cell to cell. The colour changes linearly within a cell, and stays as at the last
/// line beyond it. The corners that follow one another mostly lie in the same cell, so finding the cell of each
/// seldom takes a search.
class ShadeWalk {
 public:
  explicit ShadeWalk(const DrawList::Shade& shade)
      : colours(shade.colours.data()), across(shade.xs.size()), column(shade.xs), row(shade.ys) {
    Load();
  }

  /// Goes to the cell around a place.
  [[gnu::always_inline]] void Seek(Vec2 inside) {
    if (column.Seek(inside.x) | row.Seek(inside.y)) Load();
  }

  /// The colour at a place in the cell.
  Color At(Vec2 point) const {
    const DrawList::Four colour = FourAt(point);
    return {colour[0], colour[1], colour[2], colour[3]};
  }

  /// The same, as four channels.
  DrawList::Four FourAt(Vec2 point) const {
    const float across = column.ShareOf(point.x);
    const float up = row.ShareOf(point.y);
    const auto& [lowLeft, lowRight, highLeft, highRight] = corners;
    const DrawList::Four low = lowLeft + (lowRight - lowLeft) * across;
    return low + (highLeft + (highRight - highLeft) * across - low) * up;
  }

 private:
  /// The cell of one axis: the lines on either side, and where it begins and ends.
  struct Axis {
    explicit Axis(std::span<const float> lines) : lines(lines) {}

    /// Says whether it moved.
    [[gnu::always_inline]] bool Seek(float at) {
      if (at >= from && at <= to) return false;
      if (lines.size() < 2 || at <= lines.front()) {
        Enter(0, 0, -kFar, lines.front());
      } else if (at >= lines.back()) {
        Enter(lines.size() - 1, lines.size() - 1, lines.back(), kFar);
      } else if (low != high && at >= to && at < lines[high + 1]) {
        // Into the next cell, as a search would find it: most places that leave a cell lie in one beside it.
        Enter(high, high + 1, to, lines[high + 1]);
      } else if (low != high && at < from && at >= lines[low - 1]) {
        Enter(low - 1, low, lines[low - 1], from);
      } else {
        const auto high = static_cast<std::size_t>(std::ranges::upper_bound(lines, at) - lines.begin());
        Enter(high - 1, high, lines[high - 1], lines[high]);
      }
      return true;
    }

    /// How far a place lies from the first line to the second.
    float ShareOf(float at) const { return Clamp01((at - from) * perUnit); }

    void Enter(std::size_t lowLine, std::size_t highLine, float start, float end) {
      low = lowLine;
      high = highLine;
      from = start;
      to = end;
      perUnit = low == high ? 0 : 1 / (end - start);
    }

    static constexpr float kFar = std::numeric_limits<float>::max();
    std::span<const float> lines;
    std::size_t low = 0;
    std::size_t high = 0;
    /// Empty until the first seek, but for a single line, whose cell is everywhere.
    float from = lines.size() < 2 ? -kFar : kFar;
    float to = lines.size() < 2 ? kFar : -kFar;
    float perUnit = 0;
  };

  void Load() {
    const auto four = [](const Color& colour) { return DrawList::Four{colour.r, colour.g, colour.b, colour.a}; };
    const Color* const low = colours + row.low * across;
    const Color* const high = colours + row.high * across;
    corners = {four(low[column.low]), four(low[column.high]), four(high[column.low]), four(high[column.high])};
  }

  /// The shade's colours, a row of `across` after another.
  const Color* colours;
  std::size_t across;
  Axis column;
  Axis row;
  /// Low left, low right, high left, high right.
  std::array<DrawList::Four, 4> corners;
};

}  // namespace

/// A shade's colour at the corners that one frame's veils lie over. Most veils of a frame are even, or fade along one
/// axis between two lines (a ramp), which take no walk over a grid and come out as the walk would give them.
class ShadeReader {
 public:
  using Four = DrawList::Four;

  explicit ShadeReader(const DrawList::Shade& shade) : dims(shade.adds ? Four{} : Four{1, 1, 1, 0}) {
    const std::vector<Color>& colours = shade.colours;
    if (std::ranges::all_of(colours, [&](const Color& colour) { return colour == colours.front(); })) {
      kind = Kind::Even;
      low = FourOf(colours.front());
    } else if (shade.xs.size() == 1 && shade.ys.size() == 2) {
      kind = Kind::Ramp;
      SetRamp(1, shade.ys, colours[0], colours[1]);
    } else if (shade.xs.size() == 2 && shade.ys.size() == 1) {
      kind = Kind::Ramp;
      SetRamp(0, shade.xs, colours[0], colours[1]);
    } else {
      walk.emplace(shade);
    }
  }

  /// 1 in the first three channels for a shade that dims what it keeps of a colour by its alpha, 0 for light that
  /// adds; 0 in the last, which keeps all.
  Four dims;

  /// What the colour changes with: 0, nothing; 1, height alone; 2, both axes.
  int Axes() const {
    if (kind == Kind::Even) return 0;
    return kind == Kind::Ramp && axis == 1 ? 1 : 2;
  }

  /// Grids first, as most places that a fold works out lie under one, and then ramps: the even veils of a run are
  /// mostly worked out before.
  [[gnu::always_inline]] Four At(Vec2 point) {
    if (kind == Kind::Grid) {
      walk->Seek(point);
      return walk->FourAt(point);
    }
    if (kind == Kind::Ramp) {
      const float at = point[axis];
      if (at <= from) return low;
      if (at >= to) return high;
      // Past the first line, so only a share past the second, which rounding may make, is cut.
      return low + (high - low) * std::min((at - from) * perUnit, 1.0f);
    }
    return low;
  }

 private:
  enum class Kind { Grid, Ramp, Even };

  static Four FourOf(const Color& colour) { return Four{colour.r, colour.g, colour.b, colour.a}; }

  void SetRamp(int along, std::span<const float> lines, const Color& first, const Color& second) {
    axis = along;
    from = lines[0];
    to = lines[1];
    perUnit = 1 / (to - from);
    low = FourOf(first);
    high = FourOf(second);
  }

  Kind kind = Kind::Grid;
  int axis = 0;
  float from = 0;
  float to = 0;
  float perUnit = 0;
  Four low{};
  Four high{};
  std::optional<ShadeWalk> walk;
};

Color DrawList::Shade::At(Vec2 point) const {
  ShadeWalk walk(*this);
  walk.Seek(point);
  return walk.At(point);
}

class DrawList::Settling {
 public:
  explicit Settling(const DrawList& list) : list(list), unsettled(list.veilCount - list.settledVeils) {
    for (std::size_t veil = 0; veil < unsettled; ++veil) {
      readers[veil].emplace(list.veils[veil]);
    }
    for (std::size_t veil = unsettled; veil-- > 0;) {
      axesFrom[veil] = std::max(readers[veil]->Axes(), veil + 1 < unsettled ? axesFrom[veil + 1] : 0);
    }
    // The even veils from each on, up to the first that is not, do the same everywhere.
    for (std::size_t first = unsettled; first-- > 0;) {
      const bool isEven = readers[first]->Axes() == 0;
      unevenFrom[first] = isEven ? (first + 1 < unsettled ? unevenFrom[first + 1] : unsettled) : first;
    }
    for (std::size_t first = 0; first < unsettled; ++first) {
      for (std::size_t veil = first; veil < unevenFrom[first]; ++veil) Fold(evenFrom[first], veil, {});
      evenFrom[first] = WorkedOut(evenFrom[first]);
    }
    evenTail = unsettled;
    while (evenTail > 0 && readers[evenTail - 1]->Axes() == 0) {
      --evenTail;
      evenColour[evenTail] = readers[evenTail]->At({});
      evenKept[evenTail] = Kept(evenColour[evenTail], evenTail);
    }
    if (list.knownPlaces.empty()) list.knownPlaces.resize(std::size_t{1} << kKnownPlaceBits);
    settlingTag = TagOf(list, unsettled);
  }

  /// Seen through a veil, a colour c becomes c (1 - a) + veil; so does what each shape adds to what lies under it,
  /// for the share that it covers. Light that adds is added so to each shape too. Both change linearly between the
  /// lines of the grid, as the colours between a shape's corners do, so they may be worked out at the corners. Through
  /// several veils, c becomes c k + t: k, what they keep of it, and t, what they add, both taken through them in turn.
  /// A batch whose colours are kept at half takes half the tint for the share that a corner covers.
  template <bool kIsBright>
  void SettleBatch(std::size_t index) {
    // What the loops read is held here, as writing a corner might, for all the compiler knows, change the list.
    constexpr bool isBright = kIsBright;
    const std::uint32_t settled = list.settledVeils;
    Vertex* const vertices = list.vertices.data();
    KnownPlace* const places = list.knownPlaces.data();
    // Colours are kept as words, both of a corner's in one. Under even veils, most corners follow one of the same
    // colours; under others, most share their place with a corner of a shape beside them or of another part of a
    // cut shape, in the same colours.
    std::size_t lastFirst = unsettled;
    std::uint64_t lastBefore = 0;
    std::uint64_t lastAfter = 0;
    const std::vector<Shape>& shapes = list.shapes[index];
    const Shape* shape = shapes.data();
    const Shape* const end = shape + shapes.size();
    while (shape != end) {
      // The first of the unsettled veils that lies over the shape. A batch draws its shapes in the order that they
      // came, so those under none of them end it.
      const std::uint32_t over = std::max(shape->veiled, settled);
      const std::size_t first = over - settled;
      if (first >= unsettled) break;
      // The shapes after it under the same veils whose corners follow its own, as the parts that cutting makes do,
      // are settled with it as one run of corners.
      Vertex* const from = vertices + shape->first;
      std::uint32_t next = shape->first + shape->corners;
      // Under the first unsettled veil lie the shapes that came before any of them; under a later one, those that came
      // right before it.
      if (first == 0) {
        for (++shape; shape != end && shape->first == next && shape->veiled <= settled; ++shape) next += shape->corners;
      } else {
        for (++shape; shape != end && shape->first == next && shape->veiled == over; ++shape) next += shape->corners;
      }
      Vertex* const to = vertices + next;
      if (axesFrom[first] == 0) {
        const Through& through = evenFrom[first];
        for (Vertex* vertex = from; vertex != to; ++vertex) {
          const std::uint64_t before = ColoursWord(*vertex);
          if (first == lastFirst && before == lastBefore) {
            SetColours(*vertex, lastAfter);
            continue;
          }
          lastFirst = first;
          lastBefore = before;
          lastAfter = SeeThrough<isBright>(before, through);
          SetColours(*vertex, lastAfter);
        }
        continue;
      }
      const std::uint64_t key = first | std::uint64_t{isBright} << 8;
      const std::uint64_t tag = key | settlingTag;
      const std::uint64_t keyBits = key * 0xC2B2AE3D27D4EB4Full;
      const auto settle = [&](auto placeOf) {
        for (Vertex* vertex = from; vertex != to; ++vertex) {
          const std::uint64_t where = placeOf(*vertex);
          KnownPlace& known = places[((where ^ keyBits) * spread) >> (64 - kKnownPlaceBits)];
          const std::uint64_t before = ColoursWord(*vertex);
          if (known.place == where && known.tag == tag) [[likely]] {
            // Most corners at a known place are in its colours too, as they are parts of one shape.
            if (known.before != before) [[unlikely]] {
              known.before = before;
              known.after = SeeThrough<isBright>(before, known.through);
            }
          } else {
            const auto place = std::bit_cast<std::array<float, 2>>(where);
            known.place = where;
            known.tag = tag;
            known.through = Work(first, {place[0], place[1]});
            known.before = before;
            known.after = SeeThrough<isBright>(before, known.through);
          }
          SetColours(*vertex, known.after);
        }
      };
      // A shade that changes with height alone is the same all along a row, as at its start.
      if (axesFrom[first] == 1) {
        settle([](const Vertex& vertex) { return PlaceWord(vertex) & 0xFFFFFFFF00000000ull; });
      } else {
        settle([](const Vertex& vertex) { return PlaceWord(vertex); });
      }
    }
  }

 private:
  /// Bit for bit, as the same bits make the same work at every place.
  static bool IsSame(const Shade& one, const Shade& other) {
    const auto same = [](const auto& these, const auto& those) {
      return these.size() == those.size() &&
             std::memcmp(these.data(), those.data(), these.size() * sizeof(these[0])) == 0;
    };
    return one.adds == other.adds && same(one.xs, other.xs) && same(one.ys, other.ys) &&
           same(one.colours, other.colours);
  }

  /// The mark of the places found under the veils not yet settled: that of a settling of the same veils not long
  /// ago, whose places still hold, or a new one, in place of the oldest kept.
  static std::uint64_t TagOf(const DrawList& list, std::size_t unsettled) {
    for (const KnownVeils& known : list.knownVeils) {
      if (known.count != unsettled) continue;
      bool isSame = true;
      for (std::size_t veil = 0; veil < unsettled && isSame; ++veil) {
        isSame = IsSame(known.veils[veil], list.veils[veil]);
      }
      if (isSame) return known.tag;
    }
    KnownVeils& oldest = list.knownVeils[list.settlings % list.knownVeils.size()];
    oldest.count = static_cast<std::uint32_t>(unsettled);
    std::copy_n(list.veils.begin(), unsettled, oldest.veils.begin());
    oldest.tag = std::uint64_t{++list.settlings} << 32;
    return oldest.tag;
  }

  /// Both colours of a corner, as one word from the first byte of its light, seen through veils that keep some of them
  /// and add their tint for the share that the corner covers. Its alpha and greyness stay.
  template <bool kIsBright>
  std::uint64_t SeeThrough(std::uint64_t colours, const Through& through) const {
#ifdef __SSE2__
    // Both colours at once, each byte widened to a channel, and back as `Rounded` makes each: the lesser of it and
    // 255, then half up. Alpha and greyness come back as they were, kept whole and tinted by nothing.
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&colours)), zero);
    const Four light = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
    const Four dark = _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero));
    // The share that the corner covers, its light's alpha, in every channel.
    const Four covers{light[3], light[3], light[3], light[3]};
    const Four added = through.tint * (kIsBright ? covers * half : covers);
    const auto seen = [&](Four channels) {
      const Four channel = channels * through.keep + added;
      return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(channel, most), half));
    };
    const __m128i both = _mm_packs_epi32(seen(light), seen(dark));
    std::uint64_t result = 0;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&result), _mm_packus_epi16(both, both));
    return result;
#else
    // Alpha and greyness, the last byte of each colour, stay as they are.
    constexpr std::uint64_t kKept = 0xFF000000FF000000ull;
    const float covers = static_cast<float>((colours >> 24) & 0xFF);
    const Four added = through.tint * (kIsBright ? covers * 0.5f : covers);
    auto bytes = std::bit_cast<std::array<std::uint8_t, 8>>(colours);
    for (const std::size_t first : {0, 4}) {
      for (std::size_t channel = 0; channel < 3; ++channel) {
        bytes[first + channel] = Rounded(bytes[first + channel] * through.keep[channel] + added[channel]);
      }
    }
    return (std::bit_cast<std::uint64_t>(bytes) & ~kKept) | (colours & kKept);
#endif
  }

  /// Both coordinates of a corner's place in a word.
  static std::uint64_t PlaceWord(const Vertex& vertex) {
    return std::bit_cast<std::uint64_t>(std::array{vertex.position.x, vertex.position.y});
  }
  /// Both colours of a corner in a word, the light's first byte lowest, read and written at once where they lie so.
  static constexpr bool kColoursLieAsWord = std::endian::native == std::endian::little &&
                                            offsetof(Vertex, dark) == offsetof(Vertex, light) + sizeof(Vertex::light);
  static std::uint64_t ColoursWord(const Vertex& vertex) {
    if constexpr (kColoursLieAsWord) {
      std::uint64_t colours = 0;
      std::memcpy(&colours, vertex.light.data(), sizeof colours);
      return colours;
    }
    return std::bit_cast<std::uint32_t>(vertex.light) | std::uint64_t{std::bit_cast<std::uint32_t>(vertex.dark)} << 32;
  }
  static void SetColours(Vertex& vertex, std::uint64_t colours) {
    if constexpr (kColoursLieAsWord) {
      std::memcpy(vertex.light.data(), &colours, sizeof colours);
      return;
    }
    vertex.light = std::bit_cast<std::array<std::uint8_t, 4>>(static_cast<std::uint32_t>(colours));
    vertex.dark = std::bit_cast<std::array<std::uint8_t, 4>>(static_cast<std::uint32_t>(colours >> 32));
  }

  /// The even veils at the head are worked out once for all places, just as they would be at each, and those after
  /// the last that is not keep what they keep of a colour from the start.
  [[gnu::always_inline]] Through Work(std::size_t first, Vec2 place) {
    Through through = evenFrom[first];
    for (std::size_t veil = unevenFrom[first]; veil < evenTail; ++veil) Fold(through, veil, place);
    for (std::size_t veil = evenTail; veil < unsettled; ++veil) {
      through.keep *= evenKept[veil];
      through.tint = through.tint * evenKept[veil] + evenColour[veil];
    }
    return WorkedOut(through);
  }

  /// The last channel keeps all of a colour through each veil, as 1 less its alpha times nothing.
  Four Kept(Four colour, std::size_t veil) const {
    return one - Four{colour[3], colour[3], colour[3], colour[3]} * readers[veil]->dims;
  }
  [[gnu::always_inline]] void Fold(Through& through, std::size_t veil, Vec2 place) {
    const Four colour = readers[veil]->At(place);
    const Four kept = Kept(colour, veil);
    through.keep *= kept;
    through.tint = through.tint * kept + colour;
  }

  /// Tints nothing in the last channel.
  static Through WorkedOut(Through through) {
    using Mask = std::int32_t __attribute__((vector_size(16)));
    through.tint = std::bit_cast<Four>(std::bit_cast<Mask>(through.tint) & Mask{-1, -1, -1, 0});
    return through;
  }

  const DrawList& list;
  std::size_t unsettled;
  /// What marks the places found under these veils, above the first veil.
  std::uint64_t settlingTag = 0;
  std::array<std::optional<ShadeReader>, kMostUnsettledVeils> readers;
  /// What the veils from each on change with, which tells when a corner's place comes out as the one before it.
  std::array<int, kMostUnsettledVeils> axesFrom{};
  /// The first veil from each on that is not even, and what the even ones before it do.
  std::array<std::size_t, kMostUnsettledVeils> unevenFrom{};
  std::array<Through, kMostUnsettledVeils> evenFrom;
  /// The even veils after the last that is not, from `evenTail` on: their colour and what they keep of one.
  std::size_t evenTail = 0;
  std::array<Four, kMostUnsettledVeils> evenColour{};
  std::array<Four, kMostUnsettledVeils> evenKept{};
  /// Read where they are used, rather than made there each time.
  const Four one = {1, 1, 1, 1};
  const Four half = {0.5f, 0.5f, 0.5f, 0.5f};
  const Four most = {255, 255, 255, 255};
  /// What spreads places over the table of those known, read where it multiplies.
  const std::uint64_t spread = 0x9E3779B97F4A7C15ull;
};

void DrawList::Settle() const {
  if (settledVeils == veilCount) return;
  Settling settling(*this);
  for (std::size_t index = 0; index < batchCount; ++index) {
    if (batches[index].bright) {
      settling.SettleBatch<true>(index);
    } else {
      settling.SettleBatch<false>(index);
    }
  }
  settledVeils = veilCount;
}

void DrawList::Survey() {
  const std::span<const Vertex> fresh = std::span(vertices).subspan(surveyed, vertexCount - surveyed);
  surveyed = vertexCount;
  // Once both are found, nothing more can be.
  if (anyGrey && anyAddedLight) return;
  bool grey = anyGrey;
  bool light = anyAddedLight;
  std::size_t index = 0;
#ifdef __SSE2__
  // The colours of two vertices at once: a grey one has a greyness, and light no alpha but some colour.
  static_assert(offsetof(Vertex, dark) == offsetof(Vertex, light) + 4);
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphas = _mm_setr_epi32(static_cast<int>(0xFF000000), 0, static_cast<int>(0xFF000000), 0);
  __m128i greys = zero;
  __m128i lights = zero;
  for (; index + 2 <= fresh.size(); index += 2) {
    const auto* const first = reinterpret_cast<const double*>(fresh[index].light.data());
    const auto* const second = reinterpret_cast<const double*>(fresh[index + 1].light.data());
    const __m128i both = _mm_castpd_si128(_mm_loadh_pd(_mm_load_sd(first), second));
    greys = _mm_or_si128(greys, both);
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(both, alphas), zero);
    lights = _mm_or_si128(lights, _mm_andnot_si128(_mm_cmpeq_epi32(both, zero), clear));
  }
  // The greyness is the last byte of each, and only the first word of each is its light.
  grey |= (_mm_movemask_epi8(_mm_cmpeq_epi8(greys, zero)) & 0x8080) != 0x8080;
  light |= (_mm_movemask_ps(_mm_castsi128_ps(lights)) & 0b0101) != 0;
#endif
  for (const Vertex& vertex : fresh.subspan(index)) {
    grey |= vertex.dark[3] != 0;
    light |= IsLight(vertex);
  }
  anyGrey = grey;
  anyAddedLight = light;
}

std::optional<Rect> DrawList::Veil(const Shade& veil, const Rect& clip, const Rect& bounds) {
  const auto isGlyph = [](const Batch& batch) { return batch.texture == kGlyphTexture; };
  Survey();
  if (!hidesBackground || !Holds(bounds.Intersection(clip), view) || std::ranges::any_of(Batches(), isGlyph) ||
      anyGrey) {
    return std::nullopt;
  }
  Rect unfolded{};
  if (anyAddedLight) {
    const std::optional<Rect> uncapped = veil.adds ? std::optional(LightUnderSeeThrough()) : UncappedLight();
    if (!uncapped) return std::nullopt;
    unfolded = *uncapped;
  }
  const bool isWhole = unfolded.Size().x <= 0;
  if (!isWhole) ClearInside(veil, unfolded, cleared);
  const Shade& folded = isWhole ? veil : cleared;
  // Colours that folded light took past white are first capped at white, which the veil then dims with the rest.
  // Where the veil is left to be drawn round light too, that may cost more than drawing it over all.
  if (!folded.adds && !whitened.empty()) {
    const float capped = FindWhitened();
    if (!isWhole && capped + AreaOf(unfolded) >= AreaOf(view)) return std::nullopt;
    CapWhitened();
  }
  if (!CutAlong(folded)) return std::nullopt;
  // Whether light takes a colour past white hangs on the colours as the veils before it left them.
  if (folded.adds) {
    Settle();
    Brighten(folded);
    const auto isBright = [](const Batch& batch) { return batch.bright; };
    if (std::ranges::any_of(Batches(), isBright)) NoteWhitened(folded);
  }
  if (veilCount - settledVeils == kMostUnsettledVeils) Settle();
  veils[veilCount - settledVeils] = folded;
  ++veilCount;
  const auto tints = [](const Color& colour) { return colour.r + colour.g + colour.b > 0; };
  if (std::ranges::any_of(folded.colours, tints)) {
    for (std::size_t index = 0; index < batchCount; ++index) batches[index].recolours = true;
  }
  if (anyAddedLight && !folded.adds) CapLight(folded);
  return unfolded;
}

void DrawList::ClearInside(const Shade& veil, const Rect& unfolded, Shade& cleared) const {
  // The rectangle lies on the edges of pixels, whose middles lie half a pixel within them: the veil changes to clear
  // between its edge and a quarter of a pixel within, where it shows nowhere.
  const float within = 0.25f / pixelsPerUnit;
  const auto addLines = [&](const std::vector<float>& own, float low, float high, std::vector<float>& lines) {
    lines.assign(own.begin(), own.end());
    lines.insert(lines.end(), {low, low + within, high - within, high});
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  };
  addLines(veil.xs, unfolded.min.x, unfolded.max.x, cleared.xs);
  addLines(veil.ys, unfolded.min.y, unfolded.max.y, cleared.ys);
  cleared.adds = veil.adds;
  cleared.colours.clear();
  const Rect clear{unfolded.min + within, unfolded.max - within};
  ShadeWalk walk(veil);
  for (const float y : cleared.ys) {
    for (const float x : cleared.xs) {
      if (clear.Contains({x, y})) {
        cleared.colours.push_back({0, 0, 0, 0});
        continue;
      }
      walk.Seek({x, y});
      cleared.colours.push_back(walk.At({x, y}));
    }
  }
}

std::optional<std::size_t> DrawList::LastLitBatch() {
  for (std::size_t index = batchCount; index-- > 0;) {
    if (std::ranges::any_of(shapes[index], [&](const Shape& shape) { return AddsLight(shape); })) return index;
  }
  return std::nullopt;
}

Rect DrawList::BoundsOfShape(const Shape& shape) {
  const std::span<const Vertex> corners = CornersOf(shape);
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners.subspan(1)) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

std::optional<Rect> DrawList::UncappedLight() {
  // The cap lies right after the last batch that adds light, so it would also cap what was drawn over light before
  // then, which may be darker than the light it hides. Caps themselves only lower the colour, as does the veil.
  const std::optional<std::size_t> last = LastLitBatch();
  lit.Reset();
  litBounds.clear();
  std::optional<Rect> covered;
  for (std::size_t index = 0; last && index <= *last; ++index) {
    if (batches[index].caps) continue;
    for (const Shape& shape : shapes[index]) {
      const Rect bounds = BoundsOfShape(shape);
      const CellSpan span = SpanOf(bounds);
      if (AddsLight(shape)) {
        lit.Add(span, false);
        litBounds.push_back(bounds);
      } else if (lit.Nears(span) && lit.Overlaps(span, false)) {
        for (const Rect& light : litBounds) {
          if (light.Overlaps(bounds)) covered = covered ? covered->Union(light) : light;
        }
      }
    }
  }
  if (!covered) return Rect{};

  // Light that crosses its edges or lies just beyond them is left uncapped too, so that each light is capped whole or
  // not at all, and none of it where the veil changes to clear.
  const float pixel = 1 / pixelsPerUnit;
  for (bool grew = true; grew;) {
    grew = false;
    const Rect reach{covered->min - 2 * pixel, covered->max + 2 * pixel};
    for (const Rect& light : litBounds) {
      if (light.Overlaps(reach) && !(covered->Contains(light.min) && covered->Contains(light.max))) {
        covered = covered->Union(light);
        grew = true;
      }
    }
  }
  return OnPixelsAround(*covered);
}

std::optional<Rect> DrawList::OnPixelsAround(const Rect& covered) const {
  // At least a pixel beyond all of it, out to the edges of pixels.
  const float pixel = 1 / pixelsPerUnit;
  const auto below = [&](float place, float low) { return low + std::floor((place - pixel - low) / pixel) * pixel; };
  const auto above = [&](float place, float low) { return low + std::ceil((place + pixel - low) / pixel) * pixel; };
  const Rect unfolded = Rect{{below(covered.min.x, view.min.x), below(covered.min.y, view.min.y)},
                             {above(covered.max.x, view.min.x), above(covered.max.y, view.min.y)}}
                            .Intersection(view);
  if (unfolded.Size().x <= 0 || unfolded.Size().y <= 0) return Rect{};
  if (AreaOf(unfolded) > kMostUnfoldedShare * AreaOf(view)) return std::nullopt;
  return unfolded;
}

Rect DrawList::LightUnderSeeThrough() {
  // Drawn, light that a veil adds is added over all that lies under it at once, and the GPU fills the sum to white
  // once. Folded, each shape takes its share of it: where light that adds already lay under a see-through shape, the
  // colours there may reach white before that shape is drawn, and it then shows less of the veil's light than drawing
  // the veil would. There the veil is drawn, where a see-through shape lies over light that adds. Where only the
  // veil's light takes the colour under such a shape past white, it shows a little less of that light.
  lit.Reset();
  litBounds.clear();
  std::optional<Rect> covered;
  for (std::size_t index = 0; index < batchCount; ++index) {
    // Caps only lower colours, and what does not blend hides what lies under it.
    if (batches[index].caps) continue;
    const bool blends = batches[index].blends;
    for (const Shape& shape : shapes[index]) {
      const bool adds = AddsLight(shape);
      if (!adds && (!blends || litBounds.empty())) continue;
      const Rect bounds = BoundsOfShape(shape);
      const CellSpan span = SpanOf(bounds);
      if (adds) {
        lit.Add(span, false);
        litBounds.push_back(bounds);
      } else if (lit.Nears(span) && lit.Overlaps(span, false)) {
        for (const Rect& light : litBounds) {
          if (!light.Overlaps(bounds)) continue;
          const Rect both = light.Intersection(bounds);
          covered = covered ? covered->Union(both) : both;
        }
      }
    }
  }
  // Past half the view, drawing it would cost more fill than a frame at its busiest has, and it is folded over all.
  return covered ? OnPixelsAround(*covered).value_or(Rect{}) : Rect{};
}

void DrawList::CapLight(const Shade& veil) {
  // Light that adds may have filled a colour to white before the veil dims it, where dimming both first fills it
  // less: white through the veil is as bright as anything under it may get. Folded light is capped there, right after
  // the last batch that adds it, by the lesser of the two, which changes nothing else that lies under the cap.
  ShadeWalk walk(veil);
  const auto whiteAt = [&](Vec2 point) {
    walk.Seek(point);
    const Color colour = walk.At(point);
    const float keep = 255 * (1 - colour.a);
    return std::array{Rounded(keep + 255 * colour.r), Rounded(keep + 255 * colour.g), Rounded(keep + 255 * colour.b),
                      std::uint8_t{255}};
  };
  const auto isWhite = [](const std::array<std::uint8_t, 4>& colour) {
    return std::ranges::all_of(colour, [](std::uint8_t channel) { return channel == 255; });
  };

  capped.clear();
  std::optional<std::size_t> lastLit;
  Rect reach{view.max, view.min};
  for (std::size_t index = 0; index < batchCount; ++index) {
    for (const Shape& shape : shapes[index]) {
      if (!AddsLight(shape)) continue;
      // Where the veil does not dim, nothing needs a cap.
      if (std::ranges::all_of(CornersOf(shape),
                              [&](const Vertex& corner) { return isWhite(whiteAt(corner.position)); })) {
        continue;
      }
      capped.push_back(shape);
      lastLit = index;
      reach = {glm::min(reach.min, batches[index].clip.min), glm::max(reach.max, batches[index].clip.max)};
    }
  }
  if (!lastLit) return;

  const std::size_t at = *lastLit + 1;
  InsertBatch(at, {.texture = kPlainTexture, .caps = true}, reach);
  for (const Shape& light : capped) {
    const Shape cap{static_cast<std::uint32_t>(vertexCount), light.corners, veilCount};
    vertexCount += light.corners;
    if (vertexRoom < vertexCount) GrowVertices();
    Rect bounds{vertices[light.first].position, vertices[light.first].position};
    for (std::uint32_t corner = 0; corner < light.corners; ++corner) {
      const Vec2 point = vertices[light.first + corner].position;
      vertices[cap.first + corner] = {point, pageCopies::kWhiteCorner, whiteAt(point), {}};
      bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    Fan(at, cap);
    const Rect shown = bounds.Intersection(reach);
    batches[at].area += AreaOf(shown);
    footprints[at].Add(SpanOf(shown), false);
  }
}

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

DrawList::Batch& DrawList::InsertBatch(std::size_t at, const Material& material, const Rect& clip) {
  for (Whitened& light : whitened) light.over += light.over > at ? 1 : 0;
  if (batchCount == batches.size()) {
    batches.emplace_back();
    footprints.emplace_back();
    shapes.emplace_back();
  }
  joined.known = false;
  footprints[batchCount].Reset();
  Batch& batch = batches[batchCount];
  static_cast<Material&>(batch) = material;
  batch.clip = clip;
  batch.area = 0;
  batch.indices.clear();
  shapes[batchCount].clear();
  const auto place = [&](auto& list) {
    const auto begin = list.begin();
    std::rotate(begin + static_cast<std::ptrdiff_t>(at), begin + static_cast<std::ptrdiff_t>(batchCount),
                begin + static_cast<std::ptrdiff_t>(batchCount + 1));
  };
  place(batches);
  place(footprints);
  place(shapes);
  ++batchCount;
  return batches[at];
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

void DrawList::Footprint::Reset() {
  std::fill(rows.begin() + std::min(lowRow, highRow + 1), rows.begin() + highRow + 1, Row{});
  anyColumns = 0;
  lowRow = kRows;
  highRow = -1;
}

double DrawList::Overdraw() const {
  const auto area = [](const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); };
  double filled = 0;
  for (const Batch& batch : Batches()) {
    for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
      const auto corner = [&](std::size_t index) { return vertices[batch.indices[first + index]].position; };
      const Vec2 a = corner(0), b = corner(1), c = corner(2);
      const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      const float whole = std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
      if (whole > 0) filled += whole * area(bounds.Intersection(batch.clip)) / area(bounds);
    }
  }
  return filled / area(view);
}

// Out of the way of the shapes of a frame, which all find it done.
[[gnu::noinline]] void DrawList::ScaleView() const {
  ViewScale& scale = viewScale;
  scale.view = view;
  scale.low = {view.min.x, view.min.y, view.min.x, view.min.y};
  scale.spareArea = kSpareShare * AreaOf(view);
#ifdef __SSE2__
  const __m128 low = _mm_setr_ps(view.min.x, view.min.y, view.min.x, view.min.y);
  const __m128 high = _mm_setr_ps(view.max.x, view.max.y, view.max.x, view.max.y);
  _mm_store_ps(scale.cellsPerUnit.data(),
               _mm_div_ps(_mm_setr_ps(kColumns, kRows, kColumns, kRows), _mm_sub_ps(high, low)));
#else
  const float columnsPerUnit = kColumns / (view.max.x - view.min.x);
  const float rowsPerUnit = kRows / (view.max.y - view.min.y);
  scale.cellsPerUnit = {columnsPerUnit, rowsPerUnit, columnsPerUnit, rowsPerUnit};
#endif
}

// Out of the way of the short path above, which then goes into the call that adds a shape.
[[gnu::noinline]] std::size_t DrawList::SearchBatch(const Material& material, const Rect& clip, float area,
                                                    std::size_t latest) {
  const float spareArea = ScaleOfView().spareArea;
  const bool isSmall = area <= spareArea;
  const auto join = [&](std::size_t index) {
    // Colours kept at half are left to a search, as is a batch that a veil keeps so later.
    joined = {isSmall && !material.bright, material, clip, latest, index};
    return index;
  };
  for (std::size_t index = latest; index < batchCount; ++index) {
    Batch& batch = batches[index];
    if (!IsSame(batch.clip, clip)) continue;
    Material& shared = batch;
    const std::optional<Material> both = Serving(shared, material);
    if (!both || (!IsSame(*both, shared) && batch.area > spareArea) || (!IsSame(*both, material) && area > spareArea)) {
      continue;
    }
    shared = *both;
    batch.area += area;
    return join(index);
  }

  InsertBatch(batchCount, material, clip).area = area;
  return join(batchCount - 1);
}

}  // namespace pyre
