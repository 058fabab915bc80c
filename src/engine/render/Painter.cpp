#include "engine/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pyre {
namespace {

/// Drawn smaller than this many screen pixels, a picture is drawn whole: its parts would cost more to record than the
/// pixels that they spare.
constexpr float kLeastPartedPixels = 100 * 100;
/// The shape round a picture's ink has only a few more corners than the picture, so it pays from a smaller size: a
/// flame or a puff of smoke in an explosion.
constexpr float kLeastOutlinedPixels = 48 * 48;
/// The most corners of a shape round a picture's ink, or of a part round a ring's middle, that are written in place.
constexpr std::size_t kMostPlacedCorners = 16;

/// A byte from a share from 0 to 1, rounded; what lies beyond is clamped, the top before rounding, the bottom after.
std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(std::max(static_cast<int>(std::min(share, 1.0f) * 255 + 0.5f), 0));
}

Rect Moved(const Rect& area, Vec2 by) { return {area.min + by, area.max + by}; }

#ifdef __SSE2__
/// The rectangle between two corners held as the low halves of registers, both coordinates at once.
Rect RectBetween(__m128 low, __m128 high) {
  Rect bounds;
  _mm_storel_pi(reinterpret_cast<__m64*>(&bounds.min), low);
  _mm_storel_pi(reinterpret_cast<__m64*>(&bounds.max), high);
  return bounds;
}
#endif

bool IsUprightRectangle(std::span<const Corner> corners) {
  return corners.size() == 4 && corners[0].position.y == corners[1].position.y &&
         corners[1].position.x == corners[2].position.x && corners[2].position.y == corners[3].position.y &&
         corners[3].position.x == corners[0].position.x;
}

inline bool HidesItsBounds(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint) {
  const auto isSolid = [&](const Corner& corner) { return corner.color.a * paint.light.a >= 1; };
  return (!sprite || sprite->opaque) && !paint.additive && IsUprightRectangle(corners) &&
         std::ranges::all_of(corners, isSolid);
}

/// The alpha of a white picture at the crossings of a grid, if it is white: blank, a ramp or smooth.
std::optional<AlphaGrid> WhiteAlphaOf(const Sprite& sprite) {
  if (sprite.repeats) return std::nullopt;
  if (sprite.blank) return AlphaGrid{{0}, {0}, {1}};
  if (sprite.ramp) return AlphaGrid{{0}, {0, 1}, {sprite.ramp->x, sprite.ramp->y}};
  return sprite.alphaGrid;
}

/// A see-through colour over all the view, or light, that changes smoothly: a white picture, upright, of one colour,
/// not greyed. Being white, it shows none of its dark colour.
bool ShadeOf(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint, Vec2 offset,
             DrawList::Shade& shade) {
  const auto isLikeFirst = [&](const Corner& corner) { return corner.color == corners[0].color; };
  if (!sprite || paint.grey > 0 || !IsUprightRectangle(corners) || !std::ranges::all_of(corners, isLikeFirst)) {
    return false;
  }
  const std::optional<AlphaGrid> grid = WhiteAlphaOf(*sprite);
  if (!grid) return false;

  // The shape's corners 0 and 2 lie across from each other; between them, places follow texture coordinates.
  const Corner& from = corners[0];
  const Corner& to = corners[2];
  const auto placeOf = [&](std::span<const float> shares, int axis, std::vector<float>& places) {
    places.clear();
    const float uvFrom = sprite->uv.min[axis];
    const float uvTo = sprite->uv.max[axis];
    if (from.uv[axis] == to.uv[axis]) return false;
    for (const float share : shares) {
      const float uv = glm::mix(uvFrom, uvTo, share);
      const float across = (uv - from.uv[axis]) / (to.uv[axis] - from.uv[axis]);
      places.push_back(glm::mix(from.position[axis], to.position[axis], across) + offset[axis]);
    }
    return true;
  };
  if (!placeOf(grid->columns, 0, shade.xs) || !placeOf(grid->rows, 1, shade.ys)) return false;
  // A mirrored picture has its lines the other way round.
  const bool isTurnedX = shade.xs.size() > 1 && shade.xs.front() > shade.xs.back();
  const bool isTurnedY = shade.ys.size() > 1 && shade.ys.front() > shade.ys.back();
  if (isTurnedX) std::ranges::reverse(shade.xs);
  if (isTurnedY) std::ranges::reverse(shade.ys);

  const Color lit = corners[0].color * paint.light;
  const float strength = std::min(lit.a, 1.0f);
  shade.adds = paint.additive;
  shade.colours.clear();
  const std::size_t columns = grid->columns.size();
  const std::size_t rows = grid->rows.size();
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t column = 0; column < columns; ++column) {
      const float alpha =
          strength *
          grid->alpha[(isTurnedY ? rows - 1 - row : row) * columns + (isTurnedX ? columns - 1 - column : column)];
      // An opaque one hides what is under it instead.
      if (alpha >= 1 && !shade.adds) return false;
      shade.colours.push_back({std::min(lit.r, 1.0f) * alpha, std::min(lit.g, 1.0f) * alpha,
                               std::min(lit.b, 1.0f) * alpha, shade.adds ? 0 : alpha});
    }
  }
  return true;
}

/// The part of an upright rectangle, as `ShadeOf` reads one, that lies in `area`, its corners in the same order.
std::array<Corner, 4> PartWithin(std::span<const Corner> corners, const Rect& area) {
  const Corner& from = corners[0];
  const Corner& to = corners[2];
  std::array<Corner, 4> part;
  for (std::size_t index = 0; index < part.size(); ++index) {
    const Vec2 place = glm::clamp(corners[index].position, area.min, area.max);
    const Vec2 share = (place - from.position) / (to.position - from.position);
    part[index] = {place, from.uv + (to.uv - from.uv) * share, corners[index].color};
  }
  return part;
}

/// Whether a patch shows all of the picture, at its own size or stretched over another rectangle.
bool ShowsWhole(const Sprite& sprite, const Rect& uv) { return uv.min == sprite.uv.min && uv.max == sprite.uv.max; }

Rect BoundsOf(std::span<const Corner> corners) {
#ifndef __SSE2__
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners.subspan(1)) {
    bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
    bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
  }
  return bounds;
#else
  // Both coordinates at once. As `std::min(bounds, place)`, a place is taken only when it lies beyond.
  const auto placeOf = [](const Corner& corner) {
    return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&corner.position)));
  };
  __m128 low = placeOf(corners[0]);
  __m128 high = low;
  for (const Corner& corner : corners.subspan(1)) {
    const __m128 place = placeOf(corner);
    low = _mm_min_ps(place, low);
    high = _mm_max_ps(place, high);
  }
  return RectBetween(low, high);
