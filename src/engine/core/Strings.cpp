/*
 * Cuts and matches text without copying a character: the views handed back point into the caller's
 * text, which must outlive them.
 */
#include "engine/core/Strings.h"

namespace pyre {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string_view FirstLetters(std::string_view text, std::size_t letters) {
  const auto startsLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    // A UTF-8 continuation byte starts no letter, so the cut never splits one: two letters of
    // "héllo" end at byte 3, after both bytes of "é".
    if (startsLetter(text[end]) && seen++ == letters) break;
  }
  return text.substr(0, end);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
  const auto star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // Tries each tail for the star, the empty one too, so a star may stand for nothing; the
  // recursion handles further stars.
  for (auto rest = star; rest <= text.size(); ++rest) {
    if (MatchesPattern(text.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

}  // namespace pyre
