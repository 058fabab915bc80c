#pragma once

#include "combat/shots/patterns/NwayShots.h"
#include "engine/motion/Tween.h"
#include "player/bullets/DragonWaves.h"

namespace pyre {

/// One bullet a call, from a muzzle that swings between straight up and its `angle`. In a template, `shot: sweeping`.
class WaveBulletSkillDragon01 : public WaveBulletDragon01 {
 public:
  void Shot() override { Fire(GetNode()->Angle()); }

  /// Stops the muzzle, pointing up.
  void Reset();
  /// Sets the muzzle going.
  virtual void UpdateAngle();

 protected:
  static constexpr float kSwingSeconds = 1.5f;

  Tween swing;
};

/// The same with a muzzle that turns to its `angle` once and stays. In a template, `shot: opening`.
class WaveBulletSkillDragon09 final : public WaveBulletSkillDragon01 {
 public:
  void UpdateAngle() override;
};

/// Fan after fan, as a skill hurls them. In a template, `shot: hurled`.
class WaveSkillActiveDragon04 final : public SkornNwayShot {};

/// One bullet from a fixed point of the world. In a template, `shot: launched`.
class WaveSkillActiveDragon08 final : public WaveBulletDragon01 {
 public:
  void Shot() override { Fire(v3PosGun, m_bulletSpeed, m_angle); }
  void SetPosGunShoot(Vec2 position) { v3PosGun = position; }

 private:
  Vec2 v3PosGun{};
};

/// One bullet that carries a turning, widening ring of `count` petals. In a template, `shot: bloom`.
class SkornCircleBloomingDragonShot final : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void Shot() override;

 private:
  bool m_rotateClockwise = true;
  float m_rotationSpeed = 100;
  float m_speedBlooming = 1;
  Template m_bulletPrefab2;
  float m_angle = 180;
};

}  // namespace pyre
