/*
 * Builds an enumeration's name table from the text of its declaration and searches it in declared
 * order, so the first of several names for one value wins.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace pyre {

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : typeName(name) {
  int next = 0;
  for (const std::string_view enumerator : Split(declaration, ',')) {
    const auto sides = Split(enumerator, '=');
    if (Trim(sides.front()).empty()) continue;
    if (sides.size() > 1) {
      const std::string written(Trim(sides.back()));
      // The right side may be an earlier name or a number: `A = 2, B, C = A` gives 2, 3 and 2.
      const auto alias = Parse(written);
      next = alias ? *alias : std::stoi(written, nullptr, 0);
    }
    entries.push_back({std::string(Trim(sides.front())), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Entry& entry : entries) {
    if (entry.value == value) return entry.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
  for (const Entry& entry : entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace pyre
