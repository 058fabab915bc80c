/*
 * Replaces the references in a tree of data with parameter values. Fill recurses through lists and
 * maps down to scalars, where FillScalar either swaps a whole "$name" for the parameter's data or
 * rewrites each "${...}" within the text. Evaluate treats the inside of the braces as a plain name
 * if it can, and otherwise hands it to Arithmetic, a recursive descent parser that looks names up
 * in the same Parameters. Errors are raised on the piece of data being filled.
 */
#include "engine/scene/Parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace pyre {
namespace {

bool IsWordLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_'; }

bool IsName(std::string_view text) {
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
         std::ranges::all_of(text, IsWordLetter);
}

/// + - * / %, brackets, and floor, abs, sin and cos (of degrees).
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Parameters& names, const Data& place)
      : rest(text), parameters(names), where(place) {}

  double Evaluate() {
    const double value = Sum();
    // Sum stops at the first sign it cannot use, so anything left over is an error: "2 3" gives 2
    // and leaves "3".
    if (!Trim(rest).empty()) where.Fail("cannot work out '" + std::string(rest) + "'");
    return value;
  }

 private:
  double Sum() {
    double value = Product();
    while (const char sign = Accept("+-")) value += sign == '+' ? Product() : -Product();
    return value;
  }

  // Works from left to right: with i = 6, "i % 4 * 80" is 2 * 80 = 160. The remainder takes the
  // sign of the left side, so -1 % 4 is -1.
  double Product() {
    double value = Term();
    while (const char sign = Accept("*/%")) {
      const double operand = Term();
      value = sign == '*' ? value * operand : sign == '/' ? value / operand : std::fmod(value, operand);
    }
    return value;
  }

  // A minus or a function takes just the next term: "floor i / 2" is floor(i) / 2, while "floor(i
  // / 2)" rounds the quotient. Within arithmetic the function names win over parameters of the
  // same name.
  double Term() {
    if (Accept("-")) return -Term();
    if (Accept("(")) {
      const double value = Sum();
      if (!Accept(")")) where.Fail("a bracket is not closed");
      return value;
    }
    const std::string word = Word();
    if (const auto number = ParseNumber<double>(word)) return *number;
    if (word == "floor") return std::floor(Term());
    if (word == "abs") return std::abs(Term());
    if (word == "sin") return std::sin(Term() * kDegToRad);
    if (word == "cos") return std::cos(Term() * kDegToRad);
    return parameters.Lookup(word, where).Number();
  }

  // Leading space is gone by now, because Accept trims even when it finds no sign. The dot counts
  // as part of a word so that "0.5" is read whole.
  std::string Word() {
    const auto end = std::ranges::find_if(rest, [](char letter) { return !IsWordLetter(letter) && letter != '.'; });
    const std::string word(rest.begin(), end);
    rest.remove_prefix(word.size());
    return word;
  }

  char Accept(std::string_view signs) {
    rest = Trim(rest);
    if (rest.empty() || signs.find(rest.front()) == std::string_view::npos) return 0;
    const char sign = rest.front();
    rest.remove_prefix(1);
    return sign;
  }

  std::string_view rest;
  const Parameters& parameters;
  const Data& where;
};

}  // namespace

Data Parameters::Fill(const Data& data) const {
  if (data.IsScalar()) return FillScalar(data);
  if (data.IsList()) {
    Data::List items;
    for (const Data& item : data.Items()) items.push_back(Fill(item));
    return data.WithItems(std::move(items));
  }
  if (!data.IsMap()) return data;

  Data::Map entries;
  for (const auto& [key, value] : data.Entries()) {
    Data filled = Fill(value);
    // An entry written as null stays; one that became null through a reference goes.
    if (filled.IsNull() && !value.IsNull()) continue;
    const bool plainKey = key.find('$') == std::string::npos;
    entries.emplace_back(plainKey ? key : FillScalar(value.WithText(key)).Text(), std::move(filled));
  }
  return data.WithEntries(std::move(entries));
}

Data Parameters::FillScalar(const Data& scalar) const {
  std::string text = scalar.Text();
  if (text.find('$') == std::string::npos) return scalar;
  // Returns the parameter's own data, so a list or map stays one. Text such as "$a-b" is no name
  // and has no "${", so it passes through as written.
  if (text.front() == '$' && IsName(text.substr(1))) return Lookup(text.substr(1), scalar);

  // The search goes on from the start of the replaced text, so a value that itself holds "${...}"
  // is filled in too.
  for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    const auto close = text.find('}', open);
    if (close == std::string::npos) scalar.Fail("'${' is not closed");
    text.replace(open, close - open + 1, Evaluate(text.substr(open + 2, close - open - 2), scalar));
  }
  return scalar.WithText(std::move(text));
}

std::string Parameters::Evaluate(const std::string& expression, const Data& where) const {
  // A lone name gives its text as it is, so it need not be a number, as a name within arithmetic
  // must be.
  if (IsName(expression)) return Lookup(expression, where).Text();
  constexpr double kPrecision = 1e5;
  // Rounding to five decimals makes 0.1 + 0.2 come out as "0.3" and not "0.30000000000000004".
  const double value = std::round(Arithmetic(expression, *this, where).Evaluate() * kPrecision) / kPrecision;
  // Negative zero equals 0 as well, and would otherwise be written "-0".
  return fmt::format("{}", value == 0 ? 0.0 : value);
}

const Data& Parameters::Lookup(const std::string& name, const Data& where) const {
  const auto found = values.find(name);
  if (found == values.end()) where.Fail("there is no parameter '" + name + "'");
  return found->second;
}

}  // namespace pyre