#endif
}

bool IsOpen(const Rect& clip) { return clip.min.x < clip.max.x && clip.min.y < clip.max.y; }

/// Whether two colours are the same to the bit, which takes no branch for each channel. Colours equal but for the
/// sign of a zero are then worked out again, to the same bytes.
bool IsSame(const Color& a, const Color& b) {
  const auto [aLow, aHigh] = std::bit_cast<std::array<std::uint64_t, 2>>(a);
  const auto [bLow, bHigh] = std::bit_cast<std::array<std::uint64_t, 2>>(b);
  return ((aLow ^ bLow) | (aHigh ^ bHigh)) == 0;
}

bool IsSame(const Paint& a, const Paint& b) {
  return IsSame(a.light, b.light) & IsSame(a.dark, b.dark) &
         (std::bit_cast<std::uint32_t>(a.grey) == std::bit_cast<std::uint32_t>(b.grey)) & (a.additive == b.additive);
}

/// Four shares as bytes, as `ToByte` makes each.
std::array<std::uint8_t, 4> ToBytes(float first, float second, float third, float fourth) {
#ifndef __SSE2__
  return {ToByte(first), ToByte(second), ToByte(third), ToByte(fourth)};
#else
  const __m128 shares = _mm_setr_ps(first, second, third, fourth);
  // As `std::min(share, 1.0f)`, which keeps a share that is not a number.
  const __m128 clamped = _mm_min_ps(_mm_set1_ps(1), shares);
  const __m128i whole = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
  // Packing saturates: what lies below 0 becomes 0.
  const __m128i packed = _mm_packs_epi32(whole, whole);
  const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(packed, packed));
  std::array<std::uint8_t, 4> result;
  std::memcpy(result.data(), &bytes, result.size());
  return result;
#endif
}

/// The colours that `WorkOutColours` keeps, four channels at a time: the same bytes. Made in place, the light of a
/// picture's white corners is the paint's own.
[[gnu::always_inline]] inline Painter::Tint QuickColoursOf(const Color& color, const Paint& paint) {
  const Color lit = color * paint.light;
  const float alpha = std::min(lit.a, 1.0f);
  const auto light = ToBytes(lit.r * alpha, lit.g * alpha, lit.b * alpha, paint.additive ? 0 : alpha);
  const bool keepsDark = paint.dark.r <= 0 && paint.dark.g <= 0 && paint.dark.b <= 0 && paint.grey <= 0;
  if (keepsDark) return {light, {}};
  return {light, ToBytes(paint.dark.r * alpha, paint.dark.g * alpha, paint.dark.b * alpha, paint.grey)};
}

/// How many texels of the page a screen pixel spans along the shape's first two edges, at most.
float TexelsPerPixel(const Sprite& sprite, std::span<const Corner> corners, float pixelsPerUnit) {
  const auto along = [&](const Corner& other) {
    const float pixels = pixelsPerUnit * glm::length(other.position - corners[0].position);
    return pixels > 0 ? glm::length((other.uv - corners[0].uv) * sprite.pageSize) / pixels : 0;
  };
  return std::max(along(corners[1]), along(corners.back()));
}

/// One of the up to three runs of a nine-slice along an axis: where it goes, and which texels it shows.
struct Run {
  float from, to;
  float uvFrom, uvTo;
};

/// Cuts one axis of a sprite into its low border, middle and high border, leaving out what the baker trimmed.
std::array<Run, 3> SliceAxis(const Sprite& sprite, int axis, const Rect& area, float borderScale) {
  const float low = axis == 0 ? sprite.slice.left : sprite.slice.bottom;
  const float high = axis == 0 ? sprite.slice.right : sprite.slice.top;
  if (low + high > 0) borderScale = std::min(borderScale, area.Size()[axis] / (low + high));

  const Rect& frame = sprite.frame;
  const std::array source{frame.min[axis], frame.min[axis] + low, frame.max[axis] - high, frame.max[axis]};
  const std::array target{area.min[axis], area.min[axis] + low * borderScale, area.max[axis] - high * borderScale,
                          area.max[axis]};
  const auto uvAt = [&](float pixel) {
    const float share = (pixel - sprite.bounds.min[axis]) / sprite.bounds.Size()[axis];
    return glm::mix(sprite.uv.min[axis], sprite.uv.max[axis], share);
  };

  std::array<Run, 3> runs{};
  // With no borders on this axis, the low and high runs have no length and draw nothing.
  const bool hasBorders = low != 0 || high != 0;
  for (std::size_t run = hasBorders ? 0 : 1; run < (hasBorders ? runs.size() : 2); ++run) {
    const float length = source[run + 1] - source[run];
    const float from = std::max(source[run], sprite.bounds.min[axis]);
    const float to = std::min(source[run + 1], sprite.bounds.max[axis]);
    if (from > to) continue;
    // Borders that meet leave a middle of no length, which is still stretched over the gap.
    const float start = length > 0 ? (from - source[run]) / length : 0;
    const float end = length > 0 ? (to - source[run]) / length : 1;
    runs[run] = {glm::mix(target[run], target[run + 1], start), glm::mix(target[run], target[run + 1], end), uvAt(from),
                 uvAt(to)};
  }
  return runs;
}

}  // namespace

Painter::Painter(DrawList& list)
    : list(list),
      smallShapes([]() -> std::array<SmallShape, kKeptSmallShapes>& {
        thread_local const auto kept = std::make_unique<std::array<SmallShape, kKeptSmallShapes>>();
        return *kept;
      }()),
      serial([] {
        thread_local std::uint64_t painters = 0;
        return ++painters;
      }()) {}

Paint Paint::Under(const Paint& outer) const {
  const auto recolour = [&](float own, float outerDark, float outerLight) {
    return glm::mix(outerDark, outerLight, own);
  };
  const auto through = [&](const Color& own, float alpha) {
    return Color{recolour(own.r, outer.dark.r, outer.light.r), recolour(own.g, outer.dark.g, outer.light.g),
                 recolour(own.b, outer.dark.b, outer.light.b), alpha};
  };
  return {through(light, light.a * outer.light.a), through(dark, 1), std::max(grey, outer.grey),
          additive || outer.additive};
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& pixelsToWorld, const Paint& paint) {
  DrawPatch(&sprite, sprite.bounds, sprite.uv, pixelsToWorld, paint);
}

