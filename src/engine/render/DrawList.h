#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace pyre {

namespace pageCopies {
class Held;
}
class ShadeReader;

/// The corners of a batch's triangles, three to a triangle. Its room is kept when it is cleared, and a shape's are
/// written into it as one block, which is not cleared first.
class IndexList {
 public:
  using value_type = std::uint32_t;
  using const_iterator = const std::uint32_t*;
  using iterator = const_iterator;

  IndexList() = default;
  IndexList(const IndexList&) = default;
  IndexList& operator=(const IndexList&) = default;
  /// What it is moved from is left empty, with no room.
  IndexList(IndexList&& other) noexcept
      : room(std::move(other.room)), roomSize(std::exchange(other.roomSize, 0)), count(std::exchange(other.count, 0)) {}
  IndexList& operator=(IndexList&& other) noexcept {
    room = std::move(other.room);
    roomSize = std::exchange(other.roomSize, 0);
    count = std::exchange(other.count, 0);
    return *this;
  }

  const std::uint32_t* begin() const { return room.data(); }
  const std::uint32_t* end() const { return room.data() + count; }
  const std::uint32_t* data() const { return room.data(); }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  std::uint32_t operator[](std::size_t index) const { return room[index]; }
  std::uint32_t front() const { return room[0]; }
  void clear() { count = 0; }
  /// Keeps the first `kept`, as they are.
  void Truncate(std::size_t kept) { count = std::min(count, kept); }

  /// Room for `added` more after the last, to be written at once.
  std::uint32_t* Append(std::size_t added) {
    if (roomSize - count < added) [[unlikely]]
      Grow(added);
    std::uint32_t* first = room.data() + count;
    count += added;
    return first;
  }

  bool operator==(const IndexList& other) const { return std::ranges::equal(*this, other); }

 private:
  void Grow(std::size_t added);

  /// The numbers past `count` are left as they were, and never read.
  std::vector<std::uint32_t> room;
  std::size_t roomSize = 0;
  std::size_t count = 0;
};

/// A frame as triangles in few batches, ready for the GPU. Its memory is reused from frame to frame.
class DrawList {
 public:
  /// Textures that are not atlas pages.
  static constexpr int kPlainTexture = -1;
  static constexpr int kGlyphTexture = -2;
  /// Corners that cutting shapes for veils may add to a frame: about three times as many as a skill's veils cut over
  /// a busy battle. Past them, a veil costs less drawn than folded.
  static constexpr std::size_t kMostCutCorners = 24000;

