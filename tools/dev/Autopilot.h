#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dev/Eyesight.h"
#include "engine/core/Engine.h"

namespace pyre {

class Driver;

/// How one battle went.
struct BattleReport {
  std::string ToJson() const;

  /// "victory", "defeat", "timeout", or for a world-score run "uploaded" (the server took its score) or "unsent" (it
  /// could not be sent, and the end screen offers to try again).
  std::string result = "timeout";
  float seconds = 0;
  int percent = 0;
  int coins = 0;
  int errors = 0;
  float stepMsP99 = 0;
  int maxBullets = 0;
  /// The least share of its health that the dragon had.
  float lowestHealth = 1;
  /// All that it lost, in shares of its full health.
  float healthLost = 0;
  /// The longest time, after the first enemy, with none alive on the screen, and the second at which it ended.
  float longestLull = 0;
  float longestLullEnd = 0;
  /// The same end on the clock that the level's waves are timed by, to find the gap in its file.
  float longestLullWave = 0;
  /// How many enemies were on the screen, on average, from the first one on.
  float meanInSight = 0;
  /// How long a boss or mini-boss was alive on the screen.
  float bossSeconds = 0;
};

/// How well the autopilot plays.
struct Ability {
  static constexpr Ability Practised() { return {.framesPerLook = 9, .thumbSpeed = 7, .overlookedPercent = 15}; }
  static constexpr Ability Newcomer() { return {.framesPerLook = 18, .thumbSpeed = 4, .overlookedPercent = 50}; }
  /// Sweeps from side to side at a steady pace near the bottom, and dodges nothing, as many first-timers do.
  static constexpr Ability Sweeper() {
    return {.framesPerLook = 18, .thumbSpeed = 2.5f, .overlookedPercent = 100, .sweeps = true};
  }

  int framesPerLook;
  /// Units a second.
  float thumbSpeed;
  /// Of the enemies' bullets, those that it never sees coming.
  int overlookedPercent;
  bool sweeps = false;
};

/// Plays a battle through real touch input, as a person would: it looks a few times a second, moves no faster than a
/// thumb, dodges what it has noticed, aims, collects and uses the skills. It never takes a revive.
class Autopilot {
 public:
  explicit Autopilot(Driver& game) : driver(game) {}

  /// Plays the running battle up to its result screen.
  BattleReport Play();
  /// One frame of it.
  void Step();

  Ability ability = Ability::Practised();
  /// Keeps the dragon's health full through every blow, a ram into a big enemy included.
  bool immortal = false;
  /// Leaves the skill buttons alone, so that pictures show the waves as they come.
  bool holdSkills = false;
  float patienceSeconds = 420;
  Action afterEachFrame;

 private:
  float SecondsPerLook() const { return static_cast<float>(ability.framesPerLook) * Engine::kFrameSeconds; }
  void Look();
  void ChooseGoal(Vec2 dragon);
  void ChooseSweep(Vec2 dragon);
  void ChooseVelocity(Vec2 dragon);
  float CostOf(Vec2 dragon, Vec2 move) const;
  void Steer();
  bool PressReadyButton();
  bool SwitchTeamDragon();
  void Lift();
  void Note(BattleReport& report);
  void NoteEnemies(BattleReport& report);

  Driver& driver;
  Eyesight eyes;
  Vec2 goal{};
  Vec2 velocity{};
  /// The side that a sweeper is heading for.
  float sweepSide = 1;
  /// Where the finger is, in the world, while it is down.
  std::optional<Vec2> finger;
  int frame = 0;
  int idleFrames = 0;
  float health = 1;
  std::optional<float> lull;
  int framesInSight = 0;
  double enemiesInSight = 0;
  std::vector<float> stepMs;
};

}  // namespace pyre