void Painter::DrawSmallSprite(const Sprite& sprite, const Affine& pixelsToWorld, const Paint& paint) {
  // As `DrawPatch`, `DrawQuad` and `Record` would, step for step, so that the same shape is recorded.
  const Affine& toWorld = pixelsToWorld;
  const Rect& area = sprite.bounds;
  const Rect clip = Clip();
  if (!cuts.empty() || !IsOpen(clip)) return DrawSprite(sprite, pixelsToWorld, paint);
  // A picture drawn whole, in its ring parts or the shape round its ink, is never parted by its ink.
  const bool isUpright = toWorld.x.y == 0 && toWorld.y.x == 0;
  if (!sprite.ink.empty() && isUpright && !sprite.alphaGrid && !sprite.ringBeforeInk && !sprite.hullBeforeInk) {
    const Vec2 shown = toWorld.Bounds(area).Size() * list.pixelsPerUnit;
    if (shown.x * shown.y >= kLeastPartedPixels) return DrawSprite(sprite, pixelsToWorld, paint);
  }
  // Its size on screen matters only to a picture with a shape round its ink or ring parts.
  bool isOutlined = false;
  if (!sprite.hull.empty() || !sprite.ringParts.empty()) {
    const float pixels = std::abs(toWorld.x.x * toWorld.y.y - toWorld.x.y * toWorld.y.x) * area.Size().x *
                         area.Size().y * list.pixelsPerUnit * list.pixelsPerUnit;
    const bool isWhole = pixels >= kLeastOutlinedPixels;
    isOutlined = isWhole && !sprite.hull.empty();
    if ((isWhole && pixels >= kLeastPartedPixels && !sprite.ringParts.empty()) ||
        (isOutlined && sprite.hull.size() > kMostSmallCorners)) {
      return DrawSprite(sprite, pixelsToWorld, paint);
    }
  }
  if (paint.light.a <= 0) return;

  // The shape's corners in the picture's pixels are the picture's own, as are those on the page.
  SmallShape& kept =
      smallShapes[((reinterpret_cast<std::uintptr_t>(&sprite) / sizeof(Sprite)) * 2 + isOutlined) % smallShapes.size()];
  SmallShape& shape =
      kept.sprite == &sprite && kept.isOutlined == isOutlined && (kept.checkedBy == serial || StillHolds(kept, sprite))
          ? kept
          : KeepSmallShape(kept, sprite, isOutlined);
  const std::size_t count = shape.count;
  std::array<Vec2, kMostSmallCorners> places;
  Rect bounds;
#ifndef __SSE2__
  for (std::size_t index = 0; index < count; ++index) places[index] = toWorld.Point(shape.corners[index]);
  bounds = {places[0], places[0]};
  for (std::size_t index = 1; index < count; ++index) {
    bounds.min = {std::min(bounds.min.x, places[index].x), std::min(bounds.min.y, places[index].y)};
    bounds.max = {std::max(bounds.max.x, places[index].x), std::max(bounds.max.y, places[index].y)};
  }
#else
  // Two corners at a time, each in the sums that `Affine::Point` makes, and the bounds as `BoundsOf` finds them. An
  // odd shape's last corner is kept twice, which leaves its bounds as they are.
  {
    const __m128 across = _mm_setr_ps(toWorld.x.x, toWorld.x.y, toWorld.x.x, toWorld.x.y);
    const __m128 up = _mm_setr_ps(toWorld.y.x, toWorld.y.y, toWorld.y.x, toWorld.y.y);
    const __m128 origin = _mm_setr_ps(toWorld.origin.x, toWorld.origin.y, toWorld.origin.x, toWorld.origin.y);
    const auto placeTwo = [&](std::size_t index) {
      const __m128 pair = _mm_loadu_ps(&shape.corners[index].x);
      const __m128 xs = _mm_shuffle_ps(pair, pair, _MM_SHUFFLE(2, 2, 0, 0));
      const __m128 ys = _mm_shuffle_ps(pair, pair, _MM_SHUFFLE(3, 3, 1, 1));
      const __m128 placed = _mm_add_ps(origin, _mm_add_ps(_mm_mul_ps(across, xs), _mm_mul_ps(up, ys)));
      _mm_storeu_ps(&places[index].x, placed);
      return placed;
    };
    const __m128 first = placeTwo(0);
    const __m128 second = _mm_movehl_ps(first, first);
    __m128 low = _mm_min_ps(second, first);
    __m128 high = _mm_max_ps(second, first);
    for (std::size_t index = 2; index < count; index += 2) {
      const __m128 placed = placeTwo(index);
      low = _mm_min_ps(placed, low);
      high = _mm_max_ps(placed, high);
      const __m128 next = _mm_movehl_ps(placed, placed);
      low = _mm_min_ps(next, low);
      high = _mm_max_ps(next, high);
    }
    bounds = RectBetween(low, high);
  }
#endif

  bounds = Moved(bounds, offset);
  if (!clip.Overlaps(bounds)) return;
  if (HoldsView(bounds.Intersection(clip))) {
    // It may fold into the colours under it.
    std::array<Corner, kMostSmallCorners> corners;
    for (std::size_t index = 0; index < count; ++index) corners[index] = {places[index], shape.uvs[index]};
    return Record(sprite.page, &sprite, std::span(corners.data(), count), paint);
  }

  // Most small pictures come in the paint of the one before, as the bullets of a volley do: their colours are known.
  // The paints are compared to the bit, as `IsSame` compares them, in place.
  static_assert(std::is_standard_layout_v<Paint> && offsetof(Paint, additive) + sizeof(bool) <= sizeof(Paint));
  if (!smallColours.known || std::memcmp(&paint, &smallColours.paint, offsetof(Paint, additive) + sizeof(bool)) != 0) {
    const Painter::Tint colours = QuickColoursOf(Color::White(), paint);
    std::array<std::uint8_t, 8> bytes;
    std::memcpy(bytes.data(), colours.light.data(), 4);
    std::memcpy(bytes.data() + 4, colours.dark.data(), 4);
    smallColours = {.known = true,
                    .paint = paint,
                    .recolours = paint.grey > 0 || paint.dark.r + paint.dark.g + paint.dark.b > 0,
                    .bytes = std::bit_cast<std::uint64_t>(bytes)};
  }
  const bool isUprightRectangle = count == 4 && places[0].y == places[1].y && places[1].x == places[2].x &&
                                  places[2].y == places[3].y && places[3].x == places[0].x;
  const DrawList::Material material{
      .texture = sprite.page,
      .showsPlain = shape.showsPlain,
      .blends = !(sprite.opaque && !paint.additive && isUprightRectangle && paint.light.a >= 1),
      .recolours = smallColours.recolours};
  const std::span<const Vec2> uvs = SmallTextureCorners(sprite, shape, std::span(places.data(), count));
  DrawList::Vertex* vertex = list.AddShape(material, paint.additive, clip, bounds, count).data();
  // Kept aside, as the vertices written might be thought to change them.
  const Vec2 shift = offset;
#ifndef __SSE2__
  const Painter::Tint colours = QuickColoursOf(Color::White(), paint);
  for (std::size_t index = 0; index < count; ++index) {
    *vertex++ = {places[index] + shift, uvs[index], colours.light, colours.dark};
  }
#else
  // A corner's place and texel as one write, its colours as another.
  static_assert(offsetof(DrawList::Vertex, uv) == sizeof(Vec2) &&
                offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
  const std::uint64_t both = smallColours.bytes;
  const __m128 moved = _mm_setr_ps(shift.x, shift.y, shift.x, shift.y);
  const auto write = [&](__m128 placeAndUv) {
    _mm_storeu_ps(&vertex->position.x, placeAndUv);
    std::memcpy(reinterpret_cast<char*>(vertex) + offsetof(DrawList::Vertex, light), &both, sizeof both);
    ++vertex;
  };
  std::size_t index = 0;
  for (; index + 1 < count; index += 2) {
    const __m128 placed = _mm_add_ps(_mm_loadu_ps(&places[index].x), moved);
    const __m128 texels = _mm_loadu_ps(&uvs[index].x);
    write(_mm_movelh_ps(placed, texels));
    write(_mm_movehl_ps(texels, placed));
  }
  if (index < count) {
    const __m128 placed =
        _mm_add_ps(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&places[index]))), moved);
    const __m128 texel = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&uvs[index])));
    write(_mm_movelh_ps(placed, texel));
  }