  /// The four channels of a colour, worked out at once where the machine can, each just as it would be on its own.
  using Four = float __attribute__((vector_size(16)));

  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> light;  ///< Premultiplied; an alpha of 0 adds.
    std::array<std::uint8_t, 4> dark;   ///< The last byte is the greyness, or a glyph's edge.
  };

  /// What is needed to draw something. Each flag makes a pixel dearer, and does no harm to what has no need of it.
  struct Material {
    int texture = kPlainTexture;
    bool showsPlain = true;  ///< The texture is white at `pageCopies::kWhiteCorner`, so plain colour can share it.
    bool blends = true;      ///< What lies under it shows through.
    bool recolours = false;  ///< It has a dark tint or is grey.
    /// Its colours are kept at half their strength, so that light folded into them may take them past white.
    bool bright = false;
    /// It keeps the lesser of its colour and the one under it: the most that a folded veil lets light reach.
    bool caps = false;

    bool operator==(const Material&) const = default;
  };

  /// Triangles that one call draws.
  struct Batch : Material {
    Rect clip;
    float area = 0;
    IndexList indices;
  };

  void Clear();

  /// Adds a convex shape that covers `bounds` and returns its vertices, for the caller to fill in.
  /// One that does not blend must fill its bounds, and covers them.
  std::span<Vertex> AddShape(const Material& material, bool adds, const Rect& clip, const Rect& bounds,
                             std::size_t corners);

  /// Shapes as they were added, with their vertices, to be added again just so.
  struct Kept {
    /// With what its bounds come to under its clip and the view, which are the same whenever it is added again.
    struct Shape {
      Material material;
      bool adds;
      Rect clip;
      Rect shown;  ///< The part of its bounds within the clip.
      float area;  ///< Of that part.
      std::uint32_t corners;
      /// The cells of that part: its rows, from the first to the last, and its columns.
      std::int32_t lowRow;
      std::int32_t highRow;
      std::uint64_t columns;
    };
    std::vector<Shape> shapes;
    std::vector<Vertex> vertices;
  };
  /// Notes the shapes added from now on, with their vertices once written, into `kept` until `StopKeeping`, which says
  /// whether it holds them all: not when all before was dropped meanwhile.
  void StartKeeping(Kept& kept);
  bool StopKeeping();
  /// Adds the kept shapes again, as they were added.
  void AddKept(const Kept& kept);

  /// Says that an opaque picture is about to cover `shown`, perhaps in many shapes. If that holds the view, all
  /// before it is dropped, though their pages still count as drawn.
  void Cover(const Rect& shown);

  /// A see-through colour over the view, given at the crossings of a grid of upright lines, between which it changes
  /// linearly, and beyond which it stays as at the last line: premultiplied colours. Light that adds has no alpha.
  struct Shade {
    std::vector<float> xs;  ///< Rising; at least one.
    std::vector<float> ys;
    std::vector<Color> colours;  ///< At each crossing, a row of xs after another from the lowest.
    bool adds = false;

    Color At(Vec2 point) const;
  };

  /// Lays a see-through colour, or light that adds, over the whole view by changing the colours of all recorded so
  /// far, which costs no pixel but where light was added under a colour that dims. That needs an opaque shape under
  /// them all, none of them greyed or a glyph, and shapes to cut along its lines within the frame's budget of corners.
  /// Where something but light lies over such light before its last batch, or, for light that adds, where a
  /// see-through shape lies over light that adds, it changes the colours only outside a rectangle round that, no more
  /// than `kMostUnfoldedShare` of the view (light past that folds over all), which it gives back, on whole pixels; the
  /// caller draws the colour there as a shape. Gives back an empty rectangle where it changed them all, and nothing
  /// where it could not; the caller then draws the colour as a shape over all.
  std::optional<Rect> Veil(const Shade& veil, const Rect& clip, const Rect& bounds);
  /// The most of the view that a veil may leave to be drawn round light that it cannot cap: past that, cutting all
  /// along its edges costs more than it spares.
  static constexpr float kMostUnfoldedShare = 0.5f;

  /// Notes that a picture on this page was painted but needs no pixel of its own, like a veil folded into colours.
  void NoteUnseen(int texture);

  /// Works out the colours of the veils folded since the last time at the corners of all under them, each corner once.
  /// Reading the vertices does it too.
  void Settle() const;

  std::span<const Vertex> Vertices() const {
    Settle();
    return {vertices.data(), vertexCount};
  }
  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
  /// The pages of what was painted and then hidden or folded into colours. The textures treat them as drawn, so that
  /// which pages are held, and with which copies, does not hang on what a frame could spare.
  std::span<const int> UnseenPages() const { return unseenPages; }

  /// How many views the triangles fill. One that is partly clipped counts by the share of its bounds that is not.
  double Overdraw() const;

  /// The part of the world that the picture shows, and how finely.
  Rect view = kField;
  float pixelsPerUnit = kPixelsPerUnit;
  /// Which pages have their smaller copies on the GPU; with none, the painter may use every page's.
  pageCopies::Held* copies = nullptr;

 private:
  // The list itself: the grid of cells where each batch draws, its batches, and the shapes added to them
  // (DrawList.cpp).
  static constexpr int kColumns = 64;  ///< The bits of a word.
  static constexpr int kRows = 112;

  /// Cells of the grid: the rows from `low` to `high`, each included, and the columns that are set.
  struct CellSpan {
    int low;
    int high;
    std::uint64_t columns;
  };

  /// Where a batch draws, and where it draws more than added light: cells of a grid over the view, a row of cells to a
  /// word and a cell to a bit, so that a shape costs its rows, not its area.
  class Footprint {
   public:
    void Reset();
    void Add(const CellSpan& span, bool adds);
    /// Whether the rectangle around it meets the span: most batches lie apart from most shapes, and are passed at once.
    bool Nears(const CellSpan& span) const {
      return (anyColumns & span.columns) != 0 && span.low <= highRow && span.high >= lowRow;
    }
    /// Only where it covers, for light that adds.
    bool Overlaps(const CellSpan& span, bool adds) const;

   private:
    struct Row {
      std::uint64_t any;
      std::uint64_t covering;
    };

    std::uint64_t anyColumns = 0;
    int lowRow = kRows;
    int highRow = -1;
    std::array<Row, kRows> rows{};
  };

  /// The latest batch that draws in the span, or 0.
  std::size_t LatestIn(const CellSpan& span, bool adds) const;
  CellSpan SpanOf(const Rect& area) const;
  /// The same of a rectangle's four sides, `min` first, held as four channels.
  CellSpan SpanOf(Four sides) const;
  /// What the view comes to for each shape: how many cells of the grid a unit spans, from its low corner, and the area
  /// that a shape may spare. Kept for the view that it was worked out for, as a frame's is the same throughout.
  struct ViewScale {
    Rect view{{1, 1}, {0, 0}};
    alignas(16) std::array<float, 4> low{};
    alignas(16) std::array<float, 4> cellsPerUnit{};
    float spareArea = 0;
  };
  mutable ViewScale viewScale;
  const ViewScale& ScaleOfView() const;
  void ScaleView() const;
  std::size_t BatchFor(const Material& material, const Rect& clip, float area, const CellSpan& span, bool adds);
  /// The earliest batch from `latest` on that serves the material, or a new one after all.
  std::size_t SearchBatch(const Material& material, const Rect& clip, float area, std::size_t latest);
  /// Where the last small shape went, which a run of shapes of one material mostly follows: none of the batches from
  /// `from` up to `batch` could take it, and `batch` did. Good while no batch is made or dropped.
  struct Joined {
    bool known = false;
    Material material;
    Rect clip;
    std::size_t from = 0;
    std::size_t batch = 0;
  };
  Joined joined;
  /// Where the shapes being kept go, and where their vertices start while all is kept.
  Kept* keeping = nullptr;
  std::size_t keptFrom = 0;
  bool keepsAll = false;
  /// Adds a shape, its part that shows under its clip in the given cells with the given area.
  std::span<Vertex> AddShown(const Material& material, bool adds, const Rect& clip, const CellSpan& span, float area,
                             std::size_t corners);
  /// Drops all recorded so far when `shown` holds the view.
  void Hide(const Rect& shown);

  /// A convex shape as recorded: its corners are the vertices from `first` on, drawn as a fan of triangles. The veils
  /// from the `veiled`th on lie over it.
  struct Shape {
    std::uint32_t first;
    std::uint32_t corners;
    std::uint32_t veiled;
  };
  /// Draws a shape whose vertices are in place with a batch's triangles, after all the batch has so far.
  void Fan(std::size_t batch, const Shape& shape);
  std::span<Vertex> CornersOf(const Shape& shape) { return std::span(vertices).subspan(shape.first, shape.corners); }

  /// Starts the survey and the budget of cut corners afresh, when the vertices are dropped.
  void ForgetVertices();
  /// An empty batch drawn after the first `at`, before the rest.
  Batch& InsertBatch(std::size_t at, const Material& material, const Rect& clip);

  // Settling the veils folded into the colours (DrawListSettling.cpp).
  /// Notes what the vertices recorded since the last look hold that a veil may not fold over.
  void Survey();

  // Folding a veil into the colours, and capping the light under it (DrawListVeils.cpp).
  /// Where the light added so far cannot be capped exactly, as something but light lies over it before its last
  /// batch: an empty rectangle where it can be everywhere, a rectangle on whole pixels round all such light that no
  /// other light crosses, or nothing where that holds more than `kMostUnfoldedShare` of the view.
  std::optional<Rect> UncappedLight();
  /// Where light that a veil adds would, folded, show less than drawn: a rectangle on whole pixels round where a
  /// see-through shape lies over light that adds, or an empty one where none does or where that holds more than
  /// `kMostUnfoldedShare` of the view.
  Rect LightUnderSeeThrough();
  /// A rectangle on whole pixels at least a pixel beyond all of `covered`, within the view: empty where that is
  /// nothing, and nothing where it holds more than `kMostUnfoldedShare` of the view.
  std::optional<Rect> OnPixelsAround(const Rect& covered) const;
  /// The veil, but clear inside the rectangle, from a little within its edges, where no pixel's middle lies.
  void ClearInside(const Shade& veil, const Rect& unfolded, Shade& cleared) const;
  /// Caps the light added under a folded veil that dims at what white becomes through the veil.
  void CapLight(const Shade& veil);
  bool AddsLight(const Shape& shape) { return std::ranges::any_of(CornersOf(shape), IsLight); }
  static bool IsLight(const Vertex& vertex) {
    return vertex.light[3] == 0 && vertex.light[0] + vertex.light[1] + vertex.light[2] > 0;
  }
  std::optional<std::size_t> LastLitBatch();
  Rect BoundsOfShape(const Shape& shape);

  // Light folded past white (DrawListPastWhite.cpp).
  /// Notes where folded light may have taken colours past white, which the GPU fills to white as it draws them, but
  /// which a veil that dims, folded later, would dim from past white.
  void NoteWhitened(const Shade& light);
  /// Finds where each light noted may have taken the colours under it past white, as rectangles of its cells that
  /// show, and gives their area.
  float FindWhitened();
  /// Before a veil that dims folds, caps the colours found so at white, right after all that the light lay over, as
  /// drawing the light would have filled them: white there becomes what the veils folded after the light make of it.
  void CapWhitened();
  /// Keeps at half the colours of each batch that this light would take past white.
  void Brighten(const Shade& light);

  // Cutting the shapes that a veil's lines cross (DrawListCutting.cpp).
  /// Cuts the shapes that a veil's lines cross into parts that they do not, so that its colour, which changes linearly
  /// between the lines, can be worked out at the corners. Those across which it bends too little to show are left
  /// whole. Says whether it could within the frame's budget of corners.
  bool CutAlong(const Shade& veil);
  /// How much of a stray in a veil's colour or alpha may show in a shape's colours, as drawn: as much as its strongest
  /// colour or its alpha, which no veil that dims makes stronger, or for light that adds, as much as it covers. At most
  /// twice the stray, where the batch's colours are at half.
  float ShownShare(const Shape& shape, float strength, bool adds) const;
  /// Cuts a part of a shape, its first `corners` in `part`, along the rows that cross it, and draws the parts with a
  /// batch.
  void CutRows(std::size_t batch, std::uint32_t veiled, std::vector<Vertex>& part, std::size_t corners,
               std::span<const float> ys);
  void AddPiece(std::size_t batch, std::uint32_t veiled, std::span<const Vertex> piece);
  /// Cuts an upright rectangle of one colour, its corners in the given turn, into the cells of the lines that cross
  /// it, all rising, just as cutting it part by part would, and draws the parts with a batch.
  void CutRectangle(std::size_t batch, std::uint32_t veiled, std::span<const Vertex> corners, std::uint8_t turn,
                    std::span<const float> xs, std::span<const float> ys);

  // The vertices and batches, which all the parts read; after them, what each part keeps, in the order that they
  // lie in memory.
  /// Only the first `vertexCount` are this frame's; the rest are kept for the next, unwritten. Their colours are as
  /// recorded until the veils over them are settled.
  mutable std::vector<Vertex> vertices;
  std::size_t vertexCount = 0;
  /// How many `vertices` holds, kept aside so that a shape does not work it out from where they end.
  std::size_t vertexRoom = 0;
  void GrowVertices();
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  /// An opaque shape that holds the view lies under all the others.
  bool hidesBackground = false;
  std::vector<Footprint> footprints;
  /// Each batch's shapes, in the order that it draws them.
  std::vector<std::vector<Shape>> shapes;
  std::vector<int> unseenPages;

  // What this frame's veils have met and spent, forgotten with its vertices.
  /// What the vertices before `surveyed` hold: grey ones, and light that adds.
  std::size_t surveyed = 0;
  bool anyGrey = false;
  bool anyAddedLight = false;
  /// Corners made by cutting shapes for veils in this frame.
  std::size_t cutCorners = 0;
  /// The veils folded in this frame, and how many of them the colours hold. Those not yet settled are kept from
  /// `veils[0]` on; a frame settles them when they are read, or before light that may take a colour past white, or
  /// when they fill the room.
  static constexpr std::size_t kMostUnsettledVeils = 8;
  std::uint32_t veilCount = 0;
  mutable std::uint32_t settledVeils = 0;
  std::array<Shade, kMostUnsettledVeils> veils;

  // What settling keeps.
  /// What the veils from one on make of a colour at a place: c becomes c keep + tint for the share that it covers,
  /// keeping the same share of each of its first three channels. Alpha and greyness stay: once the veils are worked
  /// out, the last channel keeps all and takes no tint.
  struct Through {
    Four tint = {};
    Four keep = {1, 1, 1, 1};
  };
  /// The veils' work at places already settled under the same veils, found by place, the first veil and the strength
  /// of the batch's colours: most corners are shared by shapes side by side, or by the parts that cutting made, and the
  /// crossings of a veil's lines by the frames that fold it. A place that another takes is worked out again.
  struct KnownPlace {
    std::uint64_t place = 0;  ///< Both coordinates in a word.
    /// The first veil and the strength, and above them the mark of the veils that it was found under: those of
    /// others are stale.
    std::uint64_t tag = 0;
    Through through;
    /// The last corner settled here: its colours before and after, both colours in a word.
    std::uint64_t before = 0;
    std::uint64_t after = 0;
  };
  /// The veils not yet settled, read at the corners under them.
  class Settling;
  mutable std::vector<KnownPlace> knownPlaces;
  mutable std::uint32_t settlings = 0;
  /// The veils of the last few settlings, each with the mark of the places that it found. Most frames fold the same
  /// veils as one of the frames before them, a dark level's shade or a skill's dusk, whose work at a place is then
  /// known already.
  struct KnownVeils {
    std::array<Shade, kMostUnsettledVeils> veils;
    std::uint32_t count = 0;
    std::uint64_t tag = 0;
  };
  mutable std::array<KnownVeils, 4> knownVeils;

  // What cutting keeps.
  /// Room for cutting, kept from frame to frame. A part's corners are written from the start of the room for it,
  /// which holds at least four more than the shape being cut, as many as a part of it may have.
  std::vector<Shape> uncut;
  std::vector<float> cutXs, cutYs;
  /// How much the veils cut for lately bend along each axis, kept while a veil stays the same to the bit, as a dark
  /// level's shade does from frame to frame.
  struct KnownBends {
    Shade veil;
    std::vector<float> xs;
    std::vector<float> ys;
  };
  std::array<KnownBends, 4> knownBends;
  std::size_t nextKnownBends = 0;
  const KnownBends& BendsOf(const Shade& veil);
  std::vector<Vertex> rest, column, below, above, grid;

  // What folding a veil over light keeps.
  /// Where light was added, while checking that it can be capped, each light's bounds, and the light that is.
  Footprint lit;
  std::vector<Rect> litBounds;
  std::vector<Shape> capped;
  /// A veil that folds outside a rectangle left to be drawn.
  Shade cleared;

  // What light past white keeps.
  /// Light folded past white that no veil that dims has folded over since: the batches that it lay over and the first
  /// veil after it. It is even or changes linearly between its lines, so it is brightest over each cell between them
  /// at a corner: its lines over the view, from its edges, are kept in `whitenedLines` from `lines` on, `columns`
  /// along and then `rows` up, and its brightest in each cell, a row of cells after another, in `whitenedLight` from
  /// `cells` on.
  struct Whitened {
    std::size_t over;
    std::uint32_t veiled;
    std::size_t lines;
    std::size_t cells;
    std::uint32_t columns;
    std::uint32_t rows;
    /// Where its rectangles end in `whitenedAreas`, once found.
    std::size_t areas = 0;
  };
  std::vector<Whitened> whitened;
  std::vector<float> whitenedLines;
  std::vector<Four> whitenedLight;
  /// Room for capping: the most that the colours under each cell may reach, without the light that adds and that
  /// light, and the rectangles of cells that light may take past white.
  std::vector<Four> whitenedMost;
  std::vector<Rect> whitenedAreas;
};

