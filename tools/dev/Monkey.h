#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UiInspection.h"

namespace pyre {

class Driver;

/// Plays at random: taps, drags, typing, back keys, pauses, jumps of the clock and sudden restarts. To get around, it
/// prefers the controls that it has tried least, and heads for a battle when it has been in the lobby for long.
class Monkey {
 public:
  /// Where it has been.
  struct Travels {
    /// How often each class of screen opened.
    std::map<std::string, int> screens;
    /// How often each control was tapped, by its path.
    std::map<std::string, int> taps;
    std::set<int> levels;
    /// The texts that were seen not to fit, each with its node's path.
    std::map<std::string, std::string> overflows;
    int battles = 0;
    int restarts = 0;
  };

  Monkey(Driver& driver, std::uint64_t seed) : driver(driver), chance(seed) {}

  /// Throws, with the last moves, at the first error that the engine catches, when the player owes something, or when
  /// there is no way on.
  void Run(int steps);
  /// Plays one line of a `drive` script as a move of its own.
  void Play(const std::string& move);

  /// The moves so far as a script for `drive`, which plays the same game again from the same seed.
  const std::vector<std::string>& Moves() const { return moves; }
  const Travels& Visited() const { return travels; }

 private:
  /// How it takes a battle: by the autopilot, charging about until it falls, or pressing every button.
  enum class Temper { Earnest, Reckless, Fidgety };

  /// Something that must not stay the same for too many steps.
  struct Watch {
    int StepsUnchanged(std::string now) { return steps = std::exchange(last, now) == now ? steps + 1 : 0; }

    std::string last;
    int steps = 0;
  };

  void Step();
  std::vector<UiItem> Look();
  std::string ChooseMove(const std::vector<UiItem>& controls);
  std::string ChooseTap(const std::vector<UiItem>& controls);
  std::string HeadForBattle(const std::vector<UiItem>& controls);
  std::string TapOn(const UiItem& control);
  std::string AnyDrag(float seconds);
  std::string AnyPoint();
  void RequireProgress(const std::vector<UiItem>& controls);
  void RequireNoDebts() const;
  [[noreturn]] void Fail(const std::string& why) const;

  Driver& driver;
  RandomSource chance;
  std::vector<std::string> moves;
  Travels travels;
  std::vector<std::string> openScreens;
  bool isInBattle = false;
  Temper temper = Temper::Earnest;
  Watch situation;
  Watch scene;
};

}  // namespace pyre
