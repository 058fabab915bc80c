/*
 * Reads SVG transform and number lists, and composes, inverts, measures and prints the matrices
 * they give. A matrix takes a point to (a x + c y + e, b x + d y + f), and in a product the
 * right-hand factor acts first. The parsing, inversion and rigid form all depend on that order.
 * Input that cannot be read throws `std::runtime_error`.
 */
#include "Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pyre {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr std::string_view kSeparators = " ,\t\r\n";

void SkipSeparators(std::string_view& text) {
  // With nothing but separators left, the search gives `npos`; the minimum turns that into the
  // whole length, so the text becomes empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSeparators), text.size()));
}

Affine TransformStep(std::string_view name, const std::vector<double>& values) {
  const std::size_t count = values.size();
  if (name == "translate" && count >= 1) return Affine::Translation(values[0], count > 1 ? values[1] : 0);
  // With one value, `back()` is that same value, so "scale(2)" scales both axes.
  if (name == "scale" && count >= 1) return Affine::Scale(values[0], values.back());
  if (name == "rotate" && count == 1) return Affine::Rotation(values[0]);
  if (name == "rotate" && count == 3) {
    const Affine centre = Affine::Translation(values[1], values[2]);
    // Read from the right: the centre moves to the origin, the turn is made there, and the centre
    // moves back.
    return centre * Affine::Rotation(values[0]) * centre.Inverse();
  }
  if (name == "matrix" && count == 6) return {values[0], values[1], values[2], values[3], values[4], values[5]};
  throw std::runtime_error(fmt::format("cannot place a piece with {}({})", name, fmt::join(values, " ")));
}

}  // namespace

Box Box::United(const Box& other) const {
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Affine Affine::Parse(std::string_view transformList) {
  Affine result;
  for (SkipSeparators(transformList); !transformList.empty(); SkipSeparators(transformList)) {
    const std::size_t open = transformList.find('(');
    const std::size_t close = transformList.find(')', open);
    // A missing "(" is caught here too, since a search that starts at `npos` also finds nothing.
    if (close == std::string_view::npos) throw std::runtime_error(fmt::format("bad transform '{}'", transformList));
    const std::vector<double> values = ParseNumbers(transformList.substr(open + 1, close - open - 1));
    // Later steps go on the right and so act first: "translate(10) scale(2)" takes x = 3 to 16.
    result = result * TransformStep(transformList.substr(0, open), values);
    transformList.remove_prefix(close + 1);
  }
  return result;
}

Affine Affine::Rotation(double degrees) {
  const double sine = std::sin(degrees * kRadiansPerDegree);
  const double cosine = std::cos(degrees * kRadiansPerDegree);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Affine Affine::operator*(const Affine& inner) const {
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
          b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

// Undoes the shift first, then the linear part. The determinant must not be zero, as it is divided
// by.
Affine Affine::Inverse() const {
  const double determinant = a * d - b * c;
  return Affine{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0} * Translation(-e, -f);
}

// Measured from where the y axis goes, (c, d), because `Rigid` mirrors along x, which leaves that
// column as it is.
double Affine::Degrees() const { return std::atan2(-c, d) / kRadiansPerDegree; }

Affine Affine::Rigid() const { return Translation(e, f) * Rotation(Degrees()) * Scale(IsMirrored() ? -1 : 1, 1); }

Box Affine::Around(const Box& box) const {
  // Each corner becomes a box of no size, so that `United` can gather them; after a turn, any of
  // the four may be the outermost.
  const auto corner = [this](double x, double y) { return Box{a * x + c * y + e, b * x + d * y + f, 0, 0}; };
  const Box top = corner(box.x, box.y).United(corner(box.Right(), box.y));
  return top.United(corner(box.x, box.Bottom())).United(corner(box.Right(), box.Bottom()));
}

std::string Affine::ToString() const {
  std::vector<double> values = {a, b, c, d, e, f};
  // Rounded, and with no negative zero, so that equal transforms give equal text.
  for (double& value : values) value = std::round(value * 1e4) / 1e4 + 0.0;
  return fmt::format("matrix({})", fmt::join(values, " "));
}

std::vector<double> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (SkipSeparators(text); !text.empty(); SkipSeparators(text)) {
    // The number is parsed straight into the new last element. Parsing stops at the first
    // character that cannot continue it, so "10-5" gives 10 and -5 without a separator.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) throw std::runtime_error(fmt::format("'{}' is not a number", text));
    text.remove_prefix(end - text.data());
  }
  return numbers;
}

}  // namespace pyre