// What adding a shape takes is written here, so that the painter's calls that add one take no call of their own.

namespace drawList {

/// Compared whole, which takes no branch for each side: all four sides at once where the machine can.
inline bool IsSame(const Rect& a, const Rect& b) {
#ifdef __SSE2__
  return _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(&a.min.x), _mm_loadu_ps(&b.min.x))) == 0xF;
#else
  return (a.min.x == b.min.x) & (a.min.y == b.min.y) & (a.max.x == b.max.x) & (a.max.y == b.max.y);
#endif
}

/// Whether two rectangles hold the same bits, compared at once. Such are the same but where one is not a number.
inline bool HasSameBits(const Rect& a, const Rect& b) {
#ifdef __SSE2__
  const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&a.min.x)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.min.x)));
  return _mm_movemask_epi8(same) == 0xFFFF;
#else
  return std::memcmp(&a, &b, sizeof(Rect)) == 0;
#endif
}

/// Compared as the bytes of its values, a word and a byte, not field by field.
inline bool IsSame(const DrawList::Material& a, const DrawList::Material& b) {
  using Material = DrawList::Material;
  static_assert(offsetof(Material, showsPlain) == sizeof(int) && offsetof(Material, caps) == sizeof(int) + 4);
  return std::memcmp(&a, &b, offsetof(Material, caps) + sizeof(bool)) == 0;
}