#endif
}

Painter::SmallShape& Painter::KeepSmallShape(SmallShape& shape, const Sprite& sprite, bool isOutlined) const {
  // As `DrawQuad` places them, and `TextureMapping` and `TexelsPerPixel` measure them.
  const Rect& area = sprite.bounds;
  const Rect& uv = sprite.uv;
  shape.sprite = &sprite;
  shape.checkedBy = serial;
  shape.bounds = area;
  shape.uv = uv;
  shape.pageSize = sprite.pageSize;
  shape.repeats = sprite.repeats;
  if (isOutlined) std::copy_n(sprite.hull.begin(), sprite.hull.size(), shape.shares.begin());
  shape.isOutlined = isOutlined;
  shape.showsPlain = !sprite.repeats && pageCopies::HasWhiteCorner(sprite.pageSize);
  shape.isMapped = {};
  if (isOutlined) {
    shape.count = sprite.hull.size();
    for (std::size_t index = 0; index < shape.count; ++index) {
      const Vec2 share = sprite.hull[index];
      shape.corners[index] = area.min + share * area.Size();
      shape.uvs[index] = uv.min + share * uv.Size();
    }
    // An odd shape's last corner twice, so that its corners can be placed two at a time.
    if (shape.count % 2 != 0) shape.corners[shape.count] = shape.corners[shape.count - 1];
  } else {
    shape.count = 4;
    const std::array<Vec2, 4> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    const std::array<Vec2, 4> uvs{uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    std::ranges::copy(corners, shape.corners.begin());
    std::ranges::copy(uvs, shape.uvs.begin());
  }
  const std::size_t last = shape.count - 1;
  shape.next = glm::length((shape.uvs[1] - shape.uvs[0]) * sprite.pageSize);
  shape.last = glm::length((shape.uvs[last] - shape.uvs[0]) * sprite.pageSize);
  return shape;
}

bool Painter::StillHolds(SmallShape& shape, const Sprite& sprite) const {
  // To the bit, as what is made from them would be the same.
  const auto same = [](const auto& kept, const auto& now) { return std::memcmp(&kept, &now, sizeof kept) == 0; };
  const bool holds =
      same(shape.bounds, sprite.bounds) && same(shape.uv, sprite.uv) && same(shape.pageSize, sprite.pageSize) &&
      shape.repeats == sprite.repeats &&
      (!shape.isOutlined || (sprite.hull.size() == shape.count &&
                             std::memcmp(shape.shares.data(), sprite.hull.data(), shape.count * sizeof(Vec2)) == 0));
  if (holds) shape.checkedBy = serial;
  return holds;
}

[[gnu::always_inline]] inline std::span<const Vec2> Painter::SmallTextureCorners(const Sprite& sprite,
                                                                                 SmallShape& shape,
                                                                                 std::span<const Vec2> places) {
  // As `TextureMapping` works it out from the shape's first corner and those on either side.
  int copy = 0;
  if (!sprite.repeats) {
    const auto along = [&](Vec2 otherPlace, float texels) {
      const float pixels = list.pixelsPerUnit * glm::length(otherPlace - places[0]);
      return pixels > 0 ? texels / pixels : 0;
    };
    const float texels = std::max(along(places[1], shape.next), along(places.back(), shape.last));
    copy = list.copies ? list.copies->Pick(sprite.page, texels) : pageCopies::CopyFor(texels);
  }
  std::array<Vec2, kMostSmallCorners>& mapped = shape.mapped.at(copy);
  if (!shape.isMapped[copy]) {
    shape.isMapped[copy] = true;
    static constexpr Affine kSame;
    // From the last page's mapping, which `TextureMapping` keeps too, as a frame's pictures come from a few pages.
    if (!sprite.repeats && (sprite.pageSize != mapping.pageSize || copy != mapping.copy)) {
      mapping = {sprite.pageSize, copy, pageCopies::ToTexture(sprite.pageSize, copy)};
    }
    const Affine toTexture = sprite.repeats ? kSame : mapping.toTexture;
    for (std::size_t index = 0; index < shape.count; ++index) mapped[index] = toTexture.Point(shape.uvs[index]);
  }
  return std::span(mapped.data(), shape.count);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& area, const Affine& toWorld, const Paint& paint,
                            float borderScale) {
  const std::array columns = SliceAxis(sprite, 0, area, borderScale);
  for (const Run& row : SliceAxis(sprite, 1, area, borderScale)) {
    for (const Run& column : columns) {
      if (column.to <= column.from || row.to <= row.from) continue;
      DrawPatch(&sprite, {{column.from, row.from}, {column.to, row.to}},
                {{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}}, toWorld, paint);
    }
  }
}

void Painter::Fill(const Rect& area, const Affine& toWorld, const Paint& paint) {
  DrawPatch(nullptr, area, {}, toWorld, paint);
}

void Painter::DrawPatch(const Sprite* sprite, const Rect& area, const Rect& uv, const Affine& toWorld,
                        const Paint& paint) {
  // Turned, the parts would show cracks where they meet.
  const bool isUpright = toWorld.x.y == 0 && toWorld.y.x == 0;
  // A smooth white picture may fold into the colours under it, whole; a ring whose clear middle spares more than its
  // ink is drawn round that middle, and a picture at its own size whose outline spares more, in that.
  const bool showsWhole = sprite && ShowsWhole(*sprite, uv);
  const bool isOwnSize = showsWhole && area.min == sprite->bounds.min && area.max == sprite->bounds.max;
  const bool isDrawnWhole = (showsWhole && sprite->ringBeforeInk) || (isOwnSize && sprite->hullBeforeInk);
  if (!sprite || sprite->ink.empty() || sprite->alphaGrid || !isUpright || isDrawnWhole) {
    return DrawQuad(sprite, area, uv, toWorld, paint);
  }
  const Rect bounds = toWorld.Bounds(area);
  const Vec2 pixels = bounds.Size() * list.pixelsPerUnit;
  if (pixels.x * pixels.y < kLeastPartedPixels) return DrawQuad(sprite, area, uv, toWorld, paint);
  if (!Shows(bounds)) return;
  // An opaque tile scrolls in several parts, which together hide all under them.
  if (sprite->opaque && !paint.additive && paint.light.a >= 1 && cuts.empty()) {
    SpoilKeeping();
    list.Cover(Moved(bounds, offset).Intersection(Clip()));
  }

  const Rect wanted{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)};
  const auto placeOf = [&](Vec2 texel) { return area.min + (texel - uv.min) / uv.Size() * area.Size(); };
  for (Vec2 repeat = glm::floor(wanted.min); repeat.y < wanted.max.y; ++repeat.y) {
    for (repeat.x = std::floor(wanted.min.x); repeat.x < wanted.max.x; ++repeat.x) {
      for (const Rect& inked : sprite->ink) {
        const Rect part = Moved(inked, repeat).Intersection(wanted);
        if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
        DrawQuad(sprite, {placeOf(part.min), placeOf(part.max)}, Moved(part, -repeat), toWorld, paint);
      }
    }
  }
}

