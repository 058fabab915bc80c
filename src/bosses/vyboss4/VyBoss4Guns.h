#pragma once

#include "combat/enemy/PartEnemy.h"
#include "engine/scene/Routine.h"

namespace pyre {

class BulletDirectionLaserParticle;
class Skeleton;
class SkornLinearShot;
class VyBoss4Controller;

/// A gun of the geode hydra whose volley is a routine: a new volley replaces a running one, and its end arms the gun
/// again, so the interval counts from one volley's end to the next one's start.
class VyBoss4Gun : public PartEnemy {
 protected:
  virtual Routine Volley() = 0;
  /// Plays a clip once, and then idles, or shows its death if it has died meanwhile.
  void PlayOnce(EAnimState state);

 private:
  void PartDoShoot() final;

  RoutineHandle ieDoShot;
};

/// A spitter on the shell's rim: it rears, and fires its emitter a moment later.
class Gun1VyBoss4 final : public VyBoss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Die() override;

  float timePrepareAttack = 0.1f;

 private:
  Routine Volley() override;
};

/// A turret whose barrel shows once armed and follows the dragon from then until it dies.
class Gun2VyBoss4 final : public VyBoss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void UpdateEnemy() override;

  float timePrepareAttack = 0.1f;

 private:
  static constexpr float kTurnRate = 5;

  Routine Volley() override;

  Ref<Node> transformGun;
  bool isRotate = true;
  bool isStartPartActionByPhase = false;
};

/// The left geode: it rises from its cradle when armed, and each volley lets three R2 rockets fall from above.
class Gun3VyBoss4 final : public VyBoss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void Die() override;

  float timePrepareAttack = 0.1f;

 private:
  static constexpr int kRockets = 3;
  static constexpr float kRocketSpeed = 1;

  Routine Volley() override;

  Ref<VyBoss4Controller> boss;
};

/// The right geode: it rises from its cradle when armed, and burns a beam for six seconds a volley.
class Gun4VyBoss4 final : public VyBoss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void Die() override;

 private:
  Routine Volley() override;

  Ref<BulletDirectionLaserParticle> laser;
  Ref<VyBoss4Controller> boss;
};

/// A crystal spire with a beam, which besides sends two bending streams every two seconds, beam or no beam.
class Gun5VyBoss4 final : public VyBoss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void Shoot() override;
  void Die() override;

  float timeShoot_Bullet = 2;

 private:
  Routine Volley() override;

  Ref<BulletDirectionLaserParticle> laser;
  Ref<SkornLinearShot> wave1;
  Ref<SkornLinearShot> wave2;
  /// The streams' own clock, apart from the beam's.
  VolleyClock streams;
};

/// A plate of its armour, which only has to be broken.
class GunVyBoss4 final : public PartEnemy {
 public:
  void Shoot() override {}
};

/// Its horn, which fires nothing and breaks off.
class GunHornVyBoss4 final : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Shoot() override {}
  void Die() override;

 private:
  Ref<Skeleton> skeletonAnimation;
};

/// A head on a turning neck, with a beam along the neck and two points from which it calls grubs.
class NeckGun : public VyBoss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void Die() override;

 protected:
  /// One grub from a point, which dies with the hydra.
  EnemyController* SpawnVyG1(const Node& point) const;
  /// The aim at the dragon of a neck drawn facing down.
  float AimAtDragon() const { return FacingAngle(Position(), DragonPosition()); }
  bool IsStarted() const { return isStartPartActionByPhase; }

  Ref<Node> transformNeck;
  Ref<BulletDirectionLaserParticle> laser;
  Ref<Node> posSpawnEnemy1;
  Ref<Node> posSpawnEnemy2;
  bool isRotate = false;

 private:
  bool isStartPartActionByPhase = false;
};

/// The left head: it stares half a second, burns along its stare while it holds still, and calls ten grubs, a pair
/// every 0.6 s.
class Gun6VyBoss4 final : public NeckGun {
 public:
  void UpdateEnemy() override;

 private:
  static constexpr float kTurnRate = 2;
  static constexpr int kGrubsAPoint = 5;

  Routine Volley() override;
  Routine CallGrubs(Ref<Node> point);
};

/// The right head, the last: it follows the dragon slowly, sweeps its beam 30 degrees as it burns, and calls four
/// grubs on a clock of its own.
class GunHeadVyBoss4 final : public NeckGun {
 public:
  void Bind(Fields& fields) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void UpdateEnemy() override;
  void Shoot() override;

  float speedRotation = 0.5f;
  float speedRotationAttack = 1;
  float speedG1 = 5;
  float timeShoot_Bullet = 2;

  /// Where a sweep from a neck at that angle ends: 30 degrees round, and back the other way past 270.
  static float SweepEnd(float neckAngle);

 private:
  static constexpr int kGrubsAPoint = 2;

  Routine Volley() override;
  Routine CallGrubs(Ref<Node> point, float delay);

  bool isRotateAttack = false;
  float angleAttack = 0;
  /// The clock of its calls, apart from its beam's.
  VolleyClock calls;
};

}  // namespace pyre
