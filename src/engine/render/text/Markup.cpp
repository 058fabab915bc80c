/*
 * Turns a string into code points and colours in one forward pass. Next first drops the tags at
 * the front, which push or pop colours, and then decodes one letter from what is left.
 * CurrentColor therefore belongs to the letter just returned, and has to be asked before the next
 * call moves on.
 */
#include "engine/render/text/Markup.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <utility>

namespace pyre {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kColorTag = "color=";

/// Named colours are the palette's, chosen to read well on the panels.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#1b1033"}, {"grey", "#b9c2e0"}, {"red", "#ff5a4a"},  {"orange", "#ff8a4a"},
    {"yellow", "#ffd84a"}, {"green", "#7be84a"}, {"lime", "#7be84a"}, {"cyan", "#7fe9ff"}, {"blue", "#5ab4ff"},
};

// Only the first text is folded, so the second must be in lower case already.
bool SameWord(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

std::optional<Color> TagColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  for (const auto& [name, hex] : kNamedColors) {
    if (SameWord(value, name)) return Color::Parse(hex);
  }
  return Color::Parse(value);
}

}  // namespace

std::optional<char32_t> MarkupReader::Next() {
  while (obeysTags && SkipTag()) continue;
  if (rest.empty()) return std::nullopt;

  const auto lead = static_cast<unsigned char>(rest.front());
  // The leading ones of the first byte tell the length: E2 82 AC announces 3, keeps 2 from E2 and
  // grows to 0x20AC. A broken sequence ends before the first byte that does not continue it, so
  // the next call resumes there.
  const std::size_t announced = std::countl_one(lead);
  char32_t code = lead & (0x7F >> announced);
  std::size_t length = 1;
  while (length < std::min(announced, rest.size()) && (rest[length] & 0xC0) == 0x80) {
    code = code << 6 | (rest[length++] & 0x3F);
  }
  last = rest.substr(0, length);
  rest.remove_prefix(length);
  const bool whole = announced == 0 || (announced >= 2 && announced <= 4 && length == announced);
  return whole ? code : kReplacement;
}

std::optional<Color> MarkupReader::CurrentColor() const {
  if (depth == 0) return std::nullopt;
  return colors[std::min(depth, kMaxNesting) - 1];
}

bool MarkupReader::SkipTag() {
  if (!rest.starts_with('<')) return false;
  const std::size_t close = rest.find('>');
  if (close == std::string_view::npos) return false;
  const std::string_view tag = rest.substr(1, close - 1);
  const auto isTag = [&](std::string_view name) { return SameWord(tag, name); };

  if (SameWord(tag.substr(0, kColorTag.size()), kColorTag)) {
    const std::optional<Color> color = TagColor(tag.substr(kColorTag.size()));
    if (!color) return false;
    // Depth counts on past the eight stored colours so that closing tags still pair up; a ninth
    // nested tag shows the eighth colour.
    if (depth < kMaxNesting) colors[depth] = *color;
    ++depth;
  } else if (isTag("/color")) {
    if (depth > 0) --depth;
  } else if (!std::ranges::any_of(std::array{"b", "/b", "i", "/i"}, isTag)) {
    return false;
  }
  rest.remove_prefix(close + 1);
  return true;
}

}  // namespace pyre
