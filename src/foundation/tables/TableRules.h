#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"

namespace pyre {

/// Fails the table at the line of `key` unless `rule` holds.
inline void ExpectOf(const Fields& fields, std::string_view key, bool rule, const std::string& demand) {
  if (rule) return;
  const Data* value = fields.Source().Find(key);
  (value ? *value : fields.Source()).Fail("'" + std::string(key) + "' " + demand);
}

/// Reads a list that must have exactly `count` entries.
template <class List>
void RequireExactly(Fields& fields, std::string_view key, List& list, int count) {
  fields.Required(key, list);
  ExpectOf(fields, key, std::ssize(list) == count, "needs exactly " + std::to_string(count) + " entries");
}

/// Reads a list that must have `count` entries or more.
template <class List>
void RequireAtLeast(Fields& fields, std::string_view key, List& list, int count) {
  fields.Required(key, list);
  ExpectOf(fields, key, std::ssize(list) >= count, "needs at least " + std::to_string(count) + " entries");
}

/// Reads a number that must be above zero, such as a divisor.
template <class Number>
void RequirePositive(Fields& fields, std::string_view key, Number& number) {
  fields.Required(key, number);
  ExpectOf(fields, key, number > 0, "must be above 0");
}

/// Fails unless the `threshold` of each entry is above that of the one before.
template <class List, class Threshold = std::identity>
void ExpectRising(const Fields& fields, std::string_view key, const List& list, Threshold threshold = {}) {
  ExpectOf(fields, key, std::ranges::adjacent_find(list, std::greater_equal(), threshold) == list.end(),
           "must be in rising order");
}

}  // namespace pyre
