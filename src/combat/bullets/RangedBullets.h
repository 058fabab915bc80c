#pragma once

#include "combat/bullets/EnemyBullet.h"

namespace pyre {

/// Base of the bullets that fly about as far as the dragon was when they were fired, and stay on the screen.
class RangedBullet : public EnemyBullet {
 protected:
  /// The range is a chance share, between these two, of the distance to the dragon.
  void SetRange(float leastShare, float mostShare);
  /// True once a flight: at the end of its range, or near the bottom or within `sideMargin` of a side.
  bool HasJustArrived(float sideMargin);

  bool isCheckingDistance = false;

 private:
  float exploseDistance = 0;
};

/// A net that stops short of the dragon, hangs, and then drifts off with the land.
class MT1SpiderNetBullet final : public RangedBullet {
 public:
  void Bind(Fields& fields) override;
  void Init(Behaviour* enemy) override;
  void UpdateMove() override;

 private:
  Routine StandStill();

  float timeStandingStill = 2;
  bool isMoveDown = false;
};

/// A rocket that bursts near the dragon into an electric ball.
class RocketTurnToElectricBall final : public RangedBullet {
 public:
  void Bind(Fields& fields) override;
  void Init(Behaviour* enemy) override;
  void UpdateMove() override;
  void Explose();

 private:
  Template prfElectricBall;
};

}  // namespace pyre
