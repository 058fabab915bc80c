#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pyre {

/// A JSON value whose objects keep their members in order. Reading never throws, since the text comes from saves and
/// servers: a missing member is null, and a value of the wrong kind gives the fallback.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool flag) : value(flag) {}
  Json(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  Json(float number);
  Json(double number) : value(number) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(Array items) : value(std::move(items)) {}
  Json(Object members) : value(std::move(members)) {}
  template <class T>
  Json(const std::vector<T>& items) : value(Array(items.begin(), items.end())) {}

  /// Null when the text is not JSON, or is nested absurdly deep.
  static Json Parse(std::string_view text);
  std::string Dump(bool indented = false) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  bool AsBool(bool fallback = false) const;
  /// A fraction is cut off; a number that does not fit gives the fallback.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  /// Nothing unless this is an array and every item is of the kind asked for.
  std::optional<std::vector<int>> AsInts() const;
  std::optional<std::vector<float>> AsFloats() const;
  std::optional<std::vector<std::string>> AsStrings() const;

  /// Empty unless this is an array.
  const Array& Items() const;
  /// Empty unless this is an object.
  const Object& Members() const;
  bool Has(std::string_view name) const;
  const Json& operator[](std::string_view name) const;

  /// Adds or replaces a member; any other kind of value becomes an object first.
  Json& Set(std::string_view name, Json member);
  /// Appends an item; any other kind of value becomes an array first.
  Json& Add(Json item);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace pyre
