#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

namespace pyre {

/// A seeded random sequence that is the same on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state(seed) {}

  /// From `min` up to but not including `max`; `min` when the two are equal.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

/// The game's chance. Whatever changes only the picture or the sound draws from `Looks()` instead, so that a seed plays
/// the same game drawn or not.
namespace Random {

RandomSource& Logic();
RandomSource& Looks();

inline int Range(int min, int max) { return Logic().Range(min, max); }
inline float Range(float min, float max) { return Logic().Range(min, max); }
inline float Value() { return Logic().Value(); }

/// One element; throws when there is none.
template <class List>
auto Pick(const List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
  for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
}

}  // namespace Random
}  // namespace pyre
