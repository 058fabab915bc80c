/*
 * Turns records into JSON text and back. A record's Visit hands its members to a FieldVisitor,
 * which is either the Writer, building an ordered document, or the Reader, looking each name up in
 * a parsed one. Nested records and collections repeat the walk with a new visitor of the same
 * kind. Text is parsed in one place, without exceptions, and the first problem met in reading is
 * kept as a ReadError, after which lookups find nothing. An AnyJson holds its value as JSON text,
 * which is parsed again when it is written out.
 */
#include "net/messages/Record.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace net {
namespace {

using Document = nlohmann::ordered_json;

// Dumping a document recurses level by level, so this limit also bounds the stack that it needs.
constexpr int kDeepestNesting = 64;

/// Parses without exceptions; a document nested too deep, or text that is not JSON, is discarded.
Document ParseDocument(std::string_view text) {
  // Returning false from the callback only makes the parser drop that part, so the flag is what
  // tells a trimmed document from a whole one. Once set it stays set, and nothing further is kept.
  // The outermost value has depth 0.
  bool tooDeep = false;
  const auto limitDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
    tooDeep = tooDeep || depth > kDeepestNesting;
    return !tooDeep;
  };
  Document document = Document::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (tooDeep) return Document(Document::value_t::discarded);
  return document;
}

// Text that can't be parsed becomes null, so one bad value doesn't spoil the document around it.
Document AnyToDocument(const AnyJson& any) {
  Document document = ParseDocument(any.text);
  return document.is_discarded() ? Document() : document;
}

// Writes compact text with non-ASCII characters left as UTF-8. Bytes that aren't valid UTF-8
// become the replacement character, where the library's default would be to throw.
std::string Dump(const Document& document) { return document.dump(-1, ' ', false, Document::error_handler_t::replace); }

AnyJson DocumentToAny(const Document& document) { return {Dump(document)}; }

// Adds members in the order they are visited. An empty optional or an absent record is written as
// null, not left out.
class Writer final : public FieldVisitor {
 public:
  // Starts as an object, so a record without members gives "{}" and not "null".
  Document document = Document::object();

  void Field(std::string_view name, std::string& value) override { Put(name, value); }
  void Field(std::string_view name, std::optional<std::string>& value) override {
    Put(name, value ? Document(*value) : Document());
  }
  void Field(std::string_view name, std::int32_t& value) override { Put(name, value); }
  void Field(std::string_view name, std::int64_t& value) override { Put(name, value); }
  void Field(std::string_view name, std::optional<std::int32_t>& value) override {
    Put(name, value ? Document(*value) : Document());
  }
  void Field(std::string_view name, bool& value) override { Put(name, value); }
  // The text is that of the widened double: 0.1f is written as 0.10000000149011612 and reads back
  // as the same float.
  void Field(std::string_view name, float& value) override { Put(name, static_cast<double>(value)); }
  // Put in as a JSON value, not as a quoted text, so an object held as text appears as a nested
  // object.
  void Field(std::string_view name, AnyJson& value) override { Put(name, AnyToDocument(value)); }
  void Field(std::string_view name, std::vector<std::string>& value) override { Put(name, value); }
  void Field(std::string_view name, std::map<std::string, AnyJson>& value) override {
    Document members = Document::object();
    for (const auto& [key, any] : value) members[key] = AnyToDocument(any);
    Put(name, std::move(members));
  }
  void Field(std::string_view name, std::map<std::string, std::string>& value) override { PutMap(name, value); }
  void Field(std::string_view name, std::map<std::string, std::int32_t>& value) override { PutMap(name, value); }
  void Field(std::string_view name, std::map<std::string, std::vector<std::string>>& value) override {
    PutMap(name, value);
  }
  void Field(std::string_view name, Record& value, bool& present) override {
    Put(name, present ? Write(value) : Document());
  }
  void Field(std::string_view name, RecordCollection& value) override {
    // The kind is chosen before the loop, so an empty collection is still written as "{}" or "[]".
    Document items = value.IsMap() ? Document::object() : Document::array();
    for (std::size_t index = 0; index < value.Count(); ++index) {
      if (value.IsMap()) {
        items[value.KeyAt(index)] = Write(value.At(index));
      } else {
        items.push_back(Write(value.At(index)));
      }
    }
    Put(name, std::move(items));
  }

  // Leaves a mark only for absence; a present value adds nothing here.
  void Presence(std::string_view name, bool& present) override {
    if (!present) Put(name, Document());
  }

  // Each record gets its own Writer, which keeps a nested record's names apart from those of the
  // record around it.
  static Document Write(Record& record) {
    Writer writer;
    record.Visit(writer);
    return std::move(writer.document);
  }

 private:
  // A name put twice keeps its first place and takes the last value.
  void Put(std::string_view name, Document value) { document[std::string(name)] = std::move(value); }

  template <class T>
  void PutMap(std::string_view name, const std::map<std::string, T>& value) {
    Document members = Document::object();
    for (const auto& [key, item] : value) members[key] = item;
    Put(name, std::move(members));
  }
};