/// The indices of a quad's two triangles, from its first corner: a fan round it.
inline void WriteQuad(std::uint32_t* index, std::uint32_t first) {
  index[0] = first;
  index[1] = first + 1;
  index[2] = first + 2;
  index[3] = first;
  index[4] = first + 2;
  index[5] = first + 3;
}

/// The columns of a row of the grid from each one on, and up to each one, each included, as bits.
inline constexpr auto kColumnsFrom = [] {
  std::array<std::uint64_t, 64> columns{};
  for (int column = 0; column < 64; ++column) columns[column] = ~std::uint64_t{0} << column;
  return columns;
}();
inline constexpr auto kColumnsUpTo = [] {
  std::array<std::uint64_t, 64> columns{};
  for (int column = 0; column < 64; ++column) columns[column] = ~std::uint64_t{0} >> (63 - column);
  return columns;
}();

/// The columns of the grid from `left` to `right`, each included and from 0 to 63, as bits: none where `right` lies
/// before `left`, as those up to it and those from `left` on have none in common.
inline std::uint64_t ColumnsBetween(int left, int right) { return kColumnsFrom[left] & kColumnsUpTo[right]; }

}  // namespace drawList

inline void DrawList::Footprint::Add(const CellSpan& span, bool adds) {
  const std::uint64_t covering = adds ? 0 : span.columns;
#ifdef __SSE2__
  // Both words of a row at once.
  static_assert(sizeof(Row) == 16 && offsetof(Row, covering) == 8);
  const __m128i added = _mm_set_epi64x(static_cast<long long>(covering), static_cast<long long>(span.columns));
  const auto mark = [&](Row* row) {
    auto* words = reinterpret_cast<__m128i*>(row);
    _mm_storeu_si128(words, _mm_or_si128(_mm_loadu_si128(words), added));
  };
  // Two rows a turn, and the last on its own.
  Row* row = rows.data() + span.low;
  Row* const last = rows.data() + span.high;
  for (; row < last; row += 2) {
    mark(row);
    mark(row + 1);
  }
  if (row == last) mark(row);
#else
  for (int row = span.low; row <= span.high; ++row) {
    rows[row].any |= span.columns;
    rows[row].covering |= covering;
  }
#endif
  anyColumns |= span.columns;
  lowRow = std::min(lowRow, span.low);
  highRow = std::max(highRow, span.high);
}

