#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UiInspection.h"

namespace pyre {

class Driver;

/// Plays at random: taps, drags, back keys, pauses and jumps of the clock.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver(driver), chance(seed) {}

  /// Throws, with the last moves, at the first error that the engine catches, or when nothing responds any more.
  void Run(int steps);

  /// The moves so far as a script for `drive`, which plays the same game again from the same seed.
  const std::vector<std::string>& Moves() const { return moves; }

 private:
  std::string ChooseMove(const std::vector<UiItem>& controls);
  std::string ChooseTap(const std::vector<UiItem>& controls);
  std::string AnyPoint();
  void Play(const std::string& move);
  void RequireProgress(const std::vector<UiItem>& controls);
  [[noreturn]] void Fail(const std::string& why) const;

  Driver& driver;
  RandomSource chance;
  std::vector<std::string> moves;
  std::string situation;
  int stepsInSituation = 0;
};

}  // namespace pyre