// Ignores case byte by byte. The casts are needed because std::tolower is undefined for negative
// values, which a plain char can hold.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// A name missing from the object leaves its member as it was. A null empties texts, optionals,
// lists, maps and collections, but leaves plain numbers and booleans alone. Members read before a
// failure keep their new values, so check the error before using the record.
class Reader final : public FieldVisitor {
 public:
  explicit Reader(const Document& object) : object(object) {}

  ReadError error;

  void Field(std::string_view name, std::string& value) override {
    if (const Document* found = Find(name)) ReadText(name, *found, value);
  }
  void Field(std::string_view name, std::optional<std::string>& value) override {
    const Document* found = Find(name);
    if (!found) return;
    if (found->is_null()) {
      value.reset();
      return;
    }
    ReadText(name, *found, value.emplace());
  }
  void Field(std::string_view name, std::int32_t& value) override {
    if (const Document* found = Find(name)) ReadInt(name, *found, value);
  }
  void Field(std::string_view name, std::int64_t& value) override {
    const Document* found = Find(name);
    if (!found || found->is_null()) return;
    // Whole numbers that a double holds exactly, as a JSON peer may send them.
    constexpr double kLargest = 9007199254740992.0;
    // Anything that isn't a number becomes 0.5, which the test for whole numbers then refuses, so
    // one check covers both cases.
    const double number = found->is_number() ? found->get<double>() : 0.5;
    if (std::trunc(number) != number || std::abs(number) > kLargest) return Fail(name, "a whole number");
    // An integer is taken directly; a whole number written as 5.0 was parsed as floating point and
    // is converted.
    value = found->is_number_integer() ? found->get<std::int64_t>() : static_cast<std::int64_t>(number);
  }
  void Field(std::string_view name, std::optional<std::int32_t>& value) override {
    const Document* found = Find(name);
    if (!found) return;
    if (found->is_null()) {
      value.reset();
      return;
    }
    ReadInt(name, *found, value.emplace());
  }
  void Field(std::string_view name, bool& value) override {
    const Document* found = Find(name);
    if (!found || found->is_null()) return;
    if (!found->is_boolean()) return Fail(name, "a true or false");
    value = found->get<bool>();
  }
  void Field(std::string_view name, float& value) override {
    const Document* found = Find(name);
    if (!found || found->is_null()) return;
    if (!found->is_number()) return Fail(name, "a number");
    value = found->get<float>();
  }
  void Field(std::string_view name, AnyJson& value) override {
    // A null is stored too, as the text "null".
    if (const Document* found = Find(name)) value = DocumentToAny(*found);
  }
  void Field(std::string_view name, std::vector<std::string>& value) override {
    const Document* found = Find(name);
    if (!found) return;
    // Cleared first, so a null gives an empty list and old items never mix with new ones.
    value.clear();
    if (found->is_null()) return;
    if (!found->is_array()) return Fail(name, "a list");
    for (const Document& item : *found) {
      if (!item.is_string()) return Fail(name, "a list of texts");
      value.push_back(item.get<std::string>());
    }
  }
  void Field(std::string_view name, std::map<std::string, AnyJson>& value) override {
    ReadMap(name, value, [](const Document& item, AnyJson& into) {
      into = DocumentToAny(item);
      return true;
    });
  }
  void Field(std::string_view name, std::map<std::string, std::string>& value) override {
    ReadMap(name, value, [](const Document& item, std::string& into) {
      if (!item.is_string()) return false;
      into = item.get<std::string>();
      return true;
    });
  }
  void Field(std::string_view name, std::map<std::string, std::int32_t>& value) override {
    ReadMap(name, value, [](const Document& item, std::int32_t& into) { return ToInt(item, into); });
  }
  void Field(std::string_view name, std::map<std::string, std::vector<std::string>>& value) override {
    ReadMap(name, value, [](const Document& item, std::vector<std::string>& into) {
      if (!item.is_array()) return false;
      for (const Document& text : item) {
        if (!text.is_string()) return false;
        // Appending is enough, because ReadMap empties the map first and hands over a new, empty
        // list for each key.
        into.push_back(text.get<std::string>());
      }
      return true;
    });
  }
  void Field(std::string_view name, Record& value, bool& present) override {
    const Document* found = Find(name);
    if (!found) return;
    // A missing member leaves the flag as it was, whereas a null turns it off.
    present = !found->is_null();
    if (!present) return;
    if (!found->is_object()) return Fail(name, "an object");
    ReadNested(name, *found, value);
  }
  void Field(std::string_view name, RecordCollection& value) override {
    const Document* found = Find(name);
    if (!found) return;
    value.Clear();
    if (found->is_null()) return;
    if (value.IsMap() ? !found->is_object() : !found->is_array())
      return Fail(name, value.IsMap() ? "an object" : "a list");
    for (const auto& [key, item] : found->items()) {
      if (!item.is_object()) return Fail(name, "records");
      // Iterating a JSON list gives the positions as keys, so a list's records are added with an
      // empty key instead.
      ReadNested(name, item, value.Add(value.IsMap() ? key : std::string()));
      // Stops at the first record that fails; the ones added so far, that one included, stay in
      // the collection.
      if (error) return;
    }
  }

