#include "engine/data/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/Format.h"

namespace pyre {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
constexpr int kIndent = 2;
constexpr double kInt64Limit = 0x1p63;

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_number()) {
    const double number = document.get<double>();
    // An unsigned number of 2^63 or more has no int64 form and stays a double. The test sees the
    // rounded value, so 9223372036854775807, which rounds up to 2^63, stays a double too.
    if (document.is_number_float() || number >= kInt64Limit) return number;
    return document.get<std::int64_t>();
  }
  if (document.is_array()) {
    Json::Array items;
    for (const Document& item : document) items.push_back(FromDocument(item));
    return items;
  }
  if (document.is_object()) {
    Json::Object members;
    for (const auto& [name, member] : document.items()) members.emplace_back(name, FromDocument(member));
    return members;
  }
  // Null ends here, and so does the discarded document that the parser gives for text that is not
  // JSON.
  return {};
}

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Integers are tested first because `IsNumber` holds for them too, and a double would lose
  // digits past 2^53.
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  Document document;
  // The kind is set before any item is added; otherwise an empty array or object would be written
  // as null.
  if (json.IsArray()) document = Document::array();
  if (json.IsObject()) document = Document::object();
  for (const Json& item : json.Items()) document.push_back(ToDocument(item));
  for (const auto& [name, member] : json.Members()) document[name] = ToDocument(member);
  return document;
}

// A double holds every int exactly, so this test keeps the cast in `AsInt` defined: 2147483647
// passes, while 2147483647.5 and NaN do not.
bool FitsInt(const Json& json) {
  const double number = json.AsDouble();
  return json.IsNumber() && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

template <class T, class Accepts, class Read>
std::optional<std::vector<T>> ListOf(const Json& json, Accepts accepts, Read read) {
  if (!json.IsArray() || !std::ranges::all_of(json.Items(), accepts)) return std::nullopt;
  std::vector<T> list;
  for (const Json& item : json.Items()) list.push_back(read(item));
  return list;
}

}  // namespace

// Widened through its shortest text, so that 0.2f is written as 0.2 and not as 0.20000000298.
Json::Json(float number) : value(ParseDouble(ToText(number)).value_or(number)) {}

Json Json::Parse(std::string_view text) {
  bool tooDeep = false;
  // Refusing a part only drops that part and parsing goes on, so the flag remembers it and the
  // whole text becomes null instead of a pruned document. The limit also bounds the recursion of
  // `FromDocument`.
  const auto limitDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
    tooDeep = tooDeep || depth > kDeepestNesting;
    return !tooDeep;
  };
  const Document document = Document::parse(text, limitDepth, /*allow_exceptions=*/false);
  return tooDeep ? Json() : FromDocument(document);
}

std::string Json::Dump(bool indented) const {
  return ToDocument(*this).dump(indented ? kIndent : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value) : fallback; }

int Json::AsInt(int fallback) const { return FitsInt(*this) ? static_cast<int>(AsDouble()) : fallback; }

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  // NaN and numbers out of range fail the comparison, so the cast stays defined: 2.9 gives 2, and
  // 1e19 gives the fallback.
  return IsNumber() && std::abs(AsDouble()) < kInt64Limit ? static_cast<std::int64_t>(AsDouble()) : fallback;
}

float Json::AsFloat(float fallback) const {
  const double number = AsDouble(fallback);
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value));
  return IsNumber() ? std::get<double>(value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  return IsString() ? std::get<std::string>(value) : std::string(fallback);
}

std::optional<std::vector<int>> Json::AsInts() const {
  return ListOf<int>(*this, FitsInt, [](const Json& item) { return item.AsInt(); });
}

std::optional<std::vector<float>> Json::AsFloats() const {
  return ListOf<float>(*this, &Json::IsNumber, [](const Json& item) { return item.AsFloat(); });
}

std::optional<std::vector<std::string>> Json::AsStrings() const {
  return ListOf<std::string>(*this, &Json::IsString, [](const Json& item) { return item.AsString(); });
}

const Json::Array& Json::Items() const {
  static const Array kNoItems;
  return IsArray() ? std::get<Array>(value) : kNoItems;
}

const Json::Object& Json::Members() const {
  static const Object kNoMembers;
  return IsObject() ? std::get<Object>(value) : kNoMembers;
}

bool Json::Has(std::string_view name) const {
  return std::ranges::find(Members(), name, &Object::value_type::first) != Members().end();
}

const Json& Json::operator[](std::string_view name) const {
  // One lasting null serves every miss, so a chain such as `json["a"]["b"]` works even without
  // "a".
  static const Json kNull;
  const auto found = std::ranges::find(Members(), name, &Object::value_type::first);
  return found == Members().end() ? kNull : found->second;
}

// A replaced member keeps its place in the order. A new one may move the others in memory, which
// ends references taken earlier from `Members` or `[]`.
Json& Json::Set(std::string_view name, Json member) {
  if (!IsObject()) value = Object();
  Object& members = std::get<Object>(value);
  const auto found = std::ranges::find(members, name, &Object::value_type::first);
  if (found == members.end()) {
    members.emplace_back(name, std::move(member));
  } else {
    found->second = std::move(member);
  }
  return *this;
}

Json& Json::Add(Json item) {
  if (!IsArray()) value = Array();
  std::get<Array>(value).push_back(std::move(item));
  return *this;
}

// The stored kinds must match too, so 1 and 1.0 differ, as do objects whose members stand in
// another order.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace pyre
