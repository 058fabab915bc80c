/*
 * Reads hex colours by widening every accepted form to eight digits and parsing those as one
 * number.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <string>

namespace pyre {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  std::string digits(text);
  if (digits.size() == 3) digits = {text[0], text[0], text[1], text[1], text[2], text[2]};
  if (digits.size() == 6) digits += "ff";

  unsigned rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  // "#f80" has become "ff8800ff" here: the upper 24 bits are the colour and the lowest 8 the
  // alpha.
  return Hex(rgba >> 8, (rgba & 255) / 255.0f);
}

}  // namespace pyre
