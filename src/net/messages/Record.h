#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

/// A member that may hold any JSON value, kept as its JSON text: "null", "3", "\"text\"", "[1,2]".
struct AnyJson {
  std::string text = "null";

  static AnyJson Of(std::string json) { return {std::move(json)}; }
  static AnyJson String(std::string_view value);
  bool IsNull() const { return text == "null"; }
  bool operator==(const AnyJson&) const = default;
};

/// The text of a value: a text as it stands, true and false as "True" and "False", anything else as its JSON.
std::string TextForm(const AnyJson& value);

class Record;

/// A map or list of records, as a visitor sees it.
class RecordCollection {
 public:
  virtual ~RecordCollection() = default;
  virtual std::size_t Count() const = 0;
  /// The key of a map's entry; empty in a list.
  virtual std::string KeyAt(std::size_t index) const = 0;
  virtual Record& At(std::size_t index) = 0;
  virtual Record& Add(const std::string& key) = 0;
  virtual void Clear() = 0;
  virtual bool IsMap() const = 0;
};

/// Walks the members of a record in the order in which they go on the wire. The writer and the reader of JSON are the
/// two visitors; a record says once what its members are.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(std::string_view name, std::string& value) = 0;
  /// A text that is sent as null when it was never set.
  virtual void Field(std::string_view name, std::optional<std::string>& value) = 0;
  virtual void Field(std::string_view name, std::int32_t& value) = 0;
  virtual void Field(std::string_view name, std::optional<std::int32_t>& value) = 0;
  virtual void Field(std::string_view name, std::int64_t& value) = 0;
  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, AnyJson& value) = 0;
  virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
  virtual void Field(std::string_view name, std::map<std::string, AnyJson>& value) = 0;
  virtual void Field(std::string_view name, std::map<std::string, std::string>& value) = 0;
  virtual void Field(std::string_view name, std::map<std::string, std::int32_t>& value) = 0;
  virtual void Field(std::string_view name, std::map<std::string, std::vector<std::string>>& value) = 0;
  /// A nested record; `present` is false for one that is null or absent.
  virtual void Field(std::string_view name, Record& value, bool& present) = 0;
  virtual void Field(std::string_view name, RecordCollection& value) = 0;
  /// Whether a member that may be left out is there: the writer is told, and writes null when it is not; the reader
  /// tells, and a null counts as left out.
  virtual void Presence(std::string_view name, bool& present) = 0;
};

/// A message, or a part of one, that goes to and from JSON.
class Record {
 public:
  virtual ~Record() = default;
  virtual void Visit(FieldVisitor& fields) = 0;
};

/// The JSON text of a record, its members in their declared order.
std::string ToJsonText(const Record& record);

/// What went wrong in reading a record; empty when all went well.
struct ReadError {
  std::string what;
  explicit operator bool() const { return !what.empty(); }
};

/// Fills a record from JSON text. Member names match whatever their case; members that the record lacks are ignored,
/// and absent ones keep their value. Text that is not a JSON object, or a member of the wrong type, is an error, and
/// the record may then be partly filled.
ReadError ReadRecord(std::string_view json, Record& record);

/// A map of records as one JSON object, or a list as an array; and back.
std::string CollectionToJsonText(RecordCollection& collection);
ReadError ReadCollection(std::string_view json, RecordCollection& collection);

template <class E>
void EnumField(FieldVisitor& fields, std::string_view name, E& value) {
  auto number = static_cast<std::int32_t>(value);
  fields.Field(name, number);
  value = static_cast<E>(number);
}

template <class R>
void OptionalField(FieldVisitor& fields, std::string_view name, std::optional<R>& value) {
  bool present = value.has_value();
  R nested = value.value_or(R{});
  fields.Field(name, nested, present);
  value = present ? std::optional<R>(std::move(nested)) : std::nullopt;
}

/// A member that is either absent or a map; an empty map is not the same as none.
template <class T>
void OptionalMapField(FieldVisitor& fields, std::string_view name, std::optional<std::map<std::string, T>>& value) {
  bool present = value.has_value();
  fields.Presence(name, present);
  if (!present) {
    value.reset();
    return;
  }
  if (!value) value.emplace();
  fields.Field(name, *value);
}

/// A map from text to records, such as a queue of changes under their numbers.
template <class R>
class RecordMap final : public RecordCollection {
 public:
  explicit RecordMap(std::map<std::string, R>& entries) : entries(entries) {}
  std::size_t Count() const override { return entries.size(); }
  std::string KeyAt(std::size_t index) const override { return std::next(entries.begin(), index)->first; }
  Record& At(std::size_t index) override { return std::next(entries.begin(), index)->second; }
  Record& Add(const std::string& key) override { return entries[key] = R{}; }
  void Clear() override { entries.clear(); }
  bool IsMap() const override { return true; }

 private:
  std::map<std::string, R>& entries;
};

template <class R>
class RecordList final : public RecordCollection {
 public:
  explicit RecordList(std::vector<R>& items) : items(items) {}
  std::size_t Count() const override { return items.size(); }
  std::string KeyAt(std::size_t) const override { return {}; }
  Record& At(std::size_t index) override { return items[index]; }
  Record& Add(const std::string&) override { return items.emplace_back(); }
  void Clear() override { items.clear(); }
  bool IsMap() const override { return false; }

 private:
  std::vector<R>& items;
};

template <class R>
void MapField(FieldVisitor& fields, std::string_view name, std::map<std::string, R>& entries) {
  RecordMap<R> collection(entries);
  fields.Field(name, collection);
}

template <class R>
void ListField(FieldVisitor& fields, std::string_view name, std::vector<R>& items) {
  RecordList<R> collection(items);
  fields.Field(name, collection);
}

/// Reads a record of type R, or gives nothing.
template <class R>
std::optional<R> ReadAs(std::string_view json) {
  R record;
  if (ReadRecord(json, record)) return std::nullopt;
  return record;
}

}  // namespace net
