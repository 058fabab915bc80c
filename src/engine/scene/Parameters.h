#pragma once

#include <map>
#include <string>

#include "engine/data/Data.h"

namespace pyre {

/// The named values that a template's text can refer to: `$name` as a whole value of any kind, and `${name}` or
/// arithmetic such as `${i % 4 * 80 - 120}` anywhere in a scalar.
class Parameters {
 public:
  void Set(const std::string& name, Data value) { values[name] = std::move(value); }

  /// `data` with every reference filled in. A key whose value comes out empty is dropped.
  Data Fill(const Data& data) const;
  const Data& Lookup(const std::string& name, const Data& where) const;

 private:
  Data FillScalar(const Data& scalar) const;
  std::string Evaluate(const std::string& expression, const Data& where) const;

  std::map<std::string, Data> values;
};

}  // namespace pyre
