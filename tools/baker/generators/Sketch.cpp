/*
 * Turns recipe attributes into numbers, colours and points, and drawing calls into SVG text. Fill,
 * Stroke and the Begin calls append to `body`, while gradients, clips and masks go through Define
 * into `definitions` and come back as a url to refer to; Finish joins the two. Each group that a
 * Begin call opens needs its own End, or the markup stays unbalanced. Roll and what builds on it
 * advance the shared `dice`, so the order of calls shapes the picture.
 */
#include "Sketch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <sstream>
#include <stdexcept>

namespace pyre::landscape {
namespace {

std::string Spell(Point point) { return fmt::format("{:.1f} {:.1f} ", point.x, point.y); }

// With y pointing down, the left of rightward travel is up; on a clockwise outline this is
// outward.
Point LeftOf(Point along) { return {along.y, -along.x}; }

std::string Stops(std::initializer_list<Rgb> colours) {
  std::string stops;
  float index = 0;
  for (const Rgb& colour : colours) {
    // Needs at least two colours, as a single one gives 0 / 0. Three land at 0, 0.5 and 1.
    stops += fmt::format(R"(<stop offset="{:.2f}" stop-color="{}"/>)", index++ / (colours.size() - 1), colour.Hex());
  }
  return stops;
}

std::vector<std::string> Words(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

float ToNumber(const std::string& word) {
  std::istringstream stream(word);
  float number = 0;
  // The second test rejects trailing characters: "12m" yields 12 but leaves the stream short of
  // its end.
  if (!(stream >> number) || !stream.eof()) throw std::runtime_error(fmt::format("'{}' is not a number", word));
  return number;
}

}  // namespace

Rgb Rgb::Parse(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos) {
    throw std::runtime_error(fmt::format("'{}' is not a colour of the form #rrggbb", hex));
  }
  // Six checked digits fit an int, so stoi cannot throw. For #c09e86 the parts are 192, 158 and
  // 134.
  const int packed = std::stoi(std::string(hex.substr(1)), nullptr, 16);
  return {float(packed >> 16), float(packed >> 8 & 0xff), float(packed & 0xff)};
}

Rgb Rgb::Toward(Rgb other, float share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share)};
}

// Fractions are cut off, and a channel must lie within 0 to 255 to fill exactly two digits.
std::string Rgb::Hex() const { return fmt::format("#{:02x}{:02x}{:02x}", int(red), int(green), int(blue)); }

unsigned Recipe::Seed() const {
  if (Has("seed")) return unsigned(Number("seed"));
  unsigned seed = 0;
  // Mixes in the values but not the names, and wraps on overflow as unsigned numbers do. A single
  // value "ab" gives 97 * 31 + 98 = 3105.
  for (const auto& [name, value] : attributes) {
    for (const char letter : value) seed = seed * 31 + unsigned(letter);
  }
  return seed;
}

const std::string& Recipe::Text(const std::string& name) const {
  if (!Has(name)) throw std::runtime_error(fmt::format("the attribute '{}' is missing", name));
  return attributes.at(name);
}

std::string Recipe::Text(const std::string& name, const std::string& fallback) const {
  return Has(name) ? Text(name) : fallback;
}

float Recipe::Number(const std::string& name) const { return ToNumber(Text(name)); }

float Recipe::Number(const std::string& name, float fallback) const { return Has(name) ? Number(name) : fallback; }

std::vector<std::string> Recipe::List(const std::string& name) const {
  std::vector<std::string> words = Words(Text(name));
  if (words.empty()) throw std::runtime_error(fmt::format("'{}' is empty", name));
  return words;
}

// List rejects an empty text and Points an odd count, so there is a first pair; further pairs are
// ignored.
Point Recipe::Pair(const std::string& name) const { return Points(name).front(); }

Outline Recipe::Points(const std::string& name) const {
  const auto words = List(name);
  if (words.size() % 2 != 0) throw std::runtime_error(fmt::format("'{}' takes pairs of numbers", name));
  Outline points;
  for (size_t i = 0; i < words.size(); i += 2) points.emplace_back(ToNumber(words[i]), ToNumber(words[i + 1]));
  return points;
}

