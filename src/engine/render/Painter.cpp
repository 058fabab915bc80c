#include "engine/render/Painter.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/render/ArtCatalog.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageCopies.h"

namespace pyre {
namespace {

/// Drawn smaller than this many screen pixels, a picture is drawn whole: its parts would cost more to record than the
/// pixels that they spare.
constexpr float kLeastPartedPixels = 100 * 100;

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }

Rect Moved(const Rect& area, Vec2 by) { return {area.min + by, area.max + by}; }

bool IsUprightRectangle(std::span<const Corner> corners) {
  return corners.size() == 4 && corners[0].position.y == corners[1].position.y &&
         corners[1].position.x == corners[2].position.x && corners[2].position.y == corners[3].position.y &&
         corners[3].position.x == corners[0].position.x;
}

bool HidesItsBounds(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint) {
  const auto isSolid = [&](const Corner& corner) { return corner.color.a * paint.light.a >= 1; };
  return (!sprite || sprite->opaque) && !paint.additive && IsUprightRectangle(corners) &&
         std::ranges::all_of(corners, isSolid);
}

/// A see-through colour that is even across and fades evenly upwards, if any: a blank or ramp picture, upright, of
/// one colour, that neither adds nor recolours.
std::optional<DrawList::Fade> FadeOf(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint,
                                     Vec2 offset) {
  const auto isLikeFirst = [&](const Corner& corner) { return corner.color == corners[0].color; };
  const bool isPlain = sprite && (sprite->blank || sprite->ramp) && !sprite->repeats;
  const bool isTinted = paint.grey > 0 || paint.dark.r + paint.dark.g + paint.dark.b > 0;
  if (!isPlain || isTinted || paint.additive || !IsUprightRectangle(corners) ||
      !std::ranges::all_of(corners, isLikeFirst)) {
    return std::nullopt;
  }
  const Color colour = corners[0].color * paint.light;
  const auto colourAt = [&](const Corner& corner) {
    const float share = (corner.uv.y - sprite->uv.min.y) / (sprite->uv.max.y - sprite->uv.min.y);
    const float alpha = colour.a * (sprite->ramp ? glm::mix(sprite->ramp->x, sprite->ramp->y, share) : 1.0f);
    return Color{colour.r * alpha, colour.g * alpha, colour.b * alpha, alpha};
  };
  // Corners 0 and 1 lie on one edge, 2 and 3 on the other.
  const bool zeroIsLow = corners[0].position.y < corners[2].position.y;
  const Corner& low = corners[zeroIsLow ? 0 : 2];
  const Corner& high = corners[zeroIsLow ? 2 : 0];
  const DrawList::Fade fade{.low = colourAt(low),
                            .high = colourAt(high),
                            .lowY = low.position.y + offset.y,
                            .highY = high.position.y + offset.y};
  if (std::max(fade.low.a, fade.high.a) >= 1 || colourAt(corners[1]).a != fade.low.a ||
      colourAt(corners[3]).a != fade.high.a) {
    return std::nullopt;
  }
  return fade;
}

Affine PageToTexture(const Sprite* sprite, std::span<const Corner> corners, DrawList& list) {
  if (!sprite || sprite->repeats) return {};
  const auto texelsPerPixel = [&](const Corner& other) {
    const float pixels = list.pixelsPerUnit * glm::length(other.position - corners[0].position);
    return pixels > 0 ? glm::length((other.uv - corners[0].uv) * sprite->pageSize) / pixels : 0;
  };
  const float texels = std::max(texelsPerPixel(corners[1]), texelsPerPixel(corners.back()));
  const bool hasCopies = !list.copies || list.copies->Has(sprite->page);
  if (!hasCopies && pageCopies::IsSmall(texels)) list.copies->Want(sprite->page);
  return pageCopies::ToTexture(sprite->pageSize, hasCopies ? texels : 0);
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
  for (std::size_t run = 0; run < runs.size(); ++run) {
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
  if (!sprite || sprite->ink.empty() || !isUpright) return DrawQuad(sprite, area, uv, toWorld, paint);
  const Rect bounds = toWorld.Bounds(area);
  const Vec2 pixels = bounds.Size() * list.pixelsPerUnit;
  if (pixels.x * pixels.y < kLeastPartedPixels) return DrawQuad(sprite, area, uv, toWorld, paint);
  if (!Shows(bounds)) return;
  // An opaque tile scrolls in several parts, which together hide all under them.
  if (sprite->opaque && !paint.additive && paint.light.a >= 1 && cuts.empty()) {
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
  const std::array<Corner, 4> corners{{
      {toWorld.Point(area.min), uv.min},
      {toWorld.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}},
      {toWorld.Point(area.max), uv.max},
      {toWorld.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}},
  }};
  DrawPolygon(sprite, corners, paint);
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Corner> corners, const Paint& paint) {
  Record(sprite ? sprite->page : DrawList::kPlainTexture, sprite, corners, paint);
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

void Painter::Record(int texture, const Sprite* sprite, std::span<const Corner> corners, const Paint& paint) {
  if (!cuts.empty()) corners = ApplyCuts(corners);
  if (corners.size() < 3 || paint.light.a <= 0) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  if (!Shows(bounds)) return;

  const auto veil = texture != DrawList::kGlyphTexture ? FadeOf(sprite, corners, paint, offset) : std::nullopt;
  if (veil && list.Veil(*veil, Clip(), Moved(bounds, offset))) {
    list.NoteUnseen(texture);
    return;
  }

  const DrawList::Material material{
      .texture = texture,
      .showsPlain = sprite ? !sprite->repeats && pageCopies::HasWhiteCorner(sprite->pageSize)
                           : texture == DrawList::kPlainTexture,
      .blends = texture == DrawList::kGlyphTexture || !HidesItsBounds(sprite, corners, paint),
      .recolours = paint.grey > 0 || paint.dark.r + paint.dark.g + paint.dark.b > 0};
  const Affine toTexture = PageToTexture(sprite, corners, list);
  auto vertex = list.AddShape(material, paint.additive, Clip(), Moved(bounds, offset), corners.size()).begin();
  // Most shapes have one colour at all their corners, which is then worked out once.
  const Color* worked = nullptr;
  std::array<std::uint8_t, 4> light{};
  std::array<std::uint8_t, 4> dark{};
  for (const Corner& corner : corners) {
    if (!worked || corner.color != *worked) {
      worked = &corner.color;
      const Color lit = corner.color * paint.light;
      const float alpha = std::min(lit.a, 1.0f);
      light = {ToByte(lit.r * alpha), ToByte(lit.g * alpha), ToByte(lit.b * alpha), ToByte(paint.additive ? 0 : alpha)};
      dark = {ToByte(paint.dark.r * alpha), ToByte(paint.dark.g * alpha), ToByte(paint.dark.b * alpha),
              ToByte(paint.grey)};
    }
    const Vec2 uv = texture == DrawList::kPlainTexture ? pageCopies::kWhiteCorner : toTexture.Point(corner.uv);
    *vertex++ = {corner.position + offset, uv, light, dark};
  }
}

void Painter::PushClip(const Rect& worldArea) {
  if (clipDepth == kMaxClipDepth) throw std::length_error("clips are nested too deeply");
  const Rect clip = Clip().Intersection(Moved(worldArea, offset));
  clips[clipDepth++] = clip;
}

void Painter::PopClip() { clipDepth = std::max(0, clipDepth - 1); }

bool Painter::Shows(const Rect& worldArea) const {
  const Rect clip = Clip();
  return clip.min.x < clip.max.x && clip.min.y < clip.max.y && clip.Overlaps(Moved(worldArea, offset));
}

Rect Painter::Clip() const { return clipDepth > 0 ? clips[clipDepth - 1] : list.view; }

}  // namespace pyre
