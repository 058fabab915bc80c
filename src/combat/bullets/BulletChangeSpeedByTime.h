#pragma once

#include "combat/bullets/EnemyBullet.h"

namespace pyre {

/// Changes evenly to an end speed. One that has slowed to it is recycled a while later.
class BulletChangeSpeedByTime : public EnemyBullet {
 public:
  using EnemyBullet::Init;
  /// Before the shot. Without `modifiesSpeed` it flies as any bullet.
  void Init(bool modifiesSpeed, float waveBulletSpeed, float timeChangeSpeed, float finalSpeed, float standSeconds);
  void UpdateMove() override;
  void OnDisable() override;

 protected:
  void CustomBulletSpeed() override;

 private:
  bool isModifySpeed = false;
  float cacheInitSpeed = 0;
  float endSpeed = 0;
  float decreaseSpeedPerSecond = 0;
  float timeStandStill = 0;
  float timeStandStillCounter = 0;
  bool isCheckStandStill = false;
};

}  // namespace pyre
