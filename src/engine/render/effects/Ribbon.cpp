#include "engine/render/effects/Ribbon.h"

#include "engine/render/ArtCatalog.h"

namespace pyre {
namespace {

/// A sharp bend is cut off where its mitre would be this many times the band's width.
constexpr float kMitreLimit = 2;
/// The share of a plain band's half width that is solid before it fades out.
constexpr float kSolidCore = 0.55f;

/// A plain band's colour at its edges, where it fades out.
Color EdgeOf(Color color) {
  color.a *= 0;
  return color;
}

/// Across the band, one unit wide along both legs, where `in` turns into `out`. Either may be zero at an end.
Vec2 Mitre(Vec2 in, Vec2 out) {
  const Vec2 leg = Length(out) > 0 ? out : in;
  const Vec2 middle = Length(in + out) > 0.01f ? Normalized(in + out) : leg;
  return Vec2(-middle.y, middle.x) / std::max(glm::dot(middle, leg), 1 / kMitreLimit);
}

}  // namespace

void Ribbon::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields.Optional("art", sprite);
  if (Vec2 widths{}; fields.Optional("width", widths)) {
    startWidth = widths.x;
    endWidth = widths.y;
  }
  fields.Optional("colors", colors);
  fields.Optional("textureScale", textureScale);
  fields.Optional("textureOffset", textureOffset);
  fields.Optional("tileLength", tileLength);
  fields.Optional("flow", flow);
  fields.Expect((sprite && sprite->repeats) || (tileLength == 0 && flow == 0), "only a tile can repeat or flow");
}

void Ribbon::DrawAlong(Painter& painter, std::span<const Vec2> points, const Affine& toWorld,
                       const Paint& paint) const {
  const auto legAfter = [&](std::size_t index) {
    return index + 1 < points.size() ? toWorld.Vector(points[index + 1] - points[index]) : Vec2{};
  };
  float length = 0;
  for (std::size_t index = 0; index < points.size(); ++index) length += Length(legAfter(index));
  if (length <= 0) return;

  Rung previous;
  Vec2 in{};
  float distance = 0;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Vec2 leg = legAfter(index);
    const Vec2 out = Normalized(leg);
    const float share = distance / length;
    const Color color = colors.At(share, Color::White());
    const Rung rung{toWorld.Point(points[index]),  Mitre(in, out) * Lerp(startWidth, endWidth, share) / 2.0f,
                    VAt(distance, length),         color,
                    Painter::TintOf(color, paint), sprite ? Painter::Tint{} : Painter::TintOf(EdgeOf(color), paint)};
    if (index > 0) DrawBetween(painter, previous, rung, paint);
    previous = rung;
    if (Length(out) > 0) in = out;
    distance += Length(leg);
  }
}

float Ribbon::VAt(float distance, float length) const {
  if (!sprite) return 0;
  if (!sprite->repeats) {
    return Lerp(sprite->uv.min.y, sprite->uv.max.y, distance / length * textureScale.x + textureOffset.x);
  }
  const float repeats = tileLength > 0 ? distance / tileLength : distance / length * textureScale.x;
  return static_cast<float>(std::fmod(Time::Now() * flow, 1.0)) - repeats - textureOffset.x;
}

void Ribbon::DrawBetween(Painter& painter, const Rung& from, const Rung& to, const Paint& paint) const {
  // `side` runs from -1 at one edge of the band to 1 at the other.
  const auto corner = [&](const Rung& rung, float side) {
    Corner made{rung.centre + rung.halfAcross * side, {0, rung.v}, rung.color};
    const float across = (1 - side) / 2;
    if (!sprite) {
      if (!(std::abs(side) < 1)) made.color = EdgeOf(made.color);
    } else if (sprite->repeats) {
      made.uv.x = across * textureScale.y + textureOffset.y;
    } else {
      made.uv.x = Lerp(sprite->uv.min.x, sprite->uv.max.x, across * textureScale.y + textureOffset.y);
    }
    return made;
  };
  const auto tintOf = [&](const Rung& rung, float side) {
    return !sprite && !(std::abs(side) < 1) ? rung.edgeTint : rung.tint;
  };
  const auto lane = [&](float low, float high) {
    const std::array corners{corner(from, low), corner(to, low), corner(to, high), corner(from, high)};
    const std::array tints{tintOf(from, low), tintOf(to, low), tintOf(to, high), tintOf(from, high)};
    painter.DrawTinted(sprite, corners, tints, paint);
  };

  // Two lanes even with a sprite: its middle then stays straight where the band tapers.
  const float core = sprite ? 0 : kSolidCore;
  lane(-1, -core);
  if (core > 0) lane(-core, core);
  lane(core, 1);
}

}  // namespace pyre
