/*
 * Turns the text of a room filter into a LobbyFilter and tests rooms against it. ParseLobbyFilter
 * cuts the text into words and decides by their count: none passes everything, three make a
 * comparison, five a range. Matches then applies the stored operator and bounds to a room's
 * property map, so one parse serves however many rooms are tested.
 */
#include "server/room/LobbyFilter.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace backend {
namespace {

/// The words of a filter: names, numbers and operators, split at blanks and where an operator starts or ends.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const auto isOperator = [](char c) { return c == '<' || c == '>' || c == '='; };
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    // A run of operator characters is one word, so "C0<=1200" splits into "C0", "<=" and "1200"
    // without blanks, while "=<" stays whole and is no operator that Comparison knows.
    if (isOperator(c)) {
      while (end < text.size() && isOperator(text[end])) ++end;
    } else {
      while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && !isOperator(text[end])) ++end;
    }
    words.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

std::optional<std::int64_t> Number(std::string_view word) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be consumed: "12a" stops early and is refused, as is a value that does
  // not fit 64 bits. A leading minus is read, a leading plus is not.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

bool IsName(std::string_view word) {
  if (word.empty() || word.size() > 32 || std::isdigit(static_cast<unsigned char>(word[0]))) return false;
  for (const char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::optional<LobbyFilter::Op> Comparison(std::string_view word) {
  using Op = LobbyFilter::Op;
  if (word == "<") return Op::Less;
  if (word == "<=") return Op::LessOrEqual;
  if (word == ">") return Op::Greater;
  if (word == ">=") return Op::GreaterOrEqual;
  if (word == "=") return Op::Equal;
  if (word == "<>") return Op::NotEqual;
  return std::nullopt;
}

}  // namespace

bool LobbyFilter::Matches(const std::map<std::string, std::int64_t, std::less<>>& properties) const {
  if (op == Op::Any) return true;
  const auto found = properties.find(property);
  // This holds for NotEqual too: a room without C0 fails "C0 <> 5".
  if (found == properties.end()) return false;
  const auto value = found->second;
  switch (op) {
    case Op::Less:
      return value < low;
    case Op::LessOrEqual:
      return value <= low;
    case Op::Greater:
      return value > low;
    case Op::GreaterOrEqual:
      return value >= low;
    case Op::Equal:
      return value == low;
    case Op::NotEqual:
      return value != low;
    case Op::Between:
      // Both ends are included; with low above high nothing passes.
      return value >= low && value <= high;
    case Op::Any:
      break;
  }
  return true;
}

std::optional<LobbyFilter> ParseLobbyFilter(std::string_view text, std::string& why) {
  const auto words = Words(text);
  LobbyFilter filter;
  // Blank text gives no words either, and the default filter's Op::Any passes before a property is
  // looked up.
  if (words.empty()) return filter;
  if (!IsName(words[0])) {
    why = "a filter starts with the name of a room property";
    return std::nullopt;
  }
  filter.property = words[0];
  if (words.size() == 3) {
    const auto op = Comparison(words[1]);
    const auto value = Number(words[2]);
    if (op && value) {
      filter.op = *op;
      filter.low = *value;
      return filter;
    }
  } else if (words.size() == 5 && SameWord(words[1], "BETWEEN") && SameWord(words[3], "AND")) {
    const auto low = Number(words[2]);
    const auto high = Number(words[4]);
    if (low && high) {
      filter.op = LobbyFilter::Op::Between;
      filter.low = *low;
      filter.high = *high;
      return filter;
    }
  }
  // Reached alike by a wrong count of words, an unknown operator and an unreadable number.
  why = "a filter compares one property with whole numbers: \"C0 <= 100\" or \"C0 BETWEEN 0 AND 100\"";
  return std::nullopt;
}

}  // namespace backend