inline bool DrawList::Footprint::Overlaps(const CellSpan& span, bool adds) const {
  // The rows outside the footprint's are clear, and need not be cut off. Which word of a row is read is chosen once,
  // not in each row.
  const std::uint64_t Row::*const word = adds ? &Row::covering : &Row::any;
  const Row* const end = rows.data() + span.high + 1;
  for (const Row* row = rows.data() + span.low; row < end; ++row) {
    if (row->*word & span.columns) return true;
  }
  return false;
}

inline std::size_t DrawList::LatestIn(const CellSpan& span, bool adds) const {
  for (std::size_t index = batchCount; index-- > 0;) {
    if (footprints[index].Nears(span) && footprints[index].Overlaps(span, adds)) return index;
  }
  return 0;
}

inline const DrawList::ViewScale& DrawList::ScaleOfView() const {
  if (!drawList::HasSameBits(view, viewScale.view)) [[unlikely]]
    ScaleView();
  return viewScale;
}

#ifdef __SSE2__
inline DrawList::CellSpan DrawList::SpanOf(Four sides) const {
  // All four sides at once, to the same cells: what lies below the first is in it, as is what is not a number.
  static_assert(sizeof(Rect) == 4 * sizeof(float) && kColumns == 64);
  const ViewScale& scale = ScaleOfView();
  const __m128 low = _mm_load_ps(scale.low.data());
  const __m128 cellsPerUnit = _mm_load_ps(scale.cellsPerUnit.data());
  const __m128 cells = _mm_mul_ps(_mm_sub_ps(sides, low), cellsPerUnit);
  const __m128 last = _mm_setr_ps(kColumns - 1, kRows - 1, kColumns - 1, kRows - 1);
  alignas(16) std::array<int, 4> cell;
  _mm_store_si128(reinterpret_cast<__m128i*>(cell.data()),
                  _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(cells, _mm_setzero_ps()), last)));
  return {cell[1], cell[3], drawList::ColumnsBetween(cell[0], cell[2])};
}
#endif

