/*
 * Draws numbers by stepping a 64-bit state and scrambling it, and keeps separate logic and looks
 * sequences in a service, so both start afresh from the seed with each engine.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace pyre {
namespace {

struct RandomSources {
  RandomSource logic{Engine::Current().Config().seed};
  RandomSource looks{~Engine::Current().Config().seed};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
  // Widened so that the full `int` range cannot overflow. A reversed range counts down: `Range(5,
  // 2)` gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) {
  // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
  constexpr float kLargestDraw = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargestDraw);
}

Vec2 RandomSource::InsideUnitCircle() {
  // The root spreads points evenly by area: a quarter of them fall within half the radius.
  const float radius = std::sqrt(Value());
  return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

RandomSource& Random::Logic() { return Service<RandomSources>().logic; }
RandomSource& Random::Looks() { return Service<RandomSources>().looks; }

}  // namespace pyre
