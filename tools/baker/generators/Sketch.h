#pragma once

#include <glm/vec2.hpp>
#include <initializer_list>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace pyre::landscape {

using Point = glm::vec2;
using Outline = std::vector<Point>;

inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// A colour that can be mixed.
struct Rgb {
  static Rgb Parse(std::string_view hex);
  Rgb Toward(Rgb other, float share) const;
  std::string Hex() const;

  float red = 0;
  float green = 0;
  float blue = 0;
};

/// The three tones of one material.
struct Tones {
  Rgb light;
  Rgb mid;
  Rgb dark;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kShade{35, 35, 90};

/// The attributes of the element that asks for a drawing. Throws on one that is missing or malformed.
class Recipe {
 public:
  explicit Recipe(std::map<std::string, std::string> attributes) : attributes(std::move(attributes)) {}

  /// The `seed` attribute, or else a number that follows from all the others.
  unsigned Seed() const;
  bool Has(const std::string& name) const { return attributes.contains(name); }
  const std::string& Text(const std::string& name) const;
  std::string Text(const std::string& name, const std::string& fallback) const;
  float Number(const std::string& name) const;
  float Number(const std::string& name, float fallback) const;
  std::vector<std::string> List(const std::string& name) const;
  Point Pair(const std::string& name) const;
  Outline Points(const std::string& name) const;

  /// One or more materials, each written "light mid dark".
  std::vector<Tones> Materials(const std::string& name, const std::string& fallback) const;
  Tones Material(const std::string& name, const std::string& fallback) const;

 private:
  std::map<std::string, std::string> attributes;
};

/// SVG being written by rule, with the dice that vary it. The same seed gives the same drawing on every machine.
class Sketch {
 public:
  /// `idPrefix` keeps its definitions apart from those of other sketches in the same file.
  Sketch(unsigned seed, std::string idPrefix) : dice(seed), idPrefix(std::move(idPrefix)) {}

  float Roll(float low, float high);
  bool Chance(float share) { return Roll(0, 1) < share; }
  Point Jitter(Point reach);

  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[dice() % choices.size()];
  }

  /// A paint that runs evenly through `stops` from the top of a shape to its bottom.
  std::string Downward(std::initializer_list<Rgb> stops);
  /// The paint of an upright cylinder.
  std::string Rounded(const Tones& tones);
  /// The paint of a ball lit from above.
  std::string TopLit(const Tones& tones);

  void Fill(std::string_view path, std::string_view paint, float opacity = 1);
  void Fill(std::string_view path, Rgb colour, float opacity = 1) { Fill(path, colour.Hex(), opacity); }
  void Stroke(std::string_view path, Rgb colour, float width, float opacity = 1);
  void Write(std::string_view markup) { body += markup; }

  /// Starts a group whose origin is at `position`; `End` closes it.
  void Begin(Point position, Point scale, float degrees = 0);
  /// Starts a group that shows only inside `path`; `End` closes it.
  void BeginClip(std::string_view path);
  /// Starts a group that dissolves downward out of `path`, over about `distance`; `End` closes it.
  void BeginFade(std::string_view path, float distance);
  void End() { body += "</g>\n"; }

  /// Takes back all that was drawn since `Mark`, so that it can be written more than once.
  size_t Mark() const { return body.size(); }
  std::string Lift(size_t mark);

  std::string Finish() const;

 private:
  /// Ids come from the content, so equal definitions are shared.
  std::string Define(std::string_view element, std::string_view attributes, std::string_view content);

  std::mt19937 dice;
  std::string idPrefix;
  std::map<std::string, std::string> definitions;
  std::string body;
};

Point Direction(float radians);
Outline Shifted(Outline outline, Point shift);
Outline Scaled(Outline outline, Point scale);
/// Cuts the corners of a closed outline, `passes` times over.
Outline Smoothed(Outline outline, int passes);
/// Corners spread unevenly round an ellipse; `wobble` is the share by which each may stray.
Outline Blob(Sketch& sketch, Point radius, int corners, float wobble);

std::string Polyline(const Outline& points);
std::string Polygon(const Outline& outline);
std::string Ellipse(Point centre, Point radius);
std::string Box(Point topLeft, Point size);
/// Joins the corners of a clockwise outline with bulges, as on foliage or a cloud.
std::string Scalloped(const Outline& outline, float bulge);
/// A pointed leaf from `root` to `tip`, curved sideways by `bend`.
std::string Leaf(Point root, Point tip, float width, float bend);

}  // namespace pyre::landscape
