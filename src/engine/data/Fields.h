#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/data/Data.h"

namespace pyre {

class Node;

/// Reads one map of a content file into the members of a behaviour or record. A key that nothing reads is an error.
///
/// A type is readable if it has `void Bind(Fields&)`, or an overload `void ReadValue(const Data&, T&, Fields&)` beside
/// it. A `Ref` whose key is left out binds to the descendant of the key's name (see engine/scene/Behaviour.h).
class Fields {
 public:
  explicit Fields(Data source, Node* node = nullptr);

  template <class T>
  void Required(std::string_view key, T& member) {
    if (!Optional(key, member)) Fail("'" + std::string(key) + "' is missing");
  }

  /// Leaves the member as it is when the key is absent, and says whether it was there.
  template <class T>
  bool Optional(std::string_view key, T& member) {
    if (const Data* value = Take(key)) {
      ReadValue(*value, member, *this);
      return true;
    }
    if constexpr (requires { BindByName(key, member, *this); }) return BindByName(key, member, *this);
    return false;
  }

  template <class T>
  T Get(std::string_view key, T fallback = {}) {
    Optional(key, fallback);
    return fallback;
  }

  /// The raw value of a key, which now counts as read; null when it is absent or empty.
  const Data* Take(std::string_view key);
  bool Has(std::string_view key) const { return source.Find(key) != nullptr; }
  const Data& Source() const { return source; }
  /// The node being bound; null in a table.
  Node* GetNode() const { return node; }

  [[noreturn]] void Fail(const std::string& message) const { source.Fail(message); }
  void Expect(bool rule, std::string_view message) const;
  void RejectUnreadKeys() const;

 private:
  Data source;
  Node* node;
  std::vector<bool> read;
};

void ReadValue(const Data& data, Data& value, Fields&);
void ReadValue(const Data& data, bool& value, Fields&);
void ReadValue(const Data& data, int& value, Fields&);
void ReadValue(const Data& data, long& value, Fields&);
void ReadValue(const Data& data, float& value, Fields&);
void ReadValue(const Data& data, double& value, Fields&);
void ReadValue(const Data& data, std::string& value, Fields&);
/// `[x, y]`, or one number for both.
void ReadValue(const Data& data, Vec2& value, Fields&);
/// `ff8a4a` or `ff8a4a80`; `[r, g, b, a]` from 0 to 1; `white`, `black` or `clear`.
void ReadValue(const Data& data, Color& value, Fields&);
int ReadEnum(const Data& data, const EnumTable& table);

template <NamedEnum E>
void ReadValue(const Data& data, E& value, Fields&) {
  value = static_cast<E>(ReadEnum(data, TableOf(E{})));
}

template <class T>
requires requires(T& record, Fields& fields) { record.Bind(fields); }
void ReadValue(const Data& data, T& record, Fields& context) {
  Fields fields(data, context.GetNode());
  record.Bind(fields);
  fields.RejectUnreadKeys();
}

template <class T>
void ReadValue(const Data& data, std::optional<T>& value, Fields& context) {
  ReadValue(data, value.emplace(), context);
}

template <class T>
void ReadValue(const Data& data, std::vector<T>& list, Fields& context) {
  list.clear();
  for (const Data& item : data.Items()) {
    T value{};
    ReadValue(item, value, context);
    list.push_back(std::move(value));
  }
}

template <class T, std::size_t kSize>
void ReadValue(const Data& data, std::array<T, kSize>& list, Fields& context) {
  if (data.Items().size() != kSize) data.Fail("expected a list of " + std::to_string(kSize));
  for (std::size_t index = 0; index < kSize; ++index) ReadValue(data.Items()[index], list[index], context);
}

template <class Key, class T, class Order>
void ReadValue(const Data& data, std::map<Key, T, Order>& map, Fields& context) {
  for (const auto& [name, item] : data.Entries()) {
    Key key{};
    ReadValue(item.WithText(name), key, context);
    ReadValue(item, map[key], context);
  }
}

/// A whole value as a `T`.
template <class T>
T Read(const Data& data, Node* node = nullptr) {
  Fields context(Data(), node);
  T value{};
  ReadValue(data, value, context);
  return value;
}

}  // namespace pyre
