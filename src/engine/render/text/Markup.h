#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace pyre {

/// Reads UTF-8 letter by letter, following <color=#rrggbb>, <color="red"> and </color> in any letter case.
/// The tags <b> and <i> are dropped, as the font has one weight; anything else in angle brackets is plain text.
class MarkupReader {
 public:
  MarkupReader(std::string_view text, bool obeysTags) : rest(text), obeysTags(obeysTags) {}

  /// The next letter; a damaged one reads as U+FFFD.
  std::optional<char32_t> Next();

  /// The bytes and the tagged colour of the letter just read.
  std::string_view LastBytes() const { return last; }
  std::optional<Color> CurrentColor() const;

 private:
  bool SkipTag();

  static constexpr std::size_t kMaxNesting = 8;
  std::string_view rest;
  std::string_view last;
  bool obeysTags;
  std::array<Color, kMaxNesting> colors{};
  std::size_t depth = 0;
};

}  // namespace pyre
