#pragma once

#include <string>
#include <vector>

#include "battle/level/InfoWave.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/movers/Wander.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace pyre {

class Animator;
class AudioSource;
class Skeleton;
class TrackEntry;

/// The phase of the abyss leviathan.
PYRE_ENUM(StatusBossVy1, APPEAR, ATTACK1, ATTACK2);

/// Which of a wing's horn guns it is: a `HORN_2_*` gun fires heavier as the guns outward of it fall.
PYRE_ENUM(TypeGunBossVy1, NORMAL, HORN_2_1, HORN_2_2, HORN_2_4, HORN_2_5);

/// One tentacle of the leviathan's hide, lashing out at its anchor every `timeDelay` seconds. Its `fx` plays once and
/// switches itself off.
class TimeDelayFXXuctuBossVy1 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnFrame() override;

  void SetTimeFirst(float time) { tmpTime = time; }

  Ref<Node> pos;
  Ref<Node> fx;
  float timeDelay = 0.5f;
  float tmpTime = 0;
};

/// Plays the leviathan's skeleton: the body on track 0, the head on 1, the monster on 2, and the breaks of its head,
/// wings and body on tracks of their own.
class AnimationBossVy1 final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetAnimation_Monster_Appear();
  void SetAnimation_Monster_Attack1();
  void SetAnimation_Monster_Attack2();
  void SetAnimation_Monster_Idle();
  void SetAnimation_Head_Attack();
  void SetAnimation_Head_Die();
  void SetAnimation_Die();
  void SetAnimation_SwingLeft_Die();
  void SetAnimation_SwingRight_Die();

  std::string ANI_IDLE1 = "idle1";
  std::string ANI_IDLE2 = "idle2";
  std::string ANI_HEAD_IDLE = "head-idle";
  std::string ANI_HEAD_ATTACK = "head-attack";
  std::string ANI_HEAD_DIE = "head-die";
  std::string ANI_SKIN_HEAD_DIE = "skin-head-die";
  std::string ANI_MONSTER_ATTACK_1 = "monster-attack1";
  std::string ANI_MONSTER_ATTACK_1_LOOP = "monster-attack1-loop";
  std::string ANI_MONSTER_ATTACK_2 = "monster-attack2";
  std::string ANI_MONSTER_IDLE = "monster-idle";
  std::string ANI_TRANSFORM = "transform";
  std::string ANI_MONSTER_DIE = "monster-die";
  std::string ANI_MONSTER_DIE_IDLE = "monster-die-idle";
  std::string ANI_MONSTER_APPEAR = "monster-appear";
  std::string ANI_SKIN_WING_LEFT_BREAK = "skin-wing-left-break";
  std::string ANI_SKIN_WING_RIGHT_BREAK = "skin-wing-right-break";
  std::string ANI_SKIN_BODY_DIE = "skin-body-die";

  bool isInit = false;
  bool isHeadDie = false;
  bool isDie = false;

 private:
  enum Track { kBody = 0, kHead = 1, kMonster = 2, kHeadSkin = 3, kLeftWing = 4, kRightWing = 5, kBodySkin = 9 };

  std::vector<const std::string*> Names() const;
  void StartIdle();
  void Play(Track track, const std::string& name, bool loop) const;
  void OnCompleted(TrackEntry& entry);

  Ref<Skeleton> skeletonAnimation;
};

/// The abyss leviathan of the Coral Reach: a winged shell with a gun in its head and three horn guns on each wing,
/// which fight first; once they are gone it sinks lower and the monster in its back bursts out, firing and calling
/// swarms. Its phases are the states of its animator.
class BossVy1Controller final : public EnemyMultiPartAI {
 public:
  /// Its parts, by their places in `listParts`.
  static constexpr int kHeadGun = 0;
  static constexpr int kMonster = 7;
  static constexpr int kPartCount = 8;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Move() override;
  void Die() override;
  void UpdateListPart(PartEnemy* part) override;

  /// Its next hover target, about the height of its phase.
  void RandomTargetMove();
  void ChangeStateNext();
  void ActivePhase1();
  void ActivePhase2();
  void CheckPhaseEnd();

  /// The state scripts' steps: down to its first height, the first fight, and lower down for the second.
  void Appear();
  void Attack1();
  void Attack2();

  void ActiveSound(const AudioClip& clip);
  /// For the template's clips: its roar.
  void ActiveAppearBoss() { ActiveSound(clipAppearBoss); }
  void ActiveAppearMonster();

  bool IsPartAlive(int index) const { return !listParts.at(index)->isDie; }

  Ref<AnimationBossVy1> animationBossVy;
  AudioClip clipAppearBoss;
  InfoWave infoVyA1;
  StatusBossVy1 statusBossVy1 = StatusBossVy1::APPEAR;
  bool isSwingLeftBreak = false;
  bool isSwingRightBreak = false;

 private:
  Routine IEMoveAI() override { co_return; }
  Routine IEActivePhase2();
  void OnEnterScreen() override;
  /// Flies to a height below the top edge, from where it is, or from the middle.
  Tween FlyToHeight(float belowTop, float pace);
  void MakeTentacles();
  void ForceKillMinions() const;

  Ref<Animator> animatorBossVy;
  Ref<AudioSource> soundVoice;
  Template prefabXuctu;
  std::vector<Ref<Node>> transformXuctu;
  Ref<Node> posMosterUppear;
  std::vector<Ref<TimeDelayFXXuctuBossVy1>> gXuctu;
  Wander wander;
  float fixedAxisY = 0;
  float speedMoveRandom = 0.15f;
  bool isMoveRandom = false;
  bool isScreamVoice = false;
};

}  // namespace pyre
