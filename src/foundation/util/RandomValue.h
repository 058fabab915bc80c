#pragma once

#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace pyre {

/// A range to draw from, both ends included.
struct RandomValue {
  void Bind(Fields& fields) {
    fields.Required("min", min);
    fields.Required("max", max);
  }
  float GetValue() const { return Random::Range(min, max); }

  float min = 0;
  float max = 0;
};

}  // namespace pyre
