#pragma once

#include "combat/shots/patterns/NwayShots.h"

namespace pyre {

/// Fans of bullets that snake from side to side.
class SkornSinWaveBulletNwayShot : public FanShot {
 public:
  SkornSinWaveBulletNwayShot() : FanShot(4, 10) {}

  float m_centerAngle = 180;
  float m_waveRangeSize = 40;
  float m_waveSpeed = 10;
  /// Each bullet leaves from where the shot is now, and not from `pos`, where the volley began.
  bool isUsePosParent = false;
  Vec2 pos{};

 protected:
  void BindPattern(Fields& fields) override;
  std::string_view Warning() const override { return {}; }
  float& Heading() override { return m_centerAngle; }
  void OnVolleyStart() override { pos = Position(); }
  bool FireBullet(int index) override;
};

class SkornSinWaveBulletNwayLockOnShot : public TrackingShot<SkornSinWaveBulletNwayShot> {};

/// Snaking fans at the dragon.
class CustomSinWaveBulletNwayLockOnShot final : public SkornSinWaveBulletNwayLockOnShot {
  Node* FindTarget() override { return FindDragon(); }
};

/// Fans of straight bullets from a muzzle that swings to and fro.
class SkornWavingNwayShot : public FanShot {
 public:
  SkornWavingNwayShot() : FanShot(5, 5) {}

  float m_waveCenterAngle = 180;
  float m_waveRangeSize = 40;
  float m_waveSpeed = 5;
  /// The swing's centre turns with the shot's node.
  bool isRotatitonFollowObj = false;

 protected:
  void BindPattern(Fields& fields) override;
  float& Heading() override { return m_waveCenterAngle; }
  bool FireBullet(int index) override;
  virtual float SwingSign() const { return 1; }
  float SwungAngle(int index) const;
};

class SkornWavingNwayLockOnShot : public TrackingShot<SkornWavingNwayShot> {};

/// Swinging fans that can swing the other way, for the second of a mirrored pair.
class CustomWavingNwayShot final : public SkornWavingNwayShot {
 public:
  bool isLeftTurnFirst = true;

 private:
  void BindPattern(Fields& fields) override;
  float SwingSign() const override { return isLeftTurnFirst ? 1 : -1; }
};

/// Swinging fans at the dragon, whose bullets can slow to a stop or speed up (`BulletChangeSpeedByTime`).
class CustomWavingNwayLockOnShot final : public SkornWavingNwayLockOnShot {
 public:
  void Check(Fields& fields) override;

  bool isCustomSpeed = false;
  float timeChangeSpeed = 2;
  float endSpeed = 0;
  float timeStandStill = 0;

 private:
  void BindPattern(Fields& fields) override;
  Node* FindTarget() override { return FindDragon(); }
  bool FireBullet(int index) override;
};

}  // namespace pyre
