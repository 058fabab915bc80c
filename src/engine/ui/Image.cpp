#include "engine/ui/Image.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/ui/Canvas.h"

namespace pyre {
namespace {

constexpr float kShineSeconds = 0.7f;
constexpr float kShineSlant = -20;
constexpr float kShineAlpha = 0.05f;
/// Bands of these half-widths add up to one with soft edges.
constexpr float kShineBands[] = {34, 31, 28, 25, 22, 19, 16, 12};
/// Dark ink takes little of the light, so outlines stay.
constexpr Color kShineOnInk{0.2f, 0.2f, 0.2f, 1};

/// Keeps drawing to one side of a line, given in an image's own space, for as long as it lives.
class Cut {
 public:
  Cut(Painter& painter, const Affine& toWorld, Vec2 point, Vec2 keptSide) : painter(painter) {
    const Vec2 along = toWorld.Vector({keptSide.y, -keptSide.x});
    const Vec2 normal{-along.y, along.x};
    painter.PushCut(toWorld.Point(point), normal * Sign(glm::dot(normal, toWorld.Vector(keptSide))));
  }
  Cut(const Cut&) = delete;
  Cut& operator=(const Cut&) = delete;
  ~Cut() { painter.PopCut(); }

 private:
  Painter& painter;
};

/// Whether the paint at most fades what it is over, as the interface's mostly does: white stays, black is a zero of
/// the first sign, which blends to just what it is blended with.
bool OnlyFades(const Paint& paint) {
  const auto zero = [](float value) { return value == 0 && !std::signbit(value); };
  return paint.light.r == 1 && paint.light.g == 1 && paint.light.b == 1 && zero(paint.dark.r) && zero(paint.dark.g) &&
         zero(paint.dark.b) && paint.grey == 0 && !paint.additive;
}

/// `Paint{light, additive}.Under(outer)`, bit for bit, for an outer paint that only fades by `alpha`: blending each
/// channel from black to white gives it back, but for a zero of the other sign, which adding a zero turns.
Paint Faded(const Color& light, float alpha, bool additive) {
  return {.light = {light.r + 0.0f, light.g + 0.0f, light.b + 0.0f, light.a * alpha}, .additive = additive};
}

}  // namespace

struct Image::Pass {
  Painter& painter;
  const Affine& toWorld;
  Rect area;
  Paint paint;
};

PYRE_BEHAVIOUR_AS(Image, "image", "sprite");

void Image::Bind(Fields& fields) {
  fields.Optional("sprite", sprite);
  plain = fields.Optional("color", color) && !sprite;
  SetFill(fields.Get("fill", 1.0f));
  fields.Optional("from", fillFrom);
  fields.Optional("border", borderScale);
  fields.Optional("stretch", stretches);
  fields.Optional("cover", covers);
  fields.Optional("additive", additive);
  fields.Optional("grey", grey);
  fields.Optional("shine", shineEvery);
}

void Image::SetSprite(const Sprite* value) {
  if (value == sprite && !plain) return;
  Service<ArtCatalog>().Expect(value);
  sprite = value;
  plain = false;
  UnsettleLayout(*GetNode());
}

void Image::SetNativeSize() {
  if (sprite) GetRect()->SetSize(sprite->frame.Size());
}

std::optional<Vec2> Image::ContentSize() {
  if (plain || IsSliced()) return std::nullopt;
  if (!sprite) return Vec2{};
  const Vec2 native = sprite->frame.Size();
  const Vec2 limit = GetRect()->SizeLimit();
  if (stretches || limit == Vec2{}) return native;
  return native * std::max(limit.x / native.x, limit.y / native.y);
}

Rect Image::PictureArea() const {
  const Rect area = GetRect()->Area();
  if (!sprite || IsSliced() || stretches) return area;
  const Vec2 zoom = area.Size() / sprite->frame.Size();
  return Rect::Around(area.Centre(),
                      sprite->frame.Size() * (covers ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y)));
}

