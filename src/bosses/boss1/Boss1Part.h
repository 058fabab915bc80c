#pragma once

#include <string>
#include <vector>

#include "combat/enemy/PartEnemy.h"
#include "engine/scene/Template.h"

namespace pyre {

class EnemyBoss1Controller;

enum class EBoss1PartType { Arm, Teeth, Head, Wing, Monster, Egg, EggHidden };

/// The values of a part's animator parameter.
enum class Boss1Pose { Dead = -1, Idle = 0, Attack = 1, SecondAttack = 2, Awake = 99 };

/// Tells the boss of a part's clip events, by the part's place in the boss's list.
class Boss1AnimationEventHandler final : public EnemyAnimationEventHandler {
 public:
  void attack(int) override { EnemyAnimationEventHandler::attack(partBossIndex); }
  void end(int) override { EnemyAnimationEventHandler::end(partBossIndex); }

  int partBossIndex = -1;
};

/// A part of the Brood Queen. Its timer starts a clip on its own animator, whose events fire it and arm it again.
class Boss1Part : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;

  void SetPose(Boss1Pose pose) const;
  void HandleEvent_PartAttack();
  virtual void HandleEvent_PartAttackEnd();

  const EBoss1PartType partType;
  std::string strAnimatorParam = "Pose";

 protected:
  /// Its first `waves` waves fire with the boss's weapon slot `slot`.
  explicit Boss1Part(EBoss1PartType type, int waves = 0, int slot = 0)
      : partType(type), armedWaves(waves), weaponSlot(slot) {}

  void PartDoShoot() override { SetPose(Boss1Pose::Attack); }
  /// By default, every wave of its emitter.
  virtual void Attack();

  Ref<EnemyBoss1Controller> bossController;

 private:
  const int armedWaves;
  const int weaponSlot;
};

/// Takes turns, in chance order, at its volley and a homing rocket.
class Boss1ArmPart final : public Boss1Part {
 public:
  Boss1ArmPart() : Boss1Part(EBoss1PartType::Arm, 1, 0) {}
  void Bind(Fields& fields) override;

 private:
  void Attack() override;
  void LaunchRocket();

  Template prfRocketFollow;
  float timeRocketMoveFollow = 1;
};

/// A mandible. It has no gun, but the head cannot be hit while one is left.
class Boss1TeethPart final : public Boss1Part {
 public:
  Boss1TeethPart() : Boss1Part(EBoss1PartType::Teeth) {}
};

class Boss1HeadPart final : public Boss1Part {
 public:
  Boss1HeadPart() : Boss1Part(EBoss1PartType::Head, 1, 1) {}
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;
  void Die() override;

 private:
  void Attack() override;
  void ShowBreaks(bool isShown) const;

  std::vector<Ref<Node>> listObjBreaks;
};

/// Takes no damage, and dies with the head.
class Boss1WingPart final : public Boss1Part {
 public:
  Boss1WingPart() : Boss1Part(EBoss1PartType::Wing, 1, 2) {}
  void HP(float) override {}
};

/// A part of the second half, whose health shows on the large bar.
class Boss1BroodPart : public Boss1Part {
 public:
  void HP(float damage) override;

 protected:
  using Boss1Part::Boss1Part;
};

/// What sleeps under the queen's shell. Each of its two attacks has a clip of its own.
class Boss1MonsterPart final : public Boss1BroodPart {
 public:
  Boss1MonsterPart() : Boss1BroodPart(EBoss1PartType::Monster, 2, 3) {}

 private:
  void PartDoShoot() override;
  void Attack() override;

  int currentAction = -1;
};

/// Hatches one creep with each attack.
class Boss1EggPart final : public Boss1BroodPart {
 public:
  Boss1EggPart() : Boss1BroodPart(EBoss1PartType::Egg) {}
  void Bind(Fields& fields) override;
  void HandleEvent_PartAttackEnd() override;

 private:
  void Attack() override;

  Ref<Node> goFxAttack;
};

/// The sac behind the head. It takes no damage, and dies with the last of the brood.
class Boss1EggHiddenPart final : public Boss1Part {
 public:
  Boss1EggHiddenPart() : Boss1Part(EBoss1PartType::EggHidden, 2, 4) {}
  void HP(float) override {}
};

}  // namespace pyre
