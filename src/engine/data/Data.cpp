/*
 * Turns YAML text into immutable `Data` values and reads, edits and merges them. The YAML
 * library's tree is walked once and copied into shared values that each hold a file and line.
 * Edits leave the value they start from alone and make a new one that keeps its place. The typed
 * readers build on `Text`, `Items` and `Entries`, which throw through `Fail`, so an error names
 * the place of the value at fault.
 */
#include "engine/data/Data.h"

#include <yaml-cpp/yaml.h>

#include <variant>

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"

namespace pyre {

// The empty alternative is null. The file name is shared by all values of one parse and is unset
// for a value made without a place.
struct Data::Value {
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::variant<std::monostate, std::string, List, Map> content;
};

/// Turns the YAML library's tree into `Data`.
class DataBuilder {
 public:
  explicit DataBuilder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

  Data Build(const YAML::Node& node) const {
    // The place comes first, as a null value; the `With...` calls below copy its file and line
    // into the real one. A null node stays just this.
    const Data place = At(node.Mark());
    if (node.IsScalar()) return place.WithText(node.Scalar());
    if (node.IsSequence()) return place.WithItems(BuildItems(node));
    if (node.IsMap()) return place.WithEntries(BuildEntries(node));
    return place;
  }

  Data At(const YAML::Mark& mark) const {
    Data place;
    // The library counts lines from 0, people from 1.
    place.value = std::make_shared<const Data::Value>(Data::Value{file, mark.line + 1, {}});
    return place;
  }

 private:
  Data::List BuildItems(const YAML::Node& node) const {
    Data::List items;
    for (const auto& item : node) items.push_back(Build(item));
    return items;
  }

  Data::Map BuildEntries(const YAML::Node& node) const {
    Data::Map entries;
    for (const auto& entry : node) {
      // `Text` throws for a key that is itself a list or a map, so keys are single values.
      const Data key = Build(entry.first);
      for (const auto& earlier : entries) {
        if (earlier.first == key.Text()) key.Fail("'" + key.Text() + "' is given twice");
      }
      // A value left empty has no text of its own to point at, so it takes the line of its key.
      entries.emplace_back(key.Text(), entry.second.IsNull() ? At(entry.first.Mark()) : Build(entry.second));
    }
    return entries;
  }

  std::shared_ptr<const std::string> file;
};

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
  const DataBuilder builder(fileName);
  try {
    return builder.Build(YAML::Load(yaml));
  } catch (const YAML::Exception& error) {
    // `Fail` never returns, which is why no return follows.
    builder.At(error.mark).Fail(error.msg);
  }
}

template <class Content>
Data Data::Holding(Content content) const {
  // Other `Data` may share the present value, so the content goes into a fresh one. Without a
  // present value the place stays unset and `Where` says "(no file)".
  auto made = std::make_shared<Value>();
  if (value) {
    made->file = value->file;
    made->line = value->line;
  }
  made->content = std::move(content);
  Data data;
  data.value = std::move(made);
  return data;
}

Data Data::WithText(std::string text) const { return Holding(std::move(text)); }
Data Data::WithItems(List items) const { return Holding(std::move(items)); }
Data Data::WithEntries(Map entries) const { return Holding(std::move(entries)); }

// A key that exists keeps its position in the order, and a new one goes to the end. Null counts as
// an empty map; a scalar or list throws.
Data Data::With(const std::string& key, Data replacement) const {
  Map entries = Entries();
  const auto found = std::ranges::find(entries, key, &Map::value_type::first);
  if (found == entries.end()) {
    entries.emplace_back(key, std::move(replacement));
  } else {
    found->second = std::move(replacement);
  }
  return WithEntries(std::move(entries));
}

Data Data::Without(std::string_view key) const {
  Map entries = Entries();
  std::erase_if(entries, [key](const auto& entry) { return entry.first == key; });
  return WithEntries(std::move(entries));
}

// `{a: 1, b: 2}` under `{b: (remove), c: 3}` gives `{a: 1, c: 3}`. If either side is not a map,
// `over` wins whole, even when it is null.
Data Data::MergedWith(const Data& over) const {
  if (!IsMap() || !over.IsMap()) return over;
  Data merged = over.WithEntries(Entries());
  for (const auto& [key, replacement] : over.Entries()) {
    const Data* own = Find(key);
    // A removal of a key this map lacks stays in the result as text, so it can still drop that key
    // when the result is laid over another map.
    if (own && replacement.IsRemoval()) {
      merged = merged.Without(key);
    } else {
      merged = merged.With(key, own ? own->MergedWith(replacement) : replacement);
    }
  }
  return merged;
}

bool Data::IsNull() const { return !value || std::holds_alternative<std::monostate>(value->content); }
bool Data::IsScalar() const { return value && std::holds_alternative<std::string>(value->content); }
bool Data::IsList() const { return value && std::holds_alternative<List>(value->content); }
bool Data::IsMap() const { return value && std::holds_alternative<Map>(value->content); }

const std::string& Data::Text() const {
  // YAML takes an unquoted # after a space for the start of a comment, so `tint: #fff` arrives
  // here as null; hence the hint.
  if (!IsScalar()) Fail(IsNull() ? "expected a value (quote a text that starts with #)" : "expected a single value");
  return std::get<std::string>(value->content);
}

bool Data::Bool() const {
  if (Text() != "true" && Text() != "false") Fail("expected true or false, not '" + Text() + "'");
  return Text() == "true";
}

long long Data::Integer() const {
  // The whole text must be the number: "1.5", "+5" and a number beyond the range of `long long`
  // all fail.
  const auto number = ParseNumber<long long>(Text());
  if (!number) Fail("expected a whole number, not '" + Text() + "'");
  return *number;
}

double Data::Number() const {
  const auto number = ParseNumber<double>(Text());
  if (!number) Fail("expected a number, not '" + Text() + "'");
  return *number;
}

const Data::List& Data::Items() const {
  // The result is a reference, so the empty list must outlive the call.
  static const List kEmpty;
  if (IsNull()) return kEmpty;
  if (!IsList()) Fail("expected a list");
  return std::get<List>(value->content);
}

const Data::Map& Data::Entries() const {
  static const Map kEmpty;
  if (IsNull()) return kEmpty;
  if (!IsMap()) Fail("expected keys and values");
  return std::get<Map>(value->content);
}

// The pointer leads into the shared value and lasts as long as some `Data` holds that. A key
// written without a value gives a pointer to a null `Data`, not a null pointer.
const Data* Data::Find(std::string_view key) const {
  for (const auto& entry : Entries()) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

std::string Data::Where() const {
  return value && value->file ? *value->file + ":" + std::to_string(value->line) : "(no file)";
}

void Data::Fail(const std::string& message) const { throw ContentError(Where() + ": " + message); }

}  // namespace pyre