void Painter::DrawQuad(const Sprite* sprite, const Rect& area, const Rect& uv, const Affine& toWorld,
                       const Paint& paint) {
  // A whole picture drawn large is drawn as the shape round its ink, a ring as the parts round its clear middle, also
  // when stretched, as a vignette over the screen is.
  const float pixels = std::abs(toWorld.x.x * toWorld.y.y - toWorld.x.y * toWorld.y.x) * area.Size().x * area.Size().y *
                       list.pixelsPerUnit * list.pixelsPerUnit;
  const bool showsWhole = sprite && pixels >= kLeastOutlinedPixels && ShowsWhole(*sprite, uv);
  const bool isWhole = showsWhole && area.min == sprite->bounds.min && area.max == sprite->bounds.max;
  const auto drawShape = [&](std::span<const Vec2> shares) {
    // Most shapes have few corners, which are written in room that is not filled first.
    union Room {
      Room() {}
      std::array<Corner, kMostPlacedCorners> corners;
    } room;
    if (shares.size() > kMostPlacedCorners) hullShape.resize(shares.size());
    const std::span<Corner> corners(shares.size() > kMostPlacedCorners ? hullShape.data() : room.corners.data(),
                                    shares.size());
    const Vec2 size = area.Size();
    const Vec2 uvSize = uv.Size();
#ifndef __SSE2__
    for (std::size_t index = 0; index < shares.size(); ++index) {
      corners[index] = {toWorld.Point(area.min + shares[index] * size), uv.min + shares[index] * uvSize};
    }
#else
    // A corner's place and texel, each both coordinates at once, in the same sums.
    static_assert(offsetof(Corner, uv) == sizeof(Vec2) && offsetof(Corner, color) == 2 * sizeof(Vec2));
    const __m128 scale = _mm_setr_ps(size.x, size.y, uvSize.x, uvSize.y);
    const __m128 start = _mm_setr_ps(area.min.x, area.min.y, uv.min.x, uv.min.y);
    const __m128 across = _mm_setr_ps(toWorld.x.x, toWorld.x.y, 0, 0);
    const __m128 up = _mm_setr_ps(toWorld.y.x, toWorld.y.y, 0, 0);
    const __m128 origin = _mm_setr_ps(toWorld.origin.x, toWorld.origin.y, 0, 0);
    const __m128 white = _mm_set1_ps(1);
    const auto place = [&](std::size_t index) {
      const __m128 share = _mm_castpd_ps(_mm_load1_pd(reinterpret_cast<const double*>(&shares[index])));
      const __m128 local = _mm_add_ps(start, _mm_mul_ps(share, scale));
      const __m128 x = _mm_shuffle_ps(local, local, _MM_SHUFFLE(0, 0, 0, 0));
      const __m128 y = _mm_shuffle_ps(local, local, _MM_SHUFFLE(1, 1, 1, 1));
      const __m128 point = _mm_add_ps(origin, _mm_add_ps(_mm_mul_ps(across, x), _mm_mul_ps(up, y)));
      float* corner = &corners[index].position.x;
      _mm_storeu_ps(corner, _mm_shuffle_ps(point, local, _MM_SHUFFLE(3, 2, 1, 0)));
      _mm_storeu_ps(corner + 4, white);
      return point;
    };
    if (shares.empty()) return;
    // The bounds as the corners are placed, as `BoundsOf` finds them.
    __m128 low = place(0);
    __m128 high = low;
    for (std::size_t index = 1; index < shares.size(); ++index) {
      const __m128 point = place(index);
      low = _mm_min_ps(point, low);
      high = _mm_max_ps(point, high);
    }
    const Rect bounds = RectBetween(low, high);
    return Record(sprite ? sprite->page : DrawList::kPlainTexture, sprite, corners, paint, true, &bounds);
#endif
    Record(sprite ? sprite->page : DrawList::kPlainTexture, sprite, corners, paint, true);
  };
  if (showsWhole && pixels >= kLeastPartedPixels && !sprite->ringParts.empty()) {
    for (const std::vector<Vec2>& part : sprite->ringParts) drawShape(part);
    return;
  }
  if (isWhole && !sprite->hull.empty()) return drawShape(sprite->hull);
  const std::array<Corner, 4> corners{{
      {toWorld.Point(area.min), uv.min},
      {toWorld.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}},
      {toWorld.Point(area.max), uv.max},
      {toWorld.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}},
  }};
  // All in white, which the paint colours.
  Record(sprite ? sprite->page : DrawList::kPlainTexture, sprite, corners, paint, true);
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint) {
  Record(sprite ? sprite->page : DrawList::kPlainTexture, sprite, corners, paint);
}

Painter::Tint Painter::TintOf(const Color& color, const Paint& paint) { return QuickColoursOf(color, paint); }

