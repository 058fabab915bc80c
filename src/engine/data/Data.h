#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pyre {

/// One value of a content file: nothing, a scalar, a list or an ordered map. It is immutable, cheap to copy, and knows
/// where it was written. Asking it for what it is not throws a `ContentError` that names the place.
class Data {
 public:
  using List = std::vector<Data>;
  using Map = std::vector<std::pair<std::string, Data>>;

  Data() = default;
  static Data Parse(const std::string& yaml, const std::string& fileName);

  /// New values that blame this one's place.
  Data WithText(std::string text) const;
  Data WithItems(List items) const;
  Data WithEntries(Map entries) const;
  /// This map with `key` set to `value`, or without it.
  Data With(const std::string& key, Data value) const;
  Data Without(std::string_view key) const;
  /// This value under `over`: maps merge key by key, anything else is replaced, and the text "(remove)" drops a key.
  Data MergedWith(const Data& over) const;

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  bool IsRemoval() const { return IsScalar() && Text() == "(remove)"; }

  const std::string& Text() const;
  bool Bool() const;
  long long Integer() const;
  double Number() const;
  /// Nothing counts as an empty list, and as an empty map.
  const List& Items() const;
  const Map& Entries() const;
  /// The value of a key, or null.
  const Data* Find(std::string_view key) const;

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  struct Value;
  friend class DataBuilder;

  template <class Content>
  Data Holding(Content content) const;

  std::shared_ptr<const Value> value;
};

}  // namespace pyre
