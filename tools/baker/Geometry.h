#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pyre {

/// Sources are drawn at twice screen size.
inline constexpr double kUnitsPerScreenPixel = 2;

/// A rectangle in SVG units, y down.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  Box United(const Box& other) const;
};

/// An SVG transform; the members are those of `matrix(a b c d e f)`.
struct Affine {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double e = 0;
  double f = 0;

  static Affine Parse(std::string_view transformList);
  static Affine Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Affine Rotation(double degrees);

  Affine operator*(const Affine& inner) const;
  Affine Inverse() const;
  bool IsMirrored() const { return a * d < b * c; }
  /// The clockwise turn that follows the mirroring, if there is any.
  double Degrees() const;
  /// The same place, turn and mirroring, without scale or skew.
  Affine Rigid() const;
  Box Around(const Box& box) const;
  std::string ToString() const;
};

/// Reads numbers separated by spaces or commas.
std::vector<double> ParseNumbers(std::string_view text);

}  // namespace pyre
