#pragma once

#include <functional>
#include <string>

#include "dev/Autopilot.h"
#include "foundation/ids/GameIds.h"

namespace pyre {

class Driver;

/// How many levels of the campaign there are to play.
int CountBuiltLevels();

/// Plays the campaign in order with the team that the tutorial leaves, or goes on from the first level that the running
/// save has not won at its difficulty. It replays a level until it wins, and between battles spends what they paid: no
/// chest, quest, gift, pack or video, and energy is not counted.
class Campaign {
 public:
  explicit Campaign(Driver& game) : driver(game) {}

  /// False when a level would not be won.
  bool PlayUpTo(int lastLevel);
  std::string SummaryJson() const;

  TypeModeLevel difficulty = TypeModeLevel::Easy;
  Ability ability = Ability::Practised();
  bool upgrades = true;
  /// Takes a line of JSON for each attempt.
  std::function<void(const std::string&)> onAttempt;

 private:
  int FirstLevelToPlay() const;
  bool Attempt(int level);

  Driver& driver;
  int cleared = 0;
  int attempts = 0;
  float seconds = 0;
  float healthLost = 0;
};

}  // namespace pyre
