#pragma once

#include "combat/bullets/EnemyBullet.h"

namespace pyre {

/// Slows evenly from its firing speed to `endSpeed` over `timeChangeSpeed`, and keeps that speed. One fired slower
/// takes the end speed at once. The shot's acceleration does not act on it.
class BulletChangeSpeedByTimeBoss4 final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override;
  void Init(Behaviour* character) override;

  float timeChangeSpeed = 2;
  float endSpeed = 2;

 protected:
  void CustomBulletSpeed() override;

 private:
  float decreaseSpeedPerSecond = 0;
  bool isMoveBySpeedEnd = true;
};

/// Leaves at `startSpeed` and gathers speed evenly over `timeChangeSpeed` up to its firing speed, then keeps it. The
/// shot's acceleration does not act on it.
class BulletSpeedupByTimeBoss4 final : public EnemyBullet {
 public:
  void Bind(Fields& fields) override;
  void Init(Behaviour* character) override;

  float timeChangeSpeed = 2;
  float startSpeed = 1;

 protected:
  void CustomBulletSpeed() override;

 private:
  float decreaseSpeedPerSecond = 0;
  bool isMoveBySpeedEnd = true;
  float speedMax = 0;
};

}  // namespace pyre