void Image::Draw(Painter& painter, const Affine& toWorld, const Paint& outer) {
  if ((!sprite && !plain) || fill <= 0 || color.a <= 0) return;
  const Paint paint = OnlyFades(outer) ? Faded(color, outer.light.a, additive)
                                       : Paint{.light = color, .additive = additive}.Under(outer);
  const Pass pass{painter, toWorld, PictureArea(), grey ? GreyedOut(paint) : paint};
  // Drawn as before, it lies where it lay and hands the painter the shapes that it made then.
  const Look now = LookOf(pass);
  const bool same = now == drawn.look;
  const Rect bounds = same ? drawn.bounds : toWorld.Bounds(pass.area);
  if (!painter.Shows(bounds)) return;
  if (!same || !painter.DrawKept(drawn.shapes)) {
    drawn.look = now;
    drawn.bounds = bounds;
    painter.StartKeeping(drawn.shapes);
    DrawShapes(pass);
    painter.StopKeeping(drawn.shapes);
  }
  // The shine moves with the clock.
  if (fill >= 1 && shineEvery > 0 && pass.paint.grey == 0) DrawShine(pass);
}

Image::Look Image::LookOf(const Pass& pass) const {
  const Rect& area = pass.area;
  const Affine& place = pass.toWorld;
  const Paint& paint = pass.paint;
  return {.numbers = {area.min.x,    area.min.y,    area.max.x,     area.max.y,     place.x.x,     place.x.y,
                      place.y.x,     place.y.y,     place.origin.x, place.origin.y, paint.light.r, paint.light.g,
                      paint.light.b, paint.light.a, paint.dark.r,   paint.dark.g,   paint.dark.b,  paint.dark.a,
                      paint.grey,    fill,          borderScale},
          .sprite = sprite,
          .fillFrom = fillFrom,
          .plain = plain,
          .additive = paint.additive};
}

bool Image::Look::operator==(const Look& other) const {
  // Compared as bits: a zero of the other sign might be drawn otherwise.
  return std::memcmp(numbers.data(), other.numbers.data(), sizeof numbers) == 0 && sprite == other.sprite &&
         fillFrom == other.fillFrom && plain == other.plain && additive == other.additive;
}

void Image::DrawShapes(const Pass& pass) const {
  if (fill >= 1) {
    DrawWhole(pass);
  } else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::CounterClockwise) {
    DrawRing(pass);
  } else {
    DrawBar(pass);
  }
}

void Image::DrawWhole(const Pass& pass) const {
  if (sprite) {
    pass.painter.DrawStretched(*sprite, pass.area, pass.toWorld, pass.paint, borderScale);
  } else {
    pass.painter.Fill(pass.area, pass.toWorld, pass.paint);
  }
}

void Image::DrawBar(Pass pass) const {
  const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
  const bool rises = fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom;
  Vec2 growth{};
  growth[axis] = rises ? 1 : -1;
  const float whole = pass.area.Size()[axis];
  const Cut cut(pass.painter, pass.toWorld, growth * whole * (fill - 0.5f), -growth);

  // A nine-slice keeps its rounded end for as long as there is room for it.
  if (IsSliced()) {
    const SliceBorders& slice = sprite->slice;
    const float ends = borderScale * (axis == 0 ? slice.left + slice.right : slice.bottom + slice.top);
    const float unused = std::max(whole - std::max(whole * fill, ends), 0.0f);
    (rises ? pass.area.max : pass.area.min) -= growth * unused;
  }
  DrawWhole(pass);
}

void Image::DrawRing(const Pass& pass) const {
  constexpr float kHalfTurn = 180;
  const float turn = fillFrom == FillFrom::Clockwise ? -1 : 1;
  const float end = 2 * kHalfTurn * fill;
  // Two cuts make a wedge of at most half a turn.
  for (float from = 0; from < end; from += kHalfTurn) {
    const float to = std::min(from + kHalfTurn, end);
    const Cut start(pass.painter, pass.toWorld, {0, 0}, DirectionOf(turn * (from + 90)));
    const Cut stop(pass.painter, pass.toWorld, {0, 0}, DirectionOf(turn * (to - 90)));
    DrawWhole(pass);
  }
}

void Image::DrawShine(Pass pass) const {
  const float progress = static_cast<float>(std::fmod(Time::RealNow(), shineEvery)) / kShineSeconds;
  if (progress >= 1) return;
  const Vec2 across = Rotated(kRight, kShineSlant);
  const float reach = glm::dot(pass.area.Size() / 2.0f, glm::abs(across)) + kShineBands[0];
  const float middle = Lerp(-reach, reach, progress);
  pass.paint = {Color::White().WithAlpha(kShineAlpha * pass.paint.light.a), kShineOnInk, 0, true};
  for (float halfWidth : kShineBands) {
    const Cut behind(pass.painter, pass.toWorld, across * (middle - halfWidth), across);
    const Cut ahead(pass.painter, pass.toWorld, across * (middle + halfWidth), -across);
    DrawWhole(pass);
  }
}

}  // namespace pyre
