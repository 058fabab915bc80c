#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/flow/GameController.h"
#include "battle/level/InfoWave.h"
#include "combat/enemy/EnemyController.h"
#include "dev/BattleSetup.h"
#include "support/GameTest.h"

namespace pyre {

/// An enemy that stands still, never dies, and adds up the damage that it takes.
class Dummy final : public EnemyController {
 public:
  void HP(float damage) override { hits.push_back(damage); }
  float Total() const;

  std::vector<float> hits;
};

/// A real battle. Arrange the save first (`Loadout{.dragon = 3}.Equip()`), then start one.
class BattleTest : public GameTest {
 protected:
  /// Plays a campaign level, and returns once it is in play. The tutorial is behind the player.
  void StartLevel(int level, TypeModeLevel difficulty = TypeModeLevel::Easy);
  /// The same with these waves, written as in a level: "[{at: 0, enemy: A1}]".
  void StartWaves(const std::string& waves, int level = 2, TypeModeLevel difficulty = TypeModeLevel::Easy);
  /// The same with an empty sky that lasts an hour.
  void StartSandbox(int level = 2);

  /// Releases one wave now, written as in a level: "{enemy: A1_Path, path: swoop}".
  std::vector<EnemyController*> Release(const std::string& wave);
  Dummy* AddDummy(Vec2 position, float radius = 0.6f);

  void UntilState(GameState state, float patience = Driver::kPatience);
  /// Hits the dragon until it falls.
  static void KillDragon();
  /// Lets the dragon land, and puts it there, and its steering point too, so that it stays.
  void PlaceDragon(Vec2 position);
  static int EnemyBulletCount();

 private:
  std::deque<PathData> released;
};

}  // namespace pyre
