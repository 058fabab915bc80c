#pragma once

#include "battle/level/LevelController.h"
#include "foundation/ids/GameIds.h"

namespace pyre {

/// Releases the traps that the harder difficulties add to a level.
class TrapSpawner {
 public:
  void CreateTrapPath(const LevelController& level, TypeModeLevel difficulty);
  void Update();

  /// The rule in use; it has no traps on `Easy`.
  LevelDifficultyCustom trapEnemy;

 private:
  void LevelTrapAttack();

  InfoWave trapInfoWave;
  float timeTrapCounter = 0;
  float maxTimeRandomTrap = 0;
  int tmpTrapCounter = 0;
};

/// Now and then drops an egg to rescue into a level.
class EggSpawner {
 public:
  void InitVyEggVariables(const LevelController& level);
  void Update(float playClock);

 private:
  void VyEggAttack();

  ItemVyEggCustom configRandomVyEgg{0};
  int tmpVyEggCounter = 0;
  float timeVyEggCounter = 0;
  float lastTimeAppearVyEgg = 0;
  bool isStartRandomVyEgg = false;
  bool isCoolingdownVyEgg = true;
};

}  // namespace pyre
