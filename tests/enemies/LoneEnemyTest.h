#pragma once

#include <string>

#include "battle/flow/GameController.h"
#include "combat/shots/SkornBulletManager.h"
#include "player/ShipController.h"
#include "support/BattleTest.h"

namespace pyre {

/// An empty sky to watch single enemies in, with the dragon in a corner where none of its shots count.
class LoneEnemyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartSandbox();
    PlaceDragon({-3.4f, -6});
  }

  static ShipController& Dragon() { return *Battle().shipController; }
  static int Kills() { return Battle().data.numEnemyDie; }
  static void Kill(EnemyController& enemy) { enemy.HP(enemy.hpMax); }

  EnemyController& ReleaseOne(const std::string& wave) { return *Release(wave).front(); }

  void Watch(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      game->RunFrames(1);
      SkornBulletManager::Instance().RemoveAllBulletPlayer();
    }
  }
};

}  // namespace pyre