void Painter::DrawTinted(const Sprite* sprite, std::span<const Corner> corners, std::span<const Tint> tints,
                         const Paint& paint) {
  // As `Record` would, step for step; one that is cut, or that may fold into the colours under it, is left to it.
  const int texture = sprite ? sprite->page : DrawList::kPlainTexture;
  if (!cuts.empty()) return Record(texture, sprite, corners, paint);
  if (corners.size() < 3 || paint.light.a <= 0) return;
  const Rect clip = Clip();
  // A band's parts have four corners, whose bounds are worked out as for any shape, without a loop.
  const auto boundsOf = [](std::span<const Corner> shape) {
    if (shape.size() != 4) return BoundsOf(shape);
#ifndef __SSE2__
    const Vec2 a = shape[0].position, b = shape[1].position, c = shape[2].position, d = shape[3].position;
    return Rect{{std::min(std::min(std::min(a.x, b.x), c.x), d.x), std::min(std::min(std::min(a.y, b.y), c.y), d.y)},
                {std::max(std::max(std::max(a.x, b.x), c.x), d.x), std::max(std::max(std::max(a.y, b.y), c.y), d.y)}};
#else
    // Both coordinates at once; as `std::min(bounds, place)`, a place is taken only when it lies beyond.
    const auto placeOf = [&](std::size_t index) {
      return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&shape[index].position)));
    };
    const __m128 a = placeOf(0), b = placeOf(1), c = placeOf(2), d = placeOf(3);
    return RectBetween(_mm_min_ps(d, _mm_min_ps(c, _mm_min_ps(b, a))), _mm_max_ps(d, _mm_max_ps(c, _mm_max_ps(b, a))));
#endif
  };
  const Rect bounds = Moved(boundsOf(corners), offset);
  if (!IsOpen(clip) || !clip.Overlaps(bounds)) return;
  if (HoldsView(bounds.Intersection(clip))) return Record(texture, sprite, corners, paint);

  const DrawList::Material material{.texture = texture,
                                    .showsPlain = sprite
                                                      ? !sprite->repeats && pageCopies::HasWhiteCorner(sprite->pageSize)
                                                      : texture == DrawList::kPlainTexture,
                                    .blends = !HidesItsBounds(sprite, corners, paint),
                                    .recolours = paint.grey > 0 || paint.dark.r + paint.dark.g + paint.dark.b > 0};
  DrawList::Vertex* vertex = nullptr;
  const Vec2 shift = offset;
  // Plain colour takes no mapping, and all its corners one place on the page.
  if (!sprite) {
    vertex = list.AddShape(material, paint.additive, clip, bounds, corners.size()).data();
#ifndef __SSE2__
    for (std::size_t index = 0; index < corners.size(); ++index) {
      *vertex++ = {corners[index].position + shift, pageCopies::kWhiteCorner, tints[index].light, tints[index].dark};
    }
#else
    // A corner's place, moved, and the page's white corner as one write, which adds that corner to nothing; its
    // colours as another.
    static_assert(offsetof(DrawList::Vertex, uv) == sizeof(Vec2) && sizeof(Tint) == 8 &&
                  offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
    const __m128 moved = _mm_setr_ps(shift.x, shift.y, pageCopies::kWhiteCorner.x, pageCopies::kWhiteCorner.y);
    for (std::size_t index = 0; index < corners.size(); ++index) {
      const __m128 place = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&corners[index].position)));
      _mm_storeu_ps(&vertex->position.x, _mm_add_ps(place, moved));
      std::memcpy(reinterpret_cast<char*>(vertex) + offsetof(DrawList::Vertex, light), &tints[index], sizeof(Tint));
      ++vertex;
    }
#endif
    return;
  }
  const Affine toTexture = TextureMapping(sprite, corners);
  vertex = list.AddShape(material, paint.additive, clip, bounds, corners.size()).data();
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Vec2 uv = texture == DrawList::kPlainTexture ? pageCopies::kWhiteCorner : toTexture.Point(corners[index].uv);
    *vertex++ = {corners[index].position + shift, uv, tints[index].light, tints[index].dark};
  }
}

void Painter::DrawLanes(const Sprite* sprite, const Rung& from, const Rung& to, const Paint& paint) {
  // As `DrawTinted` would draw each lane in turn, step for step; what it works out from the band and the painter
  // alone is worked out once for all of them.
  const int texture = sprite ? sprite->page : DrawList::kPlainTexture;
  static constexpr std::array<std::array<std::size_t, 2>, 3> kPlainLanes{{{0, 1}, {1, 2}, {2, 3}}};
  static constexpr std::array<std::array<std::size_t, 2>, 2> kSpriteLanes{{{0, 1}, {2, 3}}};
  const std::span<const std::array<std::size_t, 2>> lanes =
      sprite ? std::span<const std::array<std::size_t, 2>>(kSpriteLanes) : kPlainLanes;
  const auto cornersOf = [&](std::size_t low, std::size_t high) {
    return std::array{from.sides[low], to.sides[low], to.sides[high], from.sides[high]};
  };
  if (!cuts.empty()) {
    for (const auto& [low, high] : lanes) Record(texture, sprite, cornersOf(low, high), paint);
    return;
  }
  if (paint.light.a <= 0) return;
  const Rect clip = Clip();
  if (!IsOpen(clip)) return;

  const bool showsPlain =
      sprite ? !sprite->repeats && pageCopies::HasWhiteCorner(sprite->pageSize) : texture == DrawList::kPlainTexture;
  const bool recolours = paint.grey > 0 || paint.dark.r + paint.dark.g + paint.dark.b > 0;
  // Only an upright rectangle, solid at all its corners, of plain colour or an opaque picture that adds no light,
  // hides what it covers.
  const bool mayHide = (!sprite || sprite->opaque) && !paint.additive;
  // All but whether a lane blends.
  DrawList::Material material{.texture = texture, .showsPlain = showsPlain, .recolours = recolours};
  const Vec2 shift = offset;
  for (const auto& [low, high] : lanes) {
    const Corner& a = from.sides[low];
    const Corner& b = to.sides[low];
    const Corner& c = to.sides[high];
    const Corner& d = from.sides[high];
    // The bounds as `DrawTinted` finds them for four corners.
#ifndef __SSE2__
    const Vec2 pa = a.position, pb = b.position, pc = c.position, pd = d.position;
    const Rect bounds = Moved(Rect{{std::min(std::min(std::min(pa.x, pb.x), pc.x), pd.x),
                                    std::min(std::min(std::min(pa.y, pb.y), pc.y), pd.y)},
                                   {std::max(std::max(std::max(pa.x, pb.x), pc.x), pd.x),
                                    std::max(std::max(std::max(pa.y, pb.y), pc.y), pd.y)}},
                              offset);
#else
    const auto placeOf = [](const Corner& corner) {
      return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&corner.position)));
    };
    const __m128 pa = placeOf(a), pb = placeOf(b), pc = placeOf(c), pd = placeOf(d);
    const Rect bounds = Moved(RectBetween(_mm_min_ps(pd, _mm_min_ps(pc, _mm_min_ps(pb, pa))),
                                          _mm_max_ps(pd, _mm_max_ps(pc, _mm_max_ps(pb, pa)))),
                              offset);
