#pragma once

#include "combat/enemy/PartEnemy.h"
#include "combat/shots/patterns/NwayShots.h"
#include "engine/scene/Timers.h"

namespace pyre {

class BulletController;
class EnemyGetHitFlashEffect;
class LaserBulletBossInfo;

namespace Boss2 {

class Boss2Controller;

/// The wing and the place on it of a gun, which decide its death trigger and the wing's animations.
PYRE_ENUM(EPartAnimation, Wing_Top_Left_Gun_1, Wing_Top_Left_Gun_2, Wing_Top_Right_Gun_1, Wing_Top_Right_Gun_2,
          Wing_Bottom_Right_Gun_1, Wing_Bottom_Right_Gun_2, Wing_Bottom_Left_Gun_1, Wing_Bottom_Left_Gun_2, None);

/// The weapon slot of the body's record that a gun's emitter takes its speed and damage from.
PYRE_ENUM(IdPartConfig, Part_1, Part_2, Part_3, Part_4, Part_5);

/// A gun on a wing or the tail. It never fires by itself: the body and its phases order every volley, and it can be hit
/// from its first one on.
class PartGunBoss2 : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Shoot() override {}
  void HP(float damage) override;
  void Die() override;
  void PartDoShoot() override;
  /// For the art's clips: makes it hittable before it fires.
  void EnableBox() { ActiveBoxCollider(true); }

  EPartAnimation typeAnimation = EPartAnimation::None;
  IdPartConfig id = IdPartConfig::Part_1;

 protected:
  Ref<Boss2Controller> _controller;
  Ref<EnemyGetHitFlashEffect> hitFlashEff2;
};

/// A gun under a lower wing, whose single shot fires one to three bullets a volley.
class PartGunBoss2_Bottom final : public PartGunBoss2 {
 public:
  void InitInfor(const InfoWave* wave) override;
  void Shoot() override {}
  void PartDoShoot() override;

 private:
  Ref<BulletController> _bulletController;
};

/// The miniboss head of the second half. Ordered, it warns, lights its muzzle and turns hittable; its attack clip
/// then lights the boss beam, which sweeps toward the chosen side for six seconds while the head turns with it.
class PartGun_Laze final : public PartGunBoss2 {
 public:
  static constexpr float ANGLE_LEFT = -25;
  static constexpr float ANGLE_RIGHT = 25;
  /// The head's turns, from its rest of 90 degrees in the art's frame.
  static constexpr float ANGLE_LEFT_HEAD = 56.2f;
  static constexpr float ANGLE_RIGHT_HEAD = 120;
  static constexpr float TIME_LIVE_LAZE = 6;
  static constexpr float timeDPS = 0.1f;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void InitPartEnemy(EnemyController* owner) override;
  void UpdateEnemy() override;
  void Die() override;
  /// The order. It fires whether or not the part lives: its caller asks that.
  void PartDoShoot() override;
  /// The beam comes on: called by the attack clip.
  void ShootLaze();

  bool isRotateLeft = false;
  bool isShoot = false;
  float time = 0;
  bool isShootStart = false;
  float speedRotateLaze = 2;
  /// The half-width of what the beam burns.
  float radiusDmg = 0.1f;

 private:
  void Sweep() const;
  /// The beam burns toward the marker across from its side.
  void AimDamage();
  void EndBeam();

  Ref<Node> transformLaze;
  Ref<LaserBulletBossInfo> objLaze;
  Ref<Node> objWarningLaze;
  Ref<Node> objLightShoot;
  Ref<Node> transDirectionL;
  Ref<Node> transDirectionR;
  /// The next contact after an order burns at once.
  bool isDmgStart = false;
};

/// A stream of `m_bulletNum` bullets at one angle, one each `timeDelay` seconds, the first a period after the order. An
/// order during a stream starts a new one in its place.
class WaveBulletPartBoss2 final : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void OnDisable() override;
  void Shot() override;
  void ForceStopShooting() override;
  bool IsStreaming() const { return cancel.IsRunning(); }

  float m_angle = 180;
  float timeDelay = 0.2f;
  int index = 0;

 private:
  void Tick();

  TimerHandle cancel;
};

/// Its fans are the plain fans of the shot engine.
class SkornNWayShootBoss2 final : public SkornNwayShot {};

}  // namespace Boss2
}  // namespace pyre