inline DrawList::CellSpan DrawList::SpanOf(const Rect& area) const {
#ifdef __SSE2__
  return SpanOf(_mm_loadu_ps(&area.min.x));
#else
  const auto cellAt = [](float place, float low, float cellsPerUnit, int cells) {
    const float cell = (place - low) * cellsPerUnit;
    return cell > 0 ? static_cast<int>(std::min(cell, cells - 1.0f)) : 0;
  };
  const ViewScale& scale = ScaleOfView();
  const float columnsPerUnit = scale.cellsPerUnit[0];
  const float rowsPerUnit = scale.cellsPerUnit[1];
  return {cellAt(area.min.y, view.min.y, rowsPerUnit, kRows), cellAt(area.max.y, view.min.y, rowsPerUnit, kRows),
          drawList::ColumnsBetween(cellAt(area.min.x, view.min.x, columnsPerUnit, kColumns),
                                   cellAt(area.max.x, view.min.x, columnsPerUnit, kColumns))};
#endif
}

inline std::size_t DrawList::BatchFor(const Material& material, const Rect& clip, float area, const CellSpan& span,
                                      bool adds) {
  const float spareArea = viewScale.spareArea;
  // A shape may join any batch from the last one that it overlaps onwards. Lights add up the same in any order.
  const std::size_t latest = LatestIn(span, adds);
  // A small shape of the same material as the last small one, which may join from where that one looked or later,
  // goes where it went: the batches in between took nothing since, and a veil that keeps colours at half only makes
  // them serve that material less. The batch that took it still serves it, unless a veil kept its colours at half.
  const bool isSmall = area <= spareArea;
  if (joined.known && isSmall && latest >= joined.from && latest <= joined.batch &&
      drawList::IsSame(material, joined.material) && drawList::IsSame(clip, joined.clip)) {
    batches[joined.batch].area += area;
    return joined.batch;
  }
  return SearchBatch(material, clip, area, latest);
}

