#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The filter of a random join: one comparison of a lobby-visible whole-number room property with whole numbers, as
/// "C0 <= 1200", "C0 > 1200", "C0 >= 900", "C0 = 5", "C0 <> 5" or "C0 BETWEEN 900 AND 1300" (keywords in any case).
/// The empty text matches every room.
namespace backend {

struct LobbyFilter {
  enum class Op { Any, Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual, Between };
  Op op = Op::Any;
  std::string property;
  std::int64_t low = 0;
  std::int64_t high = 0;

  /// Whether a room of these lobby-visible whole-number properties passes; a room that lacks the property does not.
  bool Matches(const std::map<std::string, std::int64_t, std::less<>>& properties) const;
};

/// Nullopt, with the reason, for a text that is no such filter.
std::optional<LobbyFilter> ParseLobbyFilter(std::string_view text, std::string& why);

}  // namespace backend
