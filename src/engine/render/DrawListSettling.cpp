// Settling the veils folded into the colours: a shade read at the corners under it, what the veils make of a colour
// there, each corner worked out once, and what the vertices hold that a veil may not fold over.

#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>

#include "engine/render/DrawListShared.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pyre {
namespace {

/// The places that a settling keeps, as bits of their number.
constexpr int kKnownPlaceBits = 14;

using drawList::Rounded;
using drawList::ShadeWalk;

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

}  // namespace pyre