#endif
    if (!clip.Overlaps(bounds)) continue;
    if (HoldsView(bounds.Intersection(clip))) {
      Record(texture, sprite, cornersOf(low, high), paint);
      continue;
    }
    const auto isSolid = [&](const Corner& corner) { return corner.color.a * paint.light.a >= 1; };
    const bool hides = mayHide && a.position.y == b.position.y && b.position.x == c.position.x &&
                       c.position.y == d.position.y && d.position.x == a.position.x && isSolid(a) && isSolid(b) &&
                       isSolid(c) && isSolid(d);
    material.blends = !hides;
    const std::array<const Tint*, 4> tints{&from.tints[low], &to.tints[low], &to.tints[high], &from.tints[high]};
    if (!sprite) {
      DrawList::Vertex* vertex = list.AddShape(material, paint.additive, clip, bounds, 4).data();
#ifndef __SSE2__
      for (std::size_t index = 0; const Corner* corner : {&a, &b, &c, &d}) {
        *vertex++ = {corner->position + shift, pageCopies::kWhiteCorner, tints[index]->light, tints[index]->dark};
        ++index;
      }
#else
      // As `DrawTinted` writes them: a corner's place, moved, and the page's white corner as one write, its colours
      // as another.
      const __m128 moved = _mm_setr_ps(shift.x, shift.y, pageCopies::kWhiteCorner.x, pageCopies::kWhiteCorner.y);
      const auto write = [&](__m128 place, const Tint& tint) {
        _mm_storeu_ps(&vertex->position.x, _mm_add_ps(place, moved));
        std::memcpy(reinterpret_cast<char*>(vertex) + offsetof(DrawList::Vertex, light), &tint, sizeof(Tint));
        ++vertex;
      };
      write(pa, from.tints[low]);
      write(pb, to.tints[low]);
      write(pc, to.tints[high]);
      write(pd, from.tints[high]);
#endif
      continue;
    }
    const std::array corners = cornersOf(low, high);
    const Affine toTexture = TextureMapping(sprite, corners);
    DrawList::Vertex* vertex = list.AddShape(material, paint.additive, clip, bounds, corners.size()).data();
    for (std::size_t index = 0; index < corners.size(); ++index) {
      const Vec2 uv =
          texture == DrawList::kPlainTexture ? pageCopies::kWhiteCorner : toTexture.Point(corners[index].uv);
      *vertex++ = {corners[index].position + shift, uv, tints[index]->light, tints[index]->dark};
    }
  }
}

void Painter::DrawGlyph(std::span<const Corner, 4> corners, float edge, const Paint& paint) {
  // Glyphs are greyed before they get here, which leaves the vertex's last byte free for the edge.
  Record(DrawList::kGlyphTexture, nullptr, corners, {.light = paint.light, .grey = edge, .additive = paint.additive});
}

