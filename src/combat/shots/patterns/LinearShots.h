#pragma once

#include "combat/shots/patterns/LockOnShot.h"
#include "combat/shots/patterns/SteppedShot.h"

namespace pyre {

/// One bullet after another along one heading.
class SkornLinearShot : public SteppedShot {
 public:
  float m_angle = 180;
  float m_betweenDelay = 0.1f;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_angle; }
  float LineDelay() override { return m_betweenDelay; }
  bool FireBullet(int index) override;
};

class SkornLinearLockOnShot : public TrackingShot<SkornLinearShot> {};

/// One bullet after another, each starting toward the target and turning after it.
class SkornHomingShot final : public SkornLinearShot, public ShotTarget {
 public:
  float m_homingAngleSpeed = 20;

 private:
  void BindPattern(Fields& fields) override;
  bool FireBullet(int index) override;
};

}  // namespace pyre
