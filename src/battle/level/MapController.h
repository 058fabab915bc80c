#pragma once

#include "battle/level/Hazards.h"
#include "battle/level/Islands.h"
#include "battle/scenery/SceneryHooks.h"

namespace pyre {

class CloudIngameController;
class SkornBackground;

/// Plays a level's layout: releases its waves and hazards on the play clock, and scrolls its scenery.
class MapController final : public Behaviour {
 public:
  /// For the battle's first level, and for each later one.
  void InitData();
  void InitEndlessModeWhenTranfer();
  void DestroyOldPoolEnemy();
  void SqawnCloudTranfer();

  /// One frame of the ground and the clouds.
  void UpdateMap();
  /// One frame of the islands and the waves in play; of the islands alone before it.
  void UpdateIslandPlay();
  void UpdateIslandMoveStart();

  /// How far the ground scrolls in this frame.
  float ScrollStep() const;
  float PlayClock() const { return tmpTimePlay; }

  /// The ground's speed, in units a second.
  float moveSpeed = kGroundSpeed;
  /// Big enemies stop the ground while they fight; the waves go on.
  bool isRunUpdateBackground = true;
  /// The last wave is out.
  bool IsWaveEnd = false;

 private:
  void StartLevel();
  void CountEnemies() const;
  void PoolPreLoadEnemy() const;
  void BuildScenery();
  void UpdateWaves();

  const LevelController* level = nullptr;
  std::size_t currentWave = 0;
  float tmpTimePlay = 0;
  TrapSpawner traps;
  EggSpawner eggs;
  Islands islands;
  Ref<Node> scenery;
  Ref<SkornBackground> Bg;
  Ref<CloudIngameController> cloudIngame;
};

}  // namespace pyre
