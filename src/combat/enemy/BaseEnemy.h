#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

struct InfoWave;

/// An enemy's figures for its present life, and the steps that the battle takes it through.
class BaseEnemy : public Behaviour {
 public:
  /// Starts a life: a pooled object is reused, so this sets everything that a life changes. The wave may be null.
  virtual void InitInfor(const InfoWave* wave) = 0;
  /// Every frame, dead or alive.
  virtual void Move() = 0;
  /// Every frame while alive and on the screen.
  virtual void Shoot() = 0;
  virtual void ShowAniDie() = 0;
  virtual void Die() = 0;
  /// Death without damage.
  virtual void ForceDie() = 0;
  virtual void UpdateEnemy() = 0;

  /// `speed` under the battle's speed-up.
  float moveSpeed() const;

  /// The table's HP before any scaling: the kind's class.
  float BaseHP = 0;
  float hpMax = 0;
  float hp = 0;
  /// Contact damage, in the dragon's HP.
  float atk = 0;
  float speed = 0;
  float bulletSpeedBonus = 0;
  /// By weapon slot; the damage is in percent of the dragon's full health.
  std::vector<float> bulletSpeeds;
  std::vector<float> bulletAtks;
  float firstTimeShoot = 0;
  float timeShoot = 0;
  bool isDie = false;
  int coin = 0;
  int score = 0;
};

}  // namespace pyre
