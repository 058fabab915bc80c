/*
 * Hands out the values of one map by key and converts them to the members' types. `Take` marks
 * each key it finds in `read`, which runs parallel to the map's entries, and `RejectUnreadKeys`
 * blames the first one left unmarked, so it must run after all the reading. The conversions lean
 * on the readers of `Data`, whose errors carry the file and line.
 */
#include "engine/data/Fields.h"

#include <cctype>

#include <utility>

namespace pyre {

// `read` is sized from `source`, since `map` has been moved from by then; this needs `source` to
// be declared first. A source that is neither a map nor null throws here.
Fields::Fields(Data map, Node* boundNode) : source(std::move(map)), node(boundNode), read(source.Entries().size()) {}

const Data* Fields::Take(std::string_view key) {
  const Data::Map& entries = source.Entries();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (entries[index].first != key) continue;
    // Marked before the null test: a key with an empty value is known, yet counts as absent, so an
    // optional member keeps its default.
    read[index] = true;
    return entries[index].second.IsNull() ? nullptr : &entries[index].second;
  }
  return nullptr;
}

void Fields::Expect(bool rule, std::string_view message) const {
  if (!rule) Fail(std::string(message));
}

void Fields::RejectUnreadKeys() const {
  const Data::Map& entries = source.Entries();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (!read[index]) entries[index].second.Fail("unknown key '" + entries[index].first + "'");
  }
}

void ReadValue(const Data& data, Data& value, Fields&) { value = data; }
void ReadValue(const Data& data, bool& value, Fields&) { value = data.Bool(); }
void ReadValue(const Data& data, long& value, Fields&) { value = data.Integer(); }
void ReadValue(const Data& data, float& value, Fields&) { value = static_cast<float>(data.Number()); }
void ReadValue(const Data& data, double& value, Fields&) { value = data.Number(); }
void ReadValue(const Data& data, std::string& value, Fields&) { value = data.Text(); }

void ReadValue(const Data& data, int& value, Fields&) {
  // Checked before the cast, which would otherwise wrap: 3000000000 fits a `long long` but no
  // 32-bit `int`.
  if (!std::in_range<int>(data.Integer())) data.Fail("the number is too large");
  value = static_cast<int>(data.Integer());
}

void ReadValue(const Data& data, Vec2& value, Fields&) {
  if (data.IsScalar()) {
    value = Vec2(static_cast<float>(data.Number()));
    return;
  }
  const auto [x, y] = Read<std::array<float, 2>>(data);
  value = {x, y};
}

void ReadValue(const Data& data, Color& value, Fields&) {
  if (data.IsList()) {
    const auto [r, g, b, a] = Read<std::array<float, 4>>(data);
    value = {r, g, b, a};
    return;
  }
  const std::string& text = data.Text();
  // Names are matched exactly, before the text is tried as a colour code.
  const auto color = text == "white"   ? Color::White()
                     : text == "black" ? Color::Black()
                     : text == "clear" ? Color::Clear()
                                       : Color::Parse(text);
  if (!color) data.Fail("'" + text + "' is not a colour");
  value = *color;
}

// The text is tried as written, then with a capital first letter, so "game" also finds "Game". The
// error quotes the text as written.
int ReadEnum(const Data& data, const EnumTable& table) {
  std::string capitalised = data.Text();
  if (!capitalised.empty())
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
  auto value = table.Parse(data.Text());
  if (!value) value = table.Parse(capitalised);
  if (!value) data.Fail("'" + data.Text() + "' is not a " + table.typeName);
  return *value;
}

}  // namespace pyre
