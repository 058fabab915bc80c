#pragma once

#include <string>
#include <string_view>

#include "combat/enemy/PartEnemy.h"

namespace pyre {

class LazeFireSpider;
class Skeleton;
class SkornLinearShot;

/// A gun with no timer: its carrier tells it when to fire, and it can be hit only once it has.
class CarrierGun : public PartEnemy {
 public:
  void Shoot() override {}
  void PartDoShoot() final;

 protected:
  virtual void Fire() = 0;
};

/// The clips of a gun that has a skeleton, by the names that its template gives them.
struct GunClips {
  void Bind(Fields& fields);
  void Play(std::string_view name, bool loop, float timeScale = 1) const;
  /// Plays the attack clip, and then idles again.
  void Attack() const;

  Ref<Skeleton> skeleton;
  std::string ANI_IDLE = "idle";
  std::string ANI_ATTACK = "attack";
  std::string ANI_DIE = "die";
  std::string ANI_APPEAR = "appear";
};

PYRE_ENUM(TypeGun, Gun_1_Left, Gun_2_Left, Gun_1_Right, Gun_2_Right);

/// Fires its whole emitter; its carrier's animator shows its death.
class GunBottomO1 : public CarrierGun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Die() override;

 protected:
  void Fire() override;

 private:
  TypeGun typeGun = TypeGun::Gun_1_Left;
};

/// The same with a skeleton that idles and attacks.
class AnimatedBottomGun : public GunBottomO1 {
 public:
  void Bind(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;

 protected:
  void Fire() override;

  GunClips clips;
};

/// Also plays a death clip.
class GunBottomO2 final : public AnimatedBottomGun {
 public:
  void Die() override;
};

/// Slides down into the field from where its carrier has set it loose.
class GunBottom_O2 final : public AnimatedBottomGun {
 public:
  void InitInfor(const InfoWave* wave) override;
};

/// Base of the top guns, which fire their first wave in scattered bursts.
class BurstGun : public CarrierGun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void SetAllowRotation() { isRotateFllow = true; }

 protected:
  struct Burst {
    int shots;
    float gap;
    /// Degrees to either side.
    float scatter;
  };

  Routine FireBurst(Burst burst);
  /// The heading of the next shot: by default, that of the turret's local down direction.
  virtual float Aim() const;
  /// One frame of turning the turret, to `offset` degrees from the dragon's heading.
  void TurnTurret(float offset) const;

  bool isRotateFllow = false;

 private:
  float rotateSpeed = 5;
  Ref<SkornLinearShot> waveShoot;
};

/// A skeleton's turret, which follows the dragon from the end of its first appear or attack clip.
/// It fires by its local angle: the node above `rotationEnemy` must be turned by 90 degrees for it to hit.
class GunTopFollow : public BurstGun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnCreate() override;
  void UpdateEnemy() override;
  void Die() override;
  void SetAnimation(std::string_view name, bool loop, float timeScale = 1) const { clips.Play(name, loop, timeScale); }

  GunClips clips;

 private:
  void Fire() override;
};

/// Does not turn, but aims every shot at the dragon.
class GunTopFollowVyC7 final : public BurstGun {
 public:
  void Check(Fields& fields) override;
  void Die() override;

 private:
  void Fire() override { StartRoutine(Spit()); }
  float Aim() const override { return HeadingOf(DragonPosition() - Position()); }
  Routine Spit();
};

/// A claw whose turret always follows the dragon.
/// It fires by its local angle: the node above `rotationEnemy` must be turned by 180 degrees for it to hit.
class GunTopFollowO2 final : public BurstGun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void UpdateEnemy() override;
  void Die() override;

 private:
  void Fire() override { StartRoutine(Snap()); }
  Routine Snap();

  bool isGunLeft = false;
};

/// A tail that breathes a long flame.
class GunFireO2 final : public CarrierGun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Disarm() override;
  void Die() override;

 private:
  void Fire() override { StartRoutine(IEShootFire()); }
  Routine IEShootFire();

  Ref<Node> fire;
  Ref<LazeFireSpider> laze;
};

}  // namespace pyre