std::vector<Tones> Recipe::Materials(const std::string& name, const std::string& fallback) const {
  const auto words = Words(Text(name, fallback));
  if (words.empty() || words.size() % 3 != 0)
    throw std::runtime_error(fmt::format("'{}' takes colours in threes", name));
  std::vector<Tones> materials;
  for (size_t i = 0; i < words.size(); i += 3) {
    materials.push_back({Rgb::Parse(words[i]), Rgb::Parse(words[i + 1]), Rgb::Parse(words[i + 2])});
  }
  return materials;
}

Tones Recipe::Material(const std::string& name, const std::string& fallback) const {
  return Materials(name, fallback).front();
}

float Sketch::Roll(float low, float high) { return std::lerp(low, high, float(dice() / double(std::mt19937::max()))); }

// Braces fix the order of the rolls, x before y; as arguments in parentheses they could come in
// either order.
Point Sketch::Jitter(Point reach) { return Point{Roll(-reach.x, reach.x), Roll(-reach.y, reach.y)}; }

std::string Sketch::Define(std::string_view element, std::string_view attributes, std::string_view content) {
  // The id is a hash of this text, so equal definitions share one entry. It ends with the
  // element's name, which keeps a gradient and a clip with equal content apart.
  const std::string rest = fmt::format("{}>{}</{}>\n", attributes, content, element);
  const std::string id = fmt::format("{}-{:x}", idPrefix, std::hash<std::string>{}(rest));
  definitions.try_emplace(id, fmt::format(R"(<{} id="{}" {})", element, id, rest));
  return fmt::format("url(#{})", id);
}

// Runs from the top to the bottom of the bounding box of whatever it fills, so one gradient adapts
// to each shape.
std::string Sketch::Downward(std::initializer_list<Rgb> stops) {
  return Define("linearGradient", R"(x2="0" y2="1")", Stops(stops));
}

std::string Sketch::Rounded(const Tones& tones) {
  return Define("linearGradient", "", Stops({tones.mid, tones.light, tones.mid, tones.dark}));
}

std::string Sketch::TopLit(const Tones& tones) {
  const Rgb shoulder = tones.light.Toward(tones.mid, 0.25f);
  return Define("radialGradient", R"(cx=".46" cy=".14" r=".92")",
                Stops({tones.light, shoulder, tones.mid, tones.dark}));
}

void Sketch::Fill(std::string_view path, std::string_view paint, float opacity) {
  body += fmt::format(R"(<path d="{}" fill="{}" fill-opacity="{:.2f}"/>)", path, paint, opacity);
}

void Sketch::Stroke(std::string_view path, Rgb colour, float width, float opacity) {
  body += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-opacity="{:.2f}"/>)", path,
                      colour.Hex(), width, opacity);
}

void Sketch::Begin(Point position, Point scale, float degrees) {
  // SVG applies these from right to left: scale, turn, then move, so `position` itself is not
  // scaled.
  body += fmt::format(R"svg(<g transform="translate({}) rotate({:.1f}) scale({:.3f} {:.3f})">)svg", Spell(position),
                      degrees, scale.x, scale.y);
}

void Sketch::BeginClip(std::string_view path) {
  const std::string clip = Define("clipPath", "", fmt::format(R"(<path d="{}"/>)", path));
  body += fmt::format(R"(<g clip-path="{}">)", clip);
}

