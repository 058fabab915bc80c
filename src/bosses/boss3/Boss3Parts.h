#pragma once

#include <vector>

#include "combat/bullets/EnemyBullet.h"
#include "combat/enemy/PartEnemy.h"
#include "combat/shots/SkornBaseShot.h"

namespace pyre {

class Boss3Controller;
class MultiBulletController;
class SkornNwayShot;
class SkornSpiralNwayShot;

/// A gun of the magma ram. It fires only when its body's routines call `PartDoShoot`, each wave of its emitter with
/// the speed and damage of its battery's weapon slot, and on death plays its break on the body's skeleton.
class Boss3Gun : public PartEnemy {
 public:
  void InitPartEnemy(EnemyController* owner) override;
  void Shoot() override {}
  void PartDoShoot() override;
  void Die() override;

 protected:
  struct Battery {
    int row;
    /// The waves that take the row's speed and damage.
    std::vector<int> waves;
  };

  explicit Boss3Gun(Battery ofBattery) : battery(std::move(ofBattery)) {}

  /// One volley of a living gun.
  virtual void Fire();
  virtual void PlayBreak() = 0;

  Ref<Boss3Controller> boss;
  Ref<MultiBulletController> multibulletController;

 private:
  const Battery battery;
};

/// The four horn turrets of the first battery.
class PartGun1Boss3 final : public Boss3Gun {
 public:
  PartGun1Boss3() : Boss3Gun({.row = 0, .waves = {0}}) {}
  void Bind(Fields& fields) override;

  int id = 0;

 private:
  void PlayBreak() override;
};

/// The mortar in its jaws.
class PartGun2Boss3 final : public Boss3Gun {
 public:
  PartGun2Boss3() : Boss3Gun({.row = 1, .waves = {0, 1, 2}}) {}

 private:
  void PlayBreak() override;
};

/// A cannon on a cheek.
class PartGun3Boss3 final : public Boss3Gun {
 public:
  PartGun3Boss3() : Boss3Gun({.row = 2, .waves = {0}}) {}
  void Bind(Fields& fields) override;

  int id = 0;

 private:
  void PlayBreak() override;
};

/// A gun on its flank, of the second half, which fires its two waves by turns.
class PartGun4Boss3 final : public Boss3Gun {
 public:
  PartGun4Boss3() : Boss3Gun({.row = 3, .waves = {0, 1}}) {}
  void Bind(Fields& fields) override;

  int id = 0;
  /// The wave that it fires next.
  int num = 0;

 private:
  void Fire() override;
  void PlayBreak() override;
};

/// The magma core on its back, of the second half: its bombs burst into one of two support patterns.
class PartGun5Boss3 final : public Boss3Gun {
 public:
  PartGun5Boss3() : Boss3Gun({.row = 4, .waves = {0}}) {}
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;

  /// A bomb has burst there.
  void ShotSupport(Vec2 position);

 private:
  void PlayBreak() override;

  std::vector<Ref<Node>> fxDie;
  Ref<SkornNwayShot> waveBulletSupport1;
  Ref<SkornSpiralNwayShot> waveBulletSupport2;
};

/// A stream that aims each bullet anew as it leaves, `m_betweenDelay` apart.
class Boss3Stream : public SkornBaseShot {
 public:
  void Bind(Fields& fields) override;
  void Shot() override;

  Ref<Node> posGetAngle;
  float m_betweenDelay = 0.1f;

 protected:
  /// Where bullet number `index` flies.
  virtual float AimAngle() const = 0;

 private:
  Routine Stream();
};

/// Each bullet from the aim marker toward the dragon, as it is then.
class WaveBulletGun1Boss3 final : public Boss3Stream {
  float AimAngle() const override;
};

/// Each bullet from the shot toward the boss's fixed aim marker.
class WaveBulletGun2Boss3 final : public Boss3Stream {
  float AimAngle() const override;
};

/// A marker of gun 5's muzzle, with nothing to do.
class WaveBulletGun5Boss3 final : public Behaviour {};

/// Flies straight for a tenth of a second, then swings toward where the dragon was at its launch, give or take 20
/// degrees, the faster the quicker.
class BulletGun1Boss3 final : public EnemyBullet {
 public:
  void Shot(const BulletMotion& motion) override;
  void UpdateMove() override;

  float angleTarget = 0;
  float timeMoveStart = 0.1f;
  float tmpTime = 0;
  bool isStart = true;
};

/// Stop and go: 0.4 s of flight, a pause of 0.2 s, and then 0.2 s of each by turns.
class BulletGun2Boss3 final : public EnemyBullet {
 public:
  static constexpr float timemMove = 0.2f;
  static constexpr float timemWait = 0.2f;

  void OnEnable() override;
  void UpdateMove() override;

  float tmpTime = 0;
  bool isStartMove = true;
  bool isWaiting = false;
};

/// Weaves, its wave shifted by `numPI` half-turns: 1 is the mirror of 0. Its damage is its shot's alone.
class BulletGun4Boss3 final : public SkornBullet {
 public:
  void Bind(Fields& fields) override;

  float numPI = 0;

 protected:
  void CustomBulletAccelerationTurning() override;
};

/// Gun 5's bomb, which bursts into a support pattern 0.6 s after its launch.
class BulletGun5Boss3 final : public EnemyBullet {
 public:
  void Init(Behaviour* shooter) override;
  void UpdateMove() override;

  Ref<PartGun5Boss3> gun5Boss3;
  float TimeMove = 0.6f;
  float tmpTime = 0;
};

/// After 0.6 s of flight, moves in pulses of a second, each from two thirds of its launch speed down to a stop.
class BulletSupportGun5Boss3 final : public EnemyBullet {
 public:
  void OnEnable() override;
  void UpdateMove() override;

  float timeMoveStart = 0.6f;
  float tmpTime = 0;
  float timemMove = 1;
  bool isMove = false;
  bool isStartMove = false;
  float speedReal = 0;
  /// Its launch speed, which a reused bullet starts from again.
  float speedBase = 0;
  float tmpSpeed = 0;
};

}  // namespace pyre
