#include "engine/render/effects/Ribbon.h"

#include "engine/render/ArtCatalog.h"

namespace pyre {
namespace {

/// A sharp bend is cut off where its mitre would be this many times the band's width.
constexpr float kMitreLimit = 2;
/// The share of a plain band's half width that is solid before it fades out.
constexpr float kSolidCore = 0.55f;
/// A leg shorter than this has no direction, as for `Normalized`.
constexpr float kShortestLeg = 1e-5f;

/// A plain band's colour at its edges, where it fades out.
Color EdgeOf(Color color) {
  color.a *= 0;
  return color;
}

/// Whether a vector's length is above 0, without taking the root.
bool HasLength(Vec2 vector) { return glm::dot(vector, vector) > 0; }

/// Across the band, one unit wide along both legs, where `in` turns into `out`. Either may be zero at an end.
Vec2 Mitre(Vec2 in, Vec2 out) {
  const Vec2 leg = HasLength(out) ? out : in;
  // Long enough, the sum is normalized as `Normalized` would.
  const Vec2 both = in + out;
  const float length = Length(both);
  const Vec2 middle = length > 0.01f ? both / length : leg;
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
  // The legs of a band of a few dozen points are measured once, for its length and again along it.
  constexpr std::size_t kMeasuredLegs = 64;
  std::array<float, kMeasuredLegs> legLengths;
  float length = 0;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const float legLength = Length(legAfter(index));
    if (index < kMeasuredLegs) legLengths[index] = legLength;
    length += legLength;
  }
  if (length <= 0) return;

  // A plain band is clear at its edges, which leaves their colours under the paint the same whatever the colour.
  const Painter::Tint edgeTint = Painter::TintOf(EdgeOf(Color::White()), paint);
  std::array<Rung, 2> rungs;
  Vec2 in{};
  float distance = 0;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Vec2 leg = legAfter(index);
    const float legLength = index < kMeasuredLegs ? legLengths[index] : Length(leg);
    // As `Normalized` makes it.
    const Vec2 out = legLength > kShortestLeg ? leg / legLength : Vec2{};
    const float share = distance / length;
    Rung& rung = rungs[index % 2];
    Place(rung, toWorld.Point(points[index]), Mitre(in, out) * Lerp(startWidth, endWidth, share) / 2.0f,
          VAt(distance, length), colors.At(share, Color::White()), paint, edgeTint);
    if (index > 0) painter.DrawLanes(sprite, rungs[(index + 1) % 2], rung, paint);
    if (HasLength(out)) in = out;
    distance += legLength;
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

void Ribbon::Place(Rung& rung, Vec2 centre, Vec2 halfAcross, float v, const Color& color, const Paint& paint,
                   const Painter::Tint& edgeTint) const {
  const Painter::Tint tint = Painter::TintOf(color, paint);
  // A plain band is clear at its edges, from -1 across it to 1, and solid in its core between them.
  if (!sprite) {
    const Color edge = EdgeOf(color);
    rung.sides = {
        Corner{centre + halfAcross * -1.0f, {0, v}, edge}, Corner{centre + halfAcross * -kSolidCore, {0, v}, color},
        Corner{centre + halfAcross * kSolidCore, {0, v}, color}, Corner{centre + halfAcross * 1.0f, {0, v}, edge}};
    rung.tints = {edgeTint, tint, tint, edgeTint};
    return;
  }
  // `side` runs from -1 at one edge to 1 at the other; a sprite's middle is made on either side of 0, as each of its
  // lanes has it.
  const std::array sides{-1.0f, -0.0f, 0.0f, 1.0f};
  for (std::size_t index = 0; index < sides.size(); ++index) {
    const float side = sides[index];
    Corner& made = rung.sides[index];
    made = {centre + halfAcross * side, {0, v}, color};
    rung.tints[index] = tint;
    const float across = (1 - side) / 2;
    if (sprite->repeats) {
      made.uv.x = across * textureScale.y + textureOffset.y;
    } else {
      made.uv.x = Lerp(sprite->uv.min.x, sprite->uv.max.x, across * textureScale.y + textureOffset.y);
    }
  }
}

}  // namespace pyre
