#pragma once

#include "combat/shots/patterns/LockOnShot.h"
#include "combat/shots/patterns/SteppedShot.h"

namespace pyre {

/// A whole ring at once.
class SkornCircleShot : public SteppedShot {
 protected:
  void BindPattern(Fields&) override {}
  float& Heading() override { return firstAngle; }
  float LineDelay() override { return 0; }
  bool FireBullet(int index) override;
  float AngleOf(int index) const;

 private:
  float firstAngle = 0;
};

/// A ring with a gap in it. The gap does not wrap past straight up.
class SkornHoleCircleShot : public SkornCircleShot {
 public:
  float m_holeCenterAngle = 180;
  float m_holeSize = 20;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_holeCenterAngle; }
  void OnVolleyStart() override;
  bool FireBullet(int index) override;
};

class SkornHoleCircleLockOnShot : public LockOnShot<SkornHoleCircleShot> {};

/// A ring with its gap toward the dragon.
class CustomHoleCircleLockOn final : public SkornHoleCircleLockOnShot {
  Node* FindTarget() override { return FindDragon(); }
};

}  // namespace pyre
