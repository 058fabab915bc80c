#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pyre {

/// One value for a placeholder of `Format`.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

/// How a language writes a number that a player reads: the mark between groups of thousands, and before decimals.
struct NumberMarks {
  std::string_view group = ",";
  std::string_view decimal = ".";
};

/// A value as locale-free text. Without a style a number takes its shortest form, so whole floats have no decimals.
/// Styles: "0000" pads with zeros, "0.0" fixes the decimals, "0.##" allows up to two, and "n2" groups the thousands and
/// gives two decimals ("n0": none).
std::string ToText(const FormatArgument& argument, std::string_view style = {});
/// As a player reads it: with those marks, and a whole number of four digits or more grouped even without a style.
std::string ToShownText(const FormatArgument& argument, const NumberMarks& marks, std::string_view style = {});

/// With marks, every number is written as `ToShownText` writes it.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const NumberMarks* marks = nullptr);

/// Fills numbered placeholders such as {0} and {1:0000} (see `ToText` for the styles). Doubled braces give one brace;
/// a placeholder that has no argument stays as it is written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// Nothing unless the whole text, blanks aside, is one finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);

}  // namespace pyre
