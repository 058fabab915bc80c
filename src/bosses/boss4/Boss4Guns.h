#pragma once

#include "combat/enemy/PartEnemy.h"
#include "engine/scene/Template.h"

namespace pyre {

class BulletDirectionLaserLineRenderer;
class Skeleton;
class SkornLinearShot;

/// A gun of the rime kraken. Its barrel shows once its phase arms it, and it fires every interval until it dies: the
/// shot clock goes on while a volley runs.
class Boss4Gun : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void StartPartActionByPhase(float interval, float percent, std::optional<float> firstDelay = {}) override;

 protected:
  /// What the gun does each interval.
  virtual void Volley() = 0;
  bool IsStarted() const { return isStartPartActionByPhase; }

  Ref<Node> transformGun;

 private:
  void PartDoShoot() final;

  bool isStartPartActionByPhase = false;
};

/// A barrel that follows the dragon closely and fires its emitter.
class Gun1Boss4 final : public Boss4Gun {
 public:
  void InitPartEnemy(EnemyController* owner) override;
  void UpdateEnemy() override;

 private:
  static constexpr float kTurnRate = 5;

  void Volley() override;

  bool isRotate = true;
};

/// Three carriers, each of which flies up out of sight and lets an R2 rocket fall on the field.
class Gun3Boss4 final : public Boss4Gun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void Disarm() override;

 private:
  void Volley() override;

  Ref<Node> gR2_1;
  Ref<Node> gR2_2;
  Ref<Node> gR2_3;
};

/// A beam that burns along the way it was built to point.
class Gun4Boss4 final : public Boss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Die() override;

 private:
  void Volley() override;

  Ref<BulletDirectionLaserLineRenderer> laser;
};

/// Two streams that bend the same way.
class Gun6Boss4 final : public Boss4Gun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

 private:
  void Volley() override;

  Ref<SkornLinearShot> wave1;
  Ref<SkornLinearShot> wave2;
};

/// A homing rocket, which hunts the dragon for a second from the moment it leaves the rack.
class Gun7Boss4 final : public Boss4Gun {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

 private:
  static constexpr float kHomingSeconds = 1;
  static constexpr int kSlot = 0;

  void Volley() override;

  Template prfRocketFollow;
};

/// A beam that follows the dragon, holds still half a second to take aim, burns along that aim and turns again 1.2 s
/// later. A burning beam keeps its line while the gun turns away, and outlives the gun.
class Gun8Boss4 final : public Boss4Gun {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void UpdateEnemy() override;

 private:
  static constexpr float kTurnRate = 2;
  static constexpr float kTakeAimSeconds = 0.5f;
  static constexpr float kHoldSeconds = 1.2f;

  void Volley() override;
  Routine TakeAimAndBurn();

  Ref<BulletDirectionLaserLineRenderer> laser;
  bool isRotate = true;
};

/// A carrier of an R2 rocket, which starts its flight each time it is switched on: it hovers at its gun for half a
/// second, climbs out of sight, and a second later the rocket comes down. Its waits run on real time.
class RBoss4 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnEnable() override;

  /// Plays a clip of its skeleton on track 0; a name it lacks is logged and plays nothing.
  void SetAnimation(const std::string& name, bool loop) const;

  std::string ANI_FLY = "fly";
  std::string ANI_ACTION = "action";

 private:
  static constexpr float kHoverSeconds = 0.5f;
  static constexpr float kClimb = 20;
  static constexpr float kClimbSeconds = 1;

  Routine Shot();

  InfoWave infoWave;
  Ref<Skeleton> skeletonAnimation;
};

}  // namespace pyre
