#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace pyre {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The text up to its `letters`-th UTF-8 letter.
std::string_view FirstLetters(std::string_view text, std::size_t letters);

/// Whether the whole text fits a pattern in which `*` stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

/// The number that the whole text spells, in any locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace pyre
