#pragma once

#include <optional>

#include "combat/shots/patterns/LockOnShot.h"
#include "combat/shots/patterns/SteppedShot.h"

namespace pyre {

/// Base of the patterns whose lines are fans.
class FanShot : public SteppedShot {
 public:
  int m_wayNum;
  float m_betweenAngle;
  float m_nextLineDelay = 0.1f;

 protected:
  FanShot(int ways, float between) : m_wayNum(ways), m_betweenAngle(between) {}

  void BindPattern(Fields& fields) override;
  bool IsUsable() const override { return HasBullets() && m_wayNum > 0; }
  std::string_view Warning() const override;
  int BulletsPerLine() const override { return m_wayNum; }
  float LineDelay() override { return m_nextLineDelay; }

  /// Which fan a bullet belongs to, from 0.
  float FanOf(int index) const { return static_cast<float>(index / m_wayNum); }
  /// A bullet's heading in a fan round `centerAngle`.
  float WayAngle(int index, float centerAngle) const;
};

/// Fan after fan.
class SkornNwayShot : public FanShot {
 public:
  SkornNwayShot() : FanShot(5, 10) {}

  float m_centerAngle = 180;
  /// A world point to fire from, in place of the shot's own.
  std::optional<Vec2> posShot;
  /// Slowing bullets fly back to this node once they have stopped.
  Ref<Node> targetTurn;
  bool isTurnTarget = false;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_centerAngle; }
  bool FireBullet(int index) override;
  virtual Steering BulletSteering() const { return {.targetTurn = targetTurn, .isTurnTarget = isTurnTarget}; }
};

class SkornNWayShoot final : public SkornNwayShot {};
class SkornNwayLockOnShot : public TrackingShot<SkornNwayShot> {};

/// Fans at the dragon.
class CustomNwayLockOnShot : public SkornNwayLockOnShot {
 protected:
  Node* FindTarget() override { return FindDragon(); }
};

/// Unaimed fans of bullets that then find the dragon by themselves, side by side (`BulletParallelHoming`).
class CustomNwayParallelLockOn final : public CustomNwayLockOnShot {
 public:
  void Shot() override { SkornNwayShot::Shot(); }

  float m_homingAngleSpeed = 20;

 private:
  void BindPattern(Fields& fields) override;
  Steering BulletSteering() const override { return {.homingAngleSpeed = m_homingAngleSpeed}; }
};

/// All fans at once, each slower than the one before.
class SkornSpreadNwayShot : public FanShot {
 public:
  SkornSpreadNwayShot() : FanShot(8, 10) {}

  float m_centerAngle = 180;
  float m_diffSpeed = 0.5f;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_centerAngle; }
  float LineDelay() override { return 0; }
  void OnVolleyStart() override { lineSpeed = m_bulletSpeed; }
  bool FireBullet(int index) override;

 private:
  float lineSpeed = 0;
};

class SkornSpreadNwayLockOnShot final : public LockOnShot<SkornSpreadNwayShot> {};

/// Fan after fan, each faster, so that the later ones overtake.
class SkornOverTakeNwayShot : public FanShot {
 public:
  SkornOverTakeNwayShot() : FanShot(8, 10) {}

  float m_centerAngle = 180;
  float m_diffSpeed = 0.5f;
  float m_shiftAngle = 0;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_centerAngle; }
  bool FireBullet(int index) override;
};

class SkornOverTakeNwayLockOnShot final : public LockOnShot<SkornOverTakeNwayShot> {};

}  // namespace pyre
