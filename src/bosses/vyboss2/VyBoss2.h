#pragma once

#include <string>

#include "combat/enemy/PartEnemy.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "engine/motion/Tween.h"

namespace pyre {

class Skeleton;
class TrackEntry;

/// Plays the fire drake's skeleton: it idles, and each attack plays once and returns to the idle.
class AnimationVyBoss2 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnStart() override;

  void SetAnimation_WingAttack() { PlayOnce(ANI_WING_ATTACK); }
  void SetAnimation_WingLeftAttack() { PlayOnce(ANI_WING_LEFT_ATTACK); }
  void SetAnimation_WingRightAttack() { PlayOnce(ANI_WING_RIGHT_ATTACK); }
  void SetAnimation_HeadAttack() { PlayOnce(ANI_HEAD_ATTACK); }

  std::string ANI_IDLE = "idle";
  std::string ANI_HEAD_ATTACK = "head-attack";
  std::string ANI_WING_ATTACK = "wing-attack";
  std::string ANI_WING_LEFT_ATTACK = "wing-left-attack";
  std::string ANI_WING_RIGHT_ATTACK = "wing-right-attack";

 private:
  void PlayOnce(const std::string& name) const;
  void OnCompleted(TrackEntry& entry) const;

  Ref<Skeleton> skeletonAnimation;
};

/// The fire drake of the Ember Peaks: a single body that flies in and then circles for ever on a closed path through
/// the upper field, with three wing volleys and a head volley on clocks of their own.
class VyBoss2Controller final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Move() override;
  void Shoot() override;
  void Die() override;

  /// Its first flight, down to its height: then its animator goes on to the fight.
  void Appear(Animator& graph);
  /// The fight: it can be hit from now on, and takes up its path.
  void ActivePhase1();
  /// Twenty points of its path, from the waypoint counter on: two to the right, two to the left, and so on.
  std::vector<Vec2> PathPoints(int& index) const;
  /// Circles through them for ever, at its own speed.
  void TakeUpPath(std::vector<Vec2> points);

  /// Which wing volley comes next: both wings, the left, the right.
  int statusPhase1 = 0;

 private:
  static constexpr float TIME_SHOT_PHASE_1_1 = 3;
  static constexpr float TIME_SHOT_PHASE_1_2 = 4.5f;
  static constexpr float TIME_SHOT_PHASE_1_3 = 1.5f;
  static constexpr float TIME_SHOT_PHASE_2 = 5;

  void OnEnterScreen() override;
  void OnDied() override;
  void StepWingClock();
  void StepHeadClock();
  Routine WingVolley(void (AnimationVyBoss2::*pose)(), std::vector<int> shots, bool isScattered);
  Routine HeadVolley();
  /// Holds its path while the battle is not in play, and lets it go on once it is again.
  void HoldPathOutOfPlay();
  Routine ResumePathInPlay();
  Routine IEDie();

  Ref<Node> sound;
  Ref<Node> ball1;
  Ref<Node> ball2;
  Ref<AnimationVyBoss2> animVyBoss2;
  Tween path;
  RoutineHandle pathResume;
  float timeShootCounter_phase_1 = 0;
  float timeShootCounter_phase_2 = 0;
  bool isAllowShoting = false;
  bool isScreamVoice = false;
};

/// A contact hazard that the drake carries, such as its fire balls: it cannot be hurt and never leaves by itself.
class GunRotationVyBoss2 final : public EnemyController {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void HP(float) override {}
  void CheckEnemyReachOutBottomBoundary() override {}

  /// In percent of the dragon's full health.
  float atk_Enemy = 10;
};

/// A gun of the drake that a template may mount: every wave at once, at the drake's weapon slot `indexDataBullet`.
class GunVyBoss2 : public PartEnemy {
 public:
  void Bind(Fields& fields) override;
  void InitPartEnemy(EnemyController* owner) override;

 protected:
  void PartDoShoot() override;

  int indexDataBullet = 0;
  Ref<VyBoss2Controller> boss;
};

/// The same, but each volley fires twice, the second time with one to three bullets in its first wave.
class GunTargetVyBoss2 final : public GunVyBoss2 {
 protected:
  void PartDoShoot() override;
};

}  // namespace pyre
