#pragma once

#include <vector>

#include "combat/shots/patterns/LockOnShot.h"
#include "combat/shots/patterns/SteppedShot.h"

namespace pyre {

/// Base of the patterns that draw each bullet's heading, speed and pause by chance. They ignore `m_bulletSpeed`.
class SprayShot : public SteppedShot {
 public:
  float m_randomRangeSize;
  float m_randomSpeedMin = 1;
  float m_randomSpeedMax = 3;
  float m_randomDelayMin = 0.01f;
  float m_randomDelayMax = 0.1f;

 protected:
  explicit SprayShot(float range) : m_randomRangeSize(range) {}

  void BindPattern(Fields& fields) override;
  bool IsUsable() const override { return m_bulletNum > 0 && m_randomSpeedMin > 0 && m_randomSpeedMax > 0; }
  std::string_view Warning() const override;
  float LineDelay() override;
  bool FireBetween(float lowAngle, float highAngle);
};

/// A spray over a sector.
class SkornRandomShot : public SprayShot {
 public:
  SkornRandomShot() : SprayShot(360) {}

  float m_randomCenterAngle = 180;
  /// Each quarter of the sector gets a quarter of the bullets.
  bool m_evenlyDistribute = true;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_randomCenterAngle; }
  void OnVolleyStart() override;
  bool FireBullet(int index) override;

 private:
  /// The quarter that each bullet of an even volley goes to.
  std::vector<int> quarters;
};

class SkornRandomLockOnShot final : public TrackingShot<SkornRandomShot> {};

/// A spray whose sector turns a step with each bullet.
class SkornRandomSpiralShot : public SprayShot {
 public:
  SkornRandomSpiralShot() : SprayShot(30) {}

  float m_startAngle = 180;
  float m_shiftAngle = 5;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_startAngle; }
  bool FireBullet(int index) override;
};

/// A turning spray on each of several arms.
class SkornRandomSpiralMultiShot final : public SkornRandomSpiralShot {
 public:
  int m_spiralWayNum = 4;

 private:
  void BindPattern(Fields& fields) override;
  bool IsUsable() const override { return SprayShot::IsUsable() && m_spiralWayNum > 0; }
  std::string_view Warning() const override;
  int BulletsPerLine() const override { return m_spiralWayNum; }
};

}  // namespace pyre
