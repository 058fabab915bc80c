#pragma once

#include "combat/shots/patterns/NwayShots.h"

namespace pyre {

class EnemyController;

/// One bullet after another, each turned a step further.
class SkornSpiralShot : public SteppedShot {
 public:
  float m_startAngle = 180;
  float m_shiftAngle = 5;
  float m_betweenDelay = 0.2f;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_startAngle; }
  float LineDelay() override { return m_betweenDelay; }
  bool FireBullet(int index) override;
};

/// A spiral that stops when its enemy dies, though the wreck stays.
class CustomSpiralShot final : public SkornSpiralShot {
 public:
  void Init(Behaviour* shooter, bool isLobby) override;

 private:
  bool IsCalledOff() const override;

  Ref<EnemyController> enemyController;
};

/// Several spirals at once.
class SkornSpiralMultiShot final : public SkornSpiralShot {
 public:
  int m_spiralWayNum = 4;

 private:
  void BindPattern(Fields& fields) override;
  bool IsUsable() const override { return HasBullets() && m_spiralWayNum > 0; }
  std::string_view Warning() const override;
  int BulletsPerLine() const override { return m_spiralWayNum; }
};

/// Fan after fan, each turned a step further.
class SkornSpiralNwayShot : public FanShot {
 public:
  SkornSpiralNwayShot() : FanShot(5, 5) {}

  float m_startAngle = 180;
  float m_shiftAngle = 5;
  /// A world point to fire from, in place of the shot's own.
  std::optional<Vec2> posShoot;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_startAngle; }
  bool FireBullet(int index) override;
};

/// A turning fan on each of several arms.
class SkornSpiralMultiNwayShot final : public SkornSpiralNwayShot {
 public:
  int m_spiralWayNum = 4;

 private:
  void BindPattern(Fields& fields) override;
  bool IsUsable() const override { return FanShot::IsUsable() && m_spiralWayNum > 0; }
  std::string_view Warning() const override;
  int BulletsPerLine() const override { return m_wayNum * m_spiralWayNum; }
};

}  // namespace pyre
