/*
 * Defines the named, typed value that analytics events carry, and common names for it. The
 * constructor chosen by the argument's type decides which alternative of the variant is filled,
 * and that index later serves as the type.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

namespace pyre {

class Json;

// The order must match the variant in `LogParameter`, because `Type` casts one to the other.
// Swapping two entries here would mislabel values without a compile error.
PYRE_ENUM(LogType, Long, String, Double);

/// One named value of an analytics event.
class LogParameter {
 public:
  // Takes integers of any width, and `bool` as 0 or 1; without it an `int` would convert to
  // `double`. The braces refuse narrowing, so an unsigned 64-bit variable does not compile.
  LogParameter(std::string_view name, std::integral auto number) : ParameterName(name), value(std::int64_t{number}) {}
  // The text is copied, so the caller's buffer may go away afterwards. String literals land here
  // as well.
  LogParameter(std::string_view name, std::string_view text) : ParameterName(name), value(std::string(text)) {}
  LogParameter(std::string_view name, double number) : ParameterName(name), value(number) {}

  // A held string has index 1, which is `String`.
  LogType Type() const { return static_cast<LogType>(value.index()); }
  /// The value as the analytics service takes it.
  Json GetServiceParameter() const;
  std::string ToString() const;

  std::string ParameterName;

 private:
  /// In the order of `LogType`.
  std::variant<std::int64_t, std::string, double> value;
};

using LogParameters = std::vector<LogParameter>;

/// Parameter names and values for the callers of the log.
namespace LogKey {

// Plain strings with no link to `LogType`; the constructor still picks the type from the value
// passed with the name.
inline constexpr std::string_view VALUE = "value";
inline constexpr std::string_view VIDEO = "video";
inline constexpr std::string_view GEM = "gem";
inline constexpr std::string_view FREE = "free";
inline constexpr std::string_view TYPE = "type";
inline constexpr std::string_view LEVEL = "level";
inline constexpr std::string_view STARTER_PACK = "starter_pack";
inline constexpr std::string_view SPECIAL_PACK = "special_pack";
inline constexpr std::string_view BEGINER_PACK = "beginer_pack";
inline constexpr std::string_view COMMON_COLLECTION = "common_collection";
inline constexpr std::string_view ADVENTURE_PACK = "adventure_pack";
inline constexpr std::string_view QUEST = "quest";
inline constexpr std::string_view DAILY_QUEST = "daily_quest";
inline constexpr std::string_view PROGRESS_QUEST = "progress_quest";
inline constexpr std::string_view WHEEL = "wheel";
inline constexpr std::string_view SPECIAL_WHEEL = "special_wheel";
inline constexpr std::string_view SPIN_WHEEL = "spin_wheel";
inline constexpr std::string_view SPIN_SPECIAL_WHEEL = "spin_special_wheel";
inline constexpr std::string_view TREASURE = "treasure";
inline constexpr std::string_view OPEN_TREASURE = "open_treasure";
inline constexpr std::string_view CHEST = "chest";
inline constexpr std::string_view CHEST_TYPE = "chest_type";
inline constexpr std::string_view SARVEL_CHEST = "sarvel_chest";
inline constexpr std::string_view INAPP_TAB = "inapp_tab";
inline constexpr std::string_view RATE_GAME = "rate_game";

}  // namespace LogKey
}  // namespace pyre
