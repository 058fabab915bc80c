#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` that converts to and from its names: `PYRE_ENUM(Suit, Hearts, Clubs = 5, Spades);`
#define PYRE_ENUM(Type, ...)                                   \
  enum class Type { __VA_ARGS__ };                             \
  inline const ::pyre::EnumTable& TableOf(Type) {              \
    static const ::pyre::EnumTable table(#Type, #__VA_ARGS__); \
    return table;                                              \
  }                                                            \
  static_assert(true)

namespace pyre {

/// The names and values of one enumeration, in declared order.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  EnumTable(std::string_view typeName, std::string_view declaration);

  /// The value's name, or its number when it has none.
  std::string NameOf(int value) const;
  std::optional<int> Parse(std::string_view name) const;

  std::string typeName;
  std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  TableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

template <NamedEnum E>
std::string NameOf(E value) {
  return TableOf(value).NameOf(ToInt(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = TableOf(E{}).Parse(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const auto& entry : TableOf(E{}).entries) values.push_back(static_cast<E>(entry.value));
  return values;
}

template <NamedEnum E>
int CountOf() {
  return static_cast<int>(TableOf(E{}).entries.size());
}

}  // namespace pyre
