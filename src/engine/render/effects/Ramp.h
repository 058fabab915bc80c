#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace pyre {

/// Values spread evenly from 0 to 1 and blended between: `[0, 1, 1, 0]` fades in, holds and fades out.
template <class T>
struct Ramp {
  T At(float share, const T& whenEmpty) const {
    if (stops.empty()) return whenEmpty;
    const float place = Clamp01(share) * (stops.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return Lerp(stops[below], stops[std::min(below + 1, stops.size() - 1)], place - below);
  }

  std::vector<T> stops;
};

template <class T>
void ReadValue(const Data& data, Ramp<T>& ramp, Fields& fields) {
  ReadValue(data, ramp.stops, fields);
}

/// A number drawn by chance: `[least, most]`, or one number for no chance.
struct Spread {
  float Draw(RandomSource& chance) const { return chance.Range(least, most); }

  float least = 0;
  float most = 0;
};

inline void ReadValue(const Data& data, Spread& spread, Fields&) {
  const auto ends = Read<Vec2>(data);
  spread = {ends.x, ends.y};
}

}  // namespace pyre