void Sketch::BeginFade(std::string_view path, float distance) {
  // Blurs along y alone. A distance of 80 gives a deviation of 20, so most of the fade spans two
  // deviations either side of the edge. The enlarged region leaves room for the blur, which would
  // otherwise be cut off.
  const std::string blur = Define("filter", R"(y="-50%" height="200%" color-interpolation-filters="sRGB")",
                                  fmt::format(R"(<feGaussianBlur stdDeviation="0 {:.1f}"/>)", distance / 4));
  const std::string shape = fmt::format(R"(<path d="{}" fill="#fff" filter="{}"/>)", path, blur);
  body += fmt::format(R"(<g mask="{}">)", Define("mask", "", shape));
}

// Groups opened since the mark must be closed before the cut. Definitions stay behind, so the
// returned text can be written back more than once.
std::string Sketch::Lift(size_t mark) {
  std::string drawn = body.substr(mark);
  body.resize(mark);
  return drawn;
}

std::string Sketch::Finish() const {
  std::string markup = "<defs>";
  for (const auto& [id, definition] : definitions) markup += definition;
  return markup + R"(</defs><g stroke-linejoin="round" stroke-linecap="round">)" + body + "</g>";
}

Point Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

Outline Shifted(Outline outline, Point shift) {
  for (Point& point : outline) point += shift;
  return outline;
}

Outline Scaled(Outline outline, Point scale) {
  for (Point& point : outline) point *= scale;
  return outline;
}

Outline Smoothed(Outline outline, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Outline cut;
    for (size_t i = 0; i < outline.size(); ++i) {
      const Point next = outline[(i + 1) % outline.size()];
      // Each edge yields two points and the old corners vanish, so a pass rounds the outline and
      // doubles its count: 13 become 26, then 52.
      cut.push_back(glm::mix(outline[i], next, 0.25f));
      cut.push_back(glm::mix(outline[i], next, 0.75f));
    }
    outline = std::move(cut);
  }
  return outline;
}

Outline Blob(Sketch& sketch, Point radius, int corners, float wobble) {
  Outline outline;
  const float start = sketch.Roll(0, kTurn);
  for (int corner = 0; corner < corners; ++corner) {
    // Corners stray by at most a fifth of a step, so neighbours stay at least 0.6 of a step apart
    // and the outline runs clockwise without turning back.
    const float angle = start + (corner + sketch.Roll(-0.2f, 0.2f)) * kTurn / corners;
    outline.push_back(Direction(angle) * radius * sketch.Roll(1 - wobble, 1 + wobble));
  }
  return outline;
}

std::string Polyline(const Outline& points) {
  std::string path = points.empty() ? "" : "M";
  for (const Point point : points) path += Spell(point);
  return path;
}

std::string Polygon(const Outline& outline) { return outline.empty() ? "" : Polyline(outline) + "Z"; }

std::string Ellipse(Point centre, Point radius) {
  const Point reach{radius.x, 0};
  // Two half arcs, since a single SVG arc cannot end where it starts. Both run clockwise, like
  // Box.
  return fmt::format("M{0}A{2}0 1 1 {1}A{2}0 1 1 {0}Z", Spell(centre - reach), Spell(centre + reach), Spell(radius));
}

std::string Box(Point topLeft, Point size) {
  return Polygon({topLeft, topLeft + Point{size.x, 0}, topLeft + size, topLeft + Point{0, size.y}});
}

// Needs at least one point and a clockwise outline, or the scallops turn inward. A curve reaches
// half as far as its control point: an edge of 20 with a bulge of 0.45 puts the control 9 out and
// the peak 4.5.
std::string Scalloped(const Outline& outline, float bulge) {
  std::string path = "M" + Spell(outline.back());
  Point from = outline.back();
  for (const Point to : outline) {
    path += "Q" + Spell((from + to) / 2.f + LeftOf(to - from) * bulge) + Spell(to);
    from = to;
  }
  return path + "Z";
}

std::string Leaf(Point root, Point tip, float width, float bend) {
  // Root and tip must differ, or there is no direction to normalize. The curves reach halfway to
  // their control points, so the leaf is `width` across in all and bows by half of `bend`.
  const Point side = glm::normalize(LeftOf(tip - root));
  const Point middle = (root + tip) / 2.f + side * bend;
  return fmt::format("M{0}Q{1}{2}Q{3}{0}Z", Spell(root), Spell(middle + side * width), Spell(tip),
                     Spell(middle - side * width));
}

}  // namespace pyre::landscape