std::span<const Corner> Painter::ApplyCuts(std::span<const Corner> corners) {
  cutShape.assign(corners.begin(), corners.end());
  for (const Cut& cut : cuts) {
    uncutShape.swap(cutShape);
    cutShape.clear();
    for (std::size_t index = 0; index < uncutShape.size(); ++index) {
      const Corner& from = uncutShape[index];
      const Corner& to = uncutShape[(index + 1) % uncutShape.size()];
      const float fromDepth = glm::dot(from.position - cut.point, cut.normal);
      const float toDepth = glm::dot(to.position - cut.point, cut.normal);
      if (fromDepth >= 0) cutShape.push_back(from);
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      const float t = fromDepth / (fromDepth - toDepth);
      cutShape.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
  }
  return cutShape;
}

void Painter::WorkOutColours(const Color& color, const Paint& paint) {
  colours.known = true;
  colours.color = color;
  colours.paint = paint;
  const Color lit = color * paint.light;
  const float alpha = std::min(lit.a, 1.0f);
  colours.light = {ToByte(lit.r * alpha), ToByte(lit.g * alpha), ToByte(lit.b * alpha),
                   ToByte(paint.additive ? 0 : alpha)};
  // Most paints leave black black and grey nothing.
  const bool keepsDark = paint.dark.r <= 0 && paint.dark.g <= 0 && paint.dark.b <= 0 && paint.grey <= 0;
  colours.dark = keepsDark ? std::array<std::uint8_t, 4>{}
                           : std::array{ToByte(paint.dark.r * alpha), ToByte(paint.dark.g * alpha),
                                        ToByte(paint.dark.b * alpha), ToByte(paint.grey)};
}

void Painter::Record(int texture, const Sprite* sprite, std::span<const Corner> corners, const Paint& paint,
                     bool isOneColour, const Rect* cornersBounds) {
  if (!cuts.empty()) {
    corners = ApplyCuts(corners);
    cornersBounds = nullptr;
  }
  if (corners.size() < 3 || paint.light.a <= 0) return;
  const Rect clip = Clip();
  Rect bounds = Moved(cornersBounds ? *cornersBounds : BoundsOf(corners), offset);
  if (!IsOpen(clip) || !clip.Overlaps(bounds)) return;

  // Written only when it is drawn.
  union Part {
    Part() {}
    std::array<Corner, 4> corners;
  } unfoldedPart;
  if (texture != DrawList::kGlyphTexture && HoldsView(bounds.Intersection(clip)) &&
      ShadeOf(sprite, corners, paint, offset, shade)) {
    // What may fold into the colours under it changes them, and is not kept.
    SpoilKeeping();
    if (const std::optional<Rect> unfolded = list.Veil(shade, clip, bounds)) {
      if (unfolded->Size().x <= 0) return list.NoteUnseen(texture);
      // It folded but round light that it could not cap, where it is drawn.
      unfoldedPart.corners = PartWithin(corners, Moved(*unfolded, -offset));
      corners = unfoldedPart.corners;
      bounds = *unfolded;
    }
  }

  const DrawList::Material material{
      .texture = texture,
      .showsPlain = sprite ? !sprite->repeats && pageCopies::HasWhiteCorner(sprite->pageSize)
                           : texture == DrawList::kPlainTexture,
      .blends = texture == DrawList::kGlyphTexture || !HidesItsBounds(sprite, corners, paint),
      .recolours = paint.grey > 0 || paint.dark.r + paint.dark.g + paint.dark.b > 0};
  const Affine& toTexture = TextureMapping(sprite, corners);
  DrawList::Vertex* vertex = list.AddShape(material, paint.additive, clip, bounds, corners.size()).data();
  // Most shapes have one colour at all their corners, which is then worked out once, or not at all when the shape
  // before had it in the same paint.
  if (!colours.known || !IsSame(corners[0].color, colours.color) || !IsSame(paint, colours.paint)) {
    WorkOutColours(corners[0].color, paint);
  }
  if (!isOneColour) {
    for (const Corner& corner : corners) {
      if (!IsSame(corner.color, colours.color)) WorkOutColours(corner.color, paint);
      const Vec2 uv = texture == DrawList::kPlainTexture ? pageCopies::kWhiteCorner : toTexture.Point(corner.uv);
      *vertex++ = {corner.position + offset, uv, colours.light, colours.dark};
    }
    return;
  }
  // Kept aside, as the vertices written might be thought to change them.
  const Vec2 shift = offset;
  const std::array<std::uint8_t, 4> light = colours.light;
  const std::array<std::uint8_t, 4> dark = colours.dark;
  if (texture == DrawList::kPlainTexture) {
    for (const Corner& corner : corners) *vertex++ = {corner.position + shift, pageCopies::kWhiteCorner, light, dark};
    return;
  }
  const Affine mapping = toTexture;
#ifndef __SSE2__
  for (const Corner& corner : corners) *vertex++ = {corner.position + shift, mapping.Point(corner.uv), light, dark};
#else
  // A corner's place and texel, each both coordinates at once, in the sums that `Affine::Point` makes.
  static_assert(offsetof(Corner, uv) == sizeof(Vec2) && offsetof(DrawList::Vertex, uv) == sizeof(Vec2) &&
                offsetof(DrawList::Vertex, dark) == offsetof(DrawList::Vertex, light) + 4);
  const __m128 moved = _mm_setr_ps(shift.x, shift.y, 0, 0);
  const __m128 across = _mm_setr_ps(mapping.x.x, mapping.x.y, 0, 0);
  const __m128 up = _mm_setr_ps(mapping.y.x, mapping.y.y, 0, 0);
  const __m128 origin = _mm_setr_ps(mapping.origin.x, mapping.origin.y, 0, 0);
  std::array<std::uint8_t, 8> bytes;
  std::memcpy(bytes.data(), light.data(), 4);
  std::memcpy(bytes.data() + 4, dark.data(), 4);
  const auto both = std::bit_cast<std::uint64_t>(bytes);
  for (const Corner& corner : corners) {
    const __m128 placeAndUv = _mm_loadu_ps(&corner.position.x);
    const __m128 u = _mm_shuffle_ps(placeAndUv, placeAndUv, _MM_SHUFFLE(2, 2, 2, 2));
    const __m128 v = _mm_shuffle_ps(placeAndUv, placeAndUv, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128 texel = _mm_add_ps(origin, _mm_add_ps(_mm_mul_ps(across, u), _mm_mul_ps(up, v)));
    _mm_storeu_ps(&vertex->position.x, _mm_movelh_ps(_mm_add_ps(placeAndUv, moved), texel));
    std::memcpy(reinterpret_cast<char*>(vertex) + offsetof(DrawList::Vertex, light), &both, sizeof both);
    ++vertex;
  }
#endif
}

const Affine& Painter::TextureMapping(const Sprite* sprite, std::span<const Corner> corners) {
  static constexpr Affine kSame;
  if (!sprite || sprite->repeats) return kSame;
  const float texels = TexelsPerPixel(*sprite, corners, list.pixelsPerUnit);
  const int copy = list.copies ? list.copies->Pick(sprite->page, texels) : pageCopies::CopyFor(texels);
  if (sprite->pageSize != mapping.pageSize || copy != mapping.copy) {
    mapping = {sprite->pageSize, copy, pageCopies::ToTexture(sprite->pageSize, copy)};
  }
  return mapping.toTexture;
}

std::array<float, 11> Painter::KeptState() const {
  const Rect clip = Clip();
  return {offset.x,        offset.y,        clip.min.x,      clip.min.y,      clip.max.x,        clip.max.y,
          list.view.min.x, list.view.min.y, list.view.max.x, list.view.max.y, list.pixelsPerUnit};
}

bool Painter::HasCopies(std::span<const int> pages) const {
  return !list.copies || std::ranges::all_of(pages, [&](int page) { return list.copies->Has(page); });
}

void Painter::StartKeeping(Kept& kept) {
  // It holds nothing until all of it is kept.
  kept.holds = false;
  if (keeping || !cuts.empty()) return;
  keeping = &kept;
  spoilt = false;
  kept.state = KeptState();
  kept.copies = list.copies;
  list.StartKeeping(kept.shapes);
}

void Painter::StopKeeping(Kept& kept) {
  if (keeping != &kept) return;
  keeping = nullptr;
  if (!list.StopKeeping() || spoilt) return;
  // Drawn from a page that lacks its smaller copies, a shape may ask for them, which drawing it again would not.
  kept.pages.clear();
  for (const DrawList::Kept::Shape& shape : kept.shapes.shapes) {
    const int page = shape.material.texture;
    if (page >= 0 && std::ranges::find(kept.pages, page) == kept.pages.end()) kept.pages.push_back(page);
  }
  kept.holds = HasCopies(kept.pages);
}

bool Painter::DrawKept(const Kept& kept) {
  // Compared as bits: a zero of the other sign might be drawn otherwise.
  const std::array<float, 11> state = KeptState();
  if (!kept.holds || !cuts.empty() || kept.copies != list.copies ||
      std::memcmp(state.data(), kept.state.data(), sizeof state) != 0 || !HasCopies(kept.pages)) {
    return false;
  }
  list.AddKept(kept.shapes);
  return true;
}

void Painter::PushClip(const Rect& worldArea) {
  if (clipDepth == kMaxClipDepth) throw std::length_error("clips are nested too deeply");
  const Rect clip = Clip().Intersection(Moved(worldArea, offset));
  clips[clipDepth++] = clip;
}

void Painter::PopClip() { clipDepth = std::max(0, clipDepth - 1); }

bool Painter::Shows(const Rect& worldArea) const {
  const Rect clip = Clip();
  return IsOpen(clip) && clip.Overlaps(Moved(worldArea, offset));
}

Rect Painter::ShownArea() const {
  const Rect clip = Clip();
  if (!IsOpen(clip)) return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  return Moved(clip, -offset);
}

inline bool Painter::HoldsView(const Rect& shown) const {
  constexpr float kRoundingError = 1e-3f;
  return shown.Contains(list.view.min + kRoundingError) && shown.Contains(list.view.max - kRoundingError);
}

Rect Painter::Clip() const { return clipDepth > 0 ? clips[clipDepth - 1] : list.view; }

}  // namespace pyre