[[gnu::always_inline]] inline void DrawList::Fan(std::size_t batch, const Shape& shape) {
  shapes[batch].push_back(shape);
  if (shape.corners < 3) return;
  const std::uint32_t first = shape.first;
  const std::uint32_t corners = shape.corners;
  std::uint32_t* index = batches[batch].indices.Append(3 * std::size_t{corners - 2});
  // Most shapes are quads, whose two triangles are written at once.
  if (corners == 4) {
    drawList::WriteQuad(index, first);
    return;
  }
  for (std::uint32_t corner = first + 2; corner < first + corners; ++corner) {
    index[0] = first;
    index[1] = corner - 1;
    index[2] = corner;
    index += 3;
  }
}

[[gnu::always_inline]] inline std::span<DrawList::Vertex> DrawList::AddShape(const Material& material, bool adds,
                                                                             const Rect& clip, const Rect& bounds,
                                                                             std::size_t corners) {
#ifdef __SSE2__
  // The part of the bounds that shows, its cells and its area, all four sides at once and in the same sums as
  // `Intersection`, `SpanOf` and `AreaOf` make.
  const __m128 clipSides = _mm_loadu_ps(&clip.min.x);
  const __m128 boundsSides = _mm_loadu_ps(&bounds.min.x);
  const __m128 shown =
      _mm_shuffle_ps(_mm_max_ps(clipSides, boundsSides), _mm_min_ps(clipSides, boundsSides), _MM_SHUFFLE(3, 2, 1, 0));
  if (!material.blends) Hide(std::bit_cast<Rect>(shown));
  const CellSpan span = SpanOf(shown);
  const __m128 size = _mm_sub_ps(_mm_movehl_ps(shown, shown), shown);
  const float area = _mm_cvtss_f32(_mm_mul_ss(size, _mm_shuffle_ps(size, size, _MM_SHUFFLE(1, 1, 1, 1))));
#else
  const Rect shown = bounds.Intersection(clip);
  if (!material.blends) Hide(shown);
  const CellSpan span = SpanOf(shown);
  const float area = shown.Size().x * shown.Size().y;
#endif
  if (keeping) [[unlikely]] {
    keeping->shapes.push_back({material, adds, clip, std::bit_cast<Rect>(shown), area,
                               static_cast<std::uint32_t>(corners), span.low, span.high, span.columns});
  }
  return AddShown(material, adds, clip, span, area, corners);
}

[[gnu::always_inline]] inline std::span<DrawList::Vertex> DrawList::AddShown(const Material& material, bool adds,
                                                                             const Rect& clip, const CellSpan& span,
                                                                             float area, std::size_t corners) {
  const std::size_t index = BatchFor(material, clip, area, span, adds);
  footprints[index].Add(span, adds);

  const auto first = static_cast<std::uint32_t>(vertexCount);
  Fan(index, {first, static_cast<std::uint32_t>(corners), veilCount});
  vertexCount += corners;
  if (vertexRoom < vertexCount) GrowVertices();
  return {vertices.data() + first, corners};
}

}  // namespace pyre