  // Unlike the Field methods, this always sets its result: a missing name counts as absent, and so
  // does any name once an error is kept.
  void Presence(std::string_view name, bool& present) override {
    const Document* found = Find(name);
    present = found && !found->is_null();
  }

  static ReadError Read(const Document& object, Record& record) {
    if (!object.is_object()) return {"not a JSON object"};
    Reader reader(object);
    record.Visit(reader);
    return reader.error;
  }

 private:
  // Gives null both for a missing name and after an error. Since a record's Visit runs to its end
  // regardless, that is how a failure stops later members from being read. An exact name wins over
  // one that differs in case: with "name" and "Name" both there, "Name" finds the second.
  const Document* Find(std::string_view name) const {
    if (error) return nullptr;
    if (const auto exact = object.find(std::string(name)); exact != object.end()) return &*exact;
    for (const auto& [key, member] : object.items()) {
      if (SameName(key, name)) return &member;
    }
    return nullptr;
  }

  // Keeps the first error; later ones don't replace it.
  void Fail(std::string_view name, std::string_view expected) {
    if (!error) error.what = std::string(name).append(" is not ").append(expected);
  }

  void ReadText(std::string_view name, const Document& found, std::string& value) {
    if (found.is_null()) {
      value.clear();
    } else if (found.is_string()) {
      value = found.get<std::string>();
    } else {
      Fail(name, "a text");
    }
  }

  // Accepts whole numbers in the 32-bit range however they are written: 3.0 gives 3, while 3.5 and
  // 2147483648 are refused. A double holds each 32-bit integer exactly, so the comparison loses
  // nothing. On failure the value is untouched.
  static bool ToInt(const Document& found, std::int32_t& value) {
    if (!found.is_number()) return false;
    const double number = found.get<double>();
    if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
  }

  void ReadInt(std::string_view name, const Document& found, std::int32_t& value) {
    if (found.is_null()) return;
    if (!ToInt(found, value)) Fail(name, "a whole number");
  }

  // Shared by the map members: it replaces the old entries and leaves to `convert` the check of
  // each item, with false meaning the wrong kind. Keys are kept exactly as sent, case included.
  template <class T, class Convert>
  void ReadMap(std::string_view name, std::map<std::string, T>& value, Convert convert) {
    const Document* found = Find(name);
    if (!found) return;
    value.clear();
    if (found->is_null()) return;
    if (!found->is_object()) return Fail(name, "an object");
    for (const auto& [key, item] : found->items()) {
      // value[key] creates the entry before the conversion, so a refused item leaves an empty
      // entry behind.
      if (!convert(item, value[key])) return Fail(name, "a map of the right values");
    }
  }

  // Puts the outer name in front, so the message shows the path: a bad Score inside Body reads
  // "Body: Score is not a whole number".
  void ReadNested(std::string_view name, const Document& found, Record& into) {
    if (const ReadError nested = Read(found, into)) error.what = std::string(name).append(": ").append(nested.what);
  }

  // Held by reference, so the document must outlive the Reader.
  const Document& object;
};

}  // namespace

// Passing through a Document adds the quotes and escapes that make the text valid JSON.
AnyJson AnyJson::String(std::string_view value) { return {Dump(Document(std::string(value)))}; }

// A text comes back without its quotes, and booleans are capitalised; other values keep their JSON
// form. Unreadable text gives "null".
std::string TextForm(const AnyJson& value) {
  const Document document = AnyToDocument(value);
  if (document.is_string()) return document.get<std::string>();
  if (document.is_boolean()) return document.get<bool>() ? "True" : "False";
  return Dump(document);
}

std::string ToJsonText(const Record& record) {
  // Visiting is the one walk for both directions; the writer only reads the members.
  return Dump(Writer::Write(const_cast<Record&>(record)));
}

// A document nested too deep is reported as "not JSON" as well, since ParseDocument discards both
// alike.
ReadError ReadRecord(std::string_view json, Record& record) {
  const Document document = ParseDocument(json);
  if (document.is_discarded()) return {"not JSON"};
  return Reader::Read(document, record);
}

// A visitor handles collections only as named members, so this one is written under a throwaway
// name and only that member's value is dumped.
std::string CollectionToJsonText(RecordCollection& collection) {
  constexpr std::string_view kOnly = "only";
  Writer writer;
  writer.Field(kOnly, collection);
  return Dump(writer.document[std::string(kOnly)]);
}

// Wraps the document under a throwaway name so that the Reader can look it up as a member. The
// name shows in errors, as in "only is not a list".
ReadError ReadCollection(std::string_view json, RecordCollection& collection) {
  constexpr std::string_view kOnly = "only";
  Document document = ParseDocument(json);
  if (document.is_discarded()) return {"not JSON"};
  Document wrapper = Document::object();
  wrapper[std::string(kOnly)] = std::move(document);
  Reader reader(wrapper);
  reader.Field(kOnly, collection);
  return reader.error;
}

}  // namespace net
