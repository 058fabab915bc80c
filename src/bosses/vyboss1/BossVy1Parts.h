#pragma once

#include <string>

#include "bosses/vyboss1/BossVy1.h"
#include "combat/enemy/LifeRef.h"
#include "combat/enemy/PartEnemy.h"

namespace pyre {

class Skeleton;

/// A horn gun's own skeleton: it idles, aims and breaks, each looped on track 0.
class AnimGunVy1 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

  void SetAniIdle() const { Play(ANI_IDLE); }
  void SetAniAttack() const { Play(ANI_ATTACK); }
  void SetAniDie() const { Play(ANI_DIE); }

  std::string ANI_IDLE = "idle";
  std::string ANI_ATTACK = "attack";
  std::string ANI_DIE = "die";

 private:
  void Play(const std::string& name) const;

  Ref<Skeleton> skeletonAnimation;
};

/// A part of the leviathan, which knows its body.
class BossVy1Part : public PartEnemy {
 public:
  void InitPartEnemy(EnemyController* owner) override;

 protected:
  /// Its waves take the speed and damage of this weapon slot of the body's.
  virtual int Slot() const = 0;
  /// Stops a volley under way and starts another.
  void StartVolley(Routine volley);
  void StopVolley() { ieDoShot.Stop(); }

  LifeRef<BossVy1Controller> boss;

 private:
  RoutineHandle ieDoShot;
};

/// A horn gun on a wing: its volley is one wave, the heavier the more of the guns outward of it have fallen.
class GunBossVy1 final : public BossVy1Part {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Die() override;

  TypeGunBossVy1 typeGunBossVy1 = TypeGunBossVy1::NORMAL;

 private:
  int Slot() const override { return 0; }
  void PartDoShoot() override;
  Routine IEDoShot();
  /// Which of its waves it fires now.
  int ShotIndex() const;

  Ref<AnimGunVy1> anim;
  float timePrepareAttack = 0.1f;
};

/// The gun in its head: every wave at once, as the head lunges.
class GunHeadBossVy1 final : public BossVy1Part {
 public:
  void Bind(Fields& fields) override;
  void Die() override;

 private:
  int Slot() const override { return 1; }
  void PartDoShoot() override;
  Routine IEDoShot();

  float timePrepareAttack = 0.1f;
};

/// The monster that bursts out of its back: its attacks are by turns a volley and a call that brings three swarms of
/// five ember hornets, one a second, while it roars.
class GunCallEnemyBossVy1 final : public BossVy1Part {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;
  void Shoot() override;
  void Die() override;

  /// Seconds between the swarms of a call.
  static constexpr float TimeRandomEnemy = 1;
  /// Which attack comes next: 0 the volley, 1 the call.
  int indexBullet = 0;
  bool isAllowSpawnEnemy = false;

 private:
  int Slot() const override { return 2; }
  void PartDoShoot() override;
  Routine SetAnimIdle();
  /// One swarm, above the field.
  void InitEnemy() const;

  Ref<Node> fxSongAm;
  float tmpTimeRandomEnemy = 0;
  int indexWaveEnemyRandom = 0;
};

}  // namespace pyre
