/*
 * Writes numbers and texts by short style strings, fills patterns with them, and parses numbers
 * back. `FormatList` walks a pattern and gives each placeholder to `Fill`, which picks the
 * argument and calls `ToShownText` if it has number marks, else `ToText`. Both send a styled
 * number through `ReadStyle` and `StyledText`, so the rounding is the same and only the marks
 * differ.
 */
#include "engine/data/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace pyre {
namespace {

constexpr int kMostDecimals = 15;
constexpr int kGroupSize = 3;

/// Room for the largest double written out in full.
using NumberBuffer = std::array<char, 400>;

// Decimals are written up to `mostDecimals`, then trailing zeros are dropped down to
// `fewestDecimals`.
struct NumberStyle {
  int wholeDigits = 1;
  int fewestDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

// "n1" is grouped with one decimal, and a bare "n" has two. Otherwise zeros are digits that must
// show: "0.0#" gives one whole digit and one to two decimals, "000" pads 7 to "007". The style
// must not be empty; callers test that first.
NumberStyle ReadStyle(std::string_view style) {
  if (style.front() == 'n' || style.front() == 'N') {
    const int decimals = std::clamp(ParseInt(style.substr(1)).value_or(2), 0, kMostDecimals);
    return {.fewestDecimals = decimals, .mostDecimals = decimals, .grouped = true};
  }
  const std::string_view whole = style.substr(0, style.find('.'));
  // Without a point the start is held at the end of the style, as `substr` throws beyond it.
  const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()), kMostDecimals);
  return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .fewestDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
          .mostDecimals = static_cast<int>(decimals.size())};
}

// Without a precision this is the shortest text that reads back as the same number; with one,
// exactly that many decimals.
template <class Number, class... Precision>
std::string FixedText(Number number, Precision... precision) {
  NumberBuffer buffer;
  const auto result = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, precision...);
  return {buffer.begin(), result.ptr};
}

const NumberMarks kLocaleFree{};

std::string StyledText(double number, const NumberStyle& style, const NumberMarks& marks = kLocaleFree) {
  if (!std::isfinite(number)) return FixedText(number);
  const double scale = std::pow(10.0, style.mostDecimals);
  // Rounds halves away from zero before writing, as `to_chars` alone would turn 2.5 into "2"
  // rather than "3". The sign is left off until the end, so padding and grouping see digits only.
  const double rounded = std::round(std::abs(number) * scale) / scale;
  const std::string digits = FixedText(rounded, style.mostDecimals);

  std::string whole = digits.substr(0, digits.find('.'));
  // With "0.0##", 1.5 is first "1.500", and its decimals shrink from "500" to "5".
  std::string decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  while (std::ssize(decimals) > style.fewestDecimals && decimals.back() == '0') decimals.pop_back();
  if (std::ssize(whole) < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
  if (style.grouped) {
    // Runs from the right, so an inserted mark never shifts a place still to come: 1234567 gets
    // marks at 4, then 1. Stopping at 0 keeps a mark from leading the number.
    for (auto place = std::ssize(whole) - kGroupSize; place > 0; place -= kGroupSize) whole.insert(place, marks.group);
  }
  // A number that rounds to zero loses its sign: -0.004 in style "0.00" is "0.00".
  const std::string sign = number < 0 && rounded > 0 ? "-" : "";
  return sign + whole + (decimals.empty() ? "" : std::string(marks.decimal)) + decimals;
}

// For "0:n1" the index is 0 and the style "n1". An index that is no number or out of range gives
// nothing, and the caller then keeps the brace as text.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const NumberMarks* marks) {
  const size_t colon = placeholder.find(':');
  const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
  return marks ? ToShownText(arguments[*index], *marks, style) : ToText(arguments[*index], style);
}

template <class Number>
std::optional<Number> ParseFinite(std::string_view text) {
  const std::optional<Number> number = ParseNumber<Number>(Trim(text));
  // `from_chars` also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

std::string ToText(const FormatArgument& argument, std::string_view style) {
  const auto write = [style]<class Value>(Value value) -> std::string {
    if constexpr (std::same_as<Value, std::string_view>) {
      return std::string(value);
    } else if (!style.empty()) {
      return StyledText(static_cast<double>(value), ReadStyle(style));
    } else if constexpr (std::integral<Value>) {
      return std::to_string(value);
    } else {
      // Negative zero would come out as "-0", so zero is written by hand.
      return value == 0 ? "0" : FixedText(value);
    }
  };
  return std::visit(write, argument.value);
}

std::string ToShownText(const FormatArgument& argument, const NumberMarks& marks, std::string_view style) {
  const auto write = [&]<class Value>(Value value) -> std::string {
    if constexpr (std::same_as<Value, std::string_view>) {
      return std::string(value);
    } else if (!style.empty()) {
      return StyledText(static_cast<double>(value), ReadStyle(style), marks);
    } else if constexpr (std::integral<Value>) {
      // Whole numbers are grouped even without a style; other unstyled numbers below only have
      // their point replaced.
      return StyledText(static_cast<double>(value), {.grouped = true}, marks);
    } else {
      std::string text = ToText(value);
      if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, marks.decimal);
      return text;
    }
  };
  return std::visit(write, argument.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, const NumberMarks* marks) {
  std::string text;
  while (!pattern.empty()) {
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}".
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      pattern.remove_prefix(2);
      continue;
    }
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments, marks);
    // What cannot be filled moves on by one character, so "{x}" appears unchanged and later
    // placeholders still work.
    text += filled ? std::string_view(*filled) : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? close + 1 : 1);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseFinite<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFinite<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFinite<double>(text); }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Only ASCII letters change, whatever the locale; the bytes of longer UTF-8 letters pass
    // through intact.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace pyre
