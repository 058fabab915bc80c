#include "net/chat/ChatProtocol.h"

#include <fmt/format.h>

namespace net::chat {
namespace {

/// The length of the UTF-8 sequence that begins with this byte, or 0 for a byte that cannot begin one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

/// Control characters would break a row's layout or hide what a line says; a line is one row of words.
bool IsControl(char32_t letter) {
  return letter < 0x20 || letter == 0x7F || (letter >= 0x80 && letter < 0xA0) || letter == 0x2028 || letter == 0x2029;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

bool IsCleanText(std::string_view text, std::size_t& letters) {
  letters = 0;
  for (std::size_t at = 0; at < text.size(); ++letters) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + length > text.size()) return false;
    char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      letter = (letter << 6) | (next & 0x3F);
    }
    // Overlong forms, UTF-16 halves and letters past the last plane are not UTF-8.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (letter < kLeast[length] || (letter >= 0xD800 && letter <= 0xDFFF) || letter > 0x10FFFF) return false;
    if (IsControl(letter)) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

std::optional<std::string> Refusal(const Line& line) {
  if (line.avatar < kOwnPicture || line.avatar >= kAvatarCount) return "there is no such avatar";
  std::size_t letters = 0;
  if (!IsCleanText(line.text, letters)) return "a line is plain text, with no control characters";
  if (line.type == LineType::Challenge) {
    if (line.icon != kNoIcon) return "a challenge carries no emoticon";
    if (line.text.empty() || line.text.size() > kMaxRoomNameLength) return "a challenge names a room";
    return std::nullopt;
  }
  if (line.type != LineType::Text) return "a line is words or a challenge";
  if (line.icon != kNoIcon) {
    if (line.icon < 0 || line.icon >= kIconCount) return "there is no such emoticon";
    if (!line.text.empty()) return "an emoticon comes alone";
    return std::nullopt;
  }
  if (IsBlank(line.text)) return "a line says something";
  if (letters > kMaxLineLetters) return fmt::format("a line is at most {} letters long", kMaxLineLetters);
  return std::nullopt;
}

std::optional<std::string> ChannelRefusal(std::string_view channel) {
  std::size_t letters = 0;
  if (channel.empty() || channel.size() > kMaxChannelNameLength || !IsCleanText(channel, letters))
    return fmt::format("a channel's name is 1 to {} letters", kMaxChannelNameLength);
  return std::nullopt;
}

}  // namespace net::chat
