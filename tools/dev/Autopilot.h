#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Shape.h"

namespace pyre {

class Collider;
class Driver;

/// How one battle went.
struct BattleReport {
  std::string ToJson() const;

  /// "victory", "defeat" or "timeout".
  std::string result = "timeout";
  float seconds = 0;
  int percent = 0;
  int coins = 0;
  int errors = 0;
  float stepMsP99 = 0;
  int maxBullets = 0;
  /// The least share of its health that the dragon had.
  float lowestHealth = 1;
  /// The longest time, after the first enemy, with none alive on the screen.
  float longestLull = 0;
};

/// Plays a battle through real touch input, about as well as a practised player: it looks ten times a second, moves no
/// faster than a thumb, dodges, aims, collects and uses the skills. It never takes a revive.
class Autopilot {
 public:
  explicit Autopilot(Driver& game) : driver(game) {}

  /// Plays the running battle up to its result screen.
  BattleReport Play();
  /// One frame of it.
  void Step();

  /// Refills the dragon's health every frame.
  bool immortal = false;
  float patienceSeconds = 420;
  Action afterEachFrame;

 private:
  struct Threat {
    Shape shape;
    Vec2 velocity;
  };

  void Look();
  void ChooseGoal(Vec2 dragon);
  void ChooseVelocity(Vec2 dragon);
  float CostOf(Vec2 dragon, Vec2 move) const;
  void Steer();
  bool PressReadyButton();
  void Lift();
  void Note(BattleReport& report);

  Driver& driver;
  std::map<const Collider*, Vec2> lastSeen;
  std::vector<Threat> threats;
  Vec2 goal{};
  Vec2 velocity{};
  /// Where the finger is, in the world, while it is down.
  std::optional<Vec2> finger;
  int frame = 0;
  int idleFrames = 0;
  std::optional<float> lull;
  std::vector<float> stepMs;
};

}  // namespace pyre
