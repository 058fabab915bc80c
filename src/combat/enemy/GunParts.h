#pragma once

#include "combat/enemy/EnemyMultiPart.h"

namespace pyre {

class BulletDirectionLaserParticle;

/// A body of guns that, once beaten, flies back the way it came and leaves the battle when it gets there.
class GunPlatform : public EnemyMultiPartAI {
 public:
  void Die() override;

 protected:
  /// Where it comes from, and goes back to: above the middle of the field.
  static Vec2 EntryPoint();

  Vec2 initPos{};

 private:
  Routine IETutorialRunAway();
};

/// A turret of n-way waves. It is drawn facing down, and begins to move when it is armed; by default it follows the
/// dragon, and its waves point straight at it. A volley is all its waves, after which it rests before its timer runs
/// again.
class GunPart : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void UpdateEnemy() override;

 protected:
  struct Kind {
    int waves;
    int weaponSlot;
    float rotateSpeed;
    /// After a volley, before its timer runs again.
    float restSeconds = 0;
    /// Whether it plays its animator's `attack` as it fires.
    bool hasAnimator = true;
  };

  explicit GunPart(Kind ofKind) : rotateSpeed(ofKind.rotateSpeed), kind(ofKind) {}

  /// One frame of turning.
  virtual void Aim();
  void PartDoShoot() override;
  /// After a volley of its own.
  void RestThenRearm();
  void PointWave(int wave, float heading) const;
  float Heading() const;
  int Waves() const { return kind.waves; }

  float rotateSpeed;

 private:
  const Kind kind;
  bool isFollowPlayer = false;
};

/// A gun that swings from side to side, `maxAngleZ` either way of its rest, and fires where it points.
class SweepingGunPart : public GunPart {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;

  /// An angle in degrees as one above -180 and up to 180.
  static float WrapAngle(float angle);

 protected:
  using GunPart::GunPart;

 private:
  void Aim() override;

  float firstSign = 1;
  float sign = 1;
  float maxAngleZ = 30;
};

/// A rack of curving rockets. It cannot be hit, and dies with the laser that it serves.
class RocketRackPart : public PartEnemy {
 public:
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;

 protected:
  static constexpr int kSlot = 2;

 private:
  void PartDoShoot() override;
};

/// A laser that burns for its owner's weapon slot 1, rests, and takes its rack of rockets with it when it dies.
class LaserGunPart : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Disarm() override;
  void Die() override;

  Ref<RocketRackPart> rocketPart;

 private:
  static constexpr int kSlot = 1;
  static constexpr float kRestSeconds = 4.6f;

  void PartDoShoot() override;

  Ref<BulletDirectionLaserParticle> laserParticle;
};

}  // namespace pyre
