#pragma once

#include <string>
#include <vector>

#include "combat/enemy/EnemyMultiPart.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "foundation/util/ObjectPooling.h"

namespace pyre {

class AudioSource;
class Boss3Controller;
class FXStomping;
class Skeleton;
class TrackEntry;

/// Plays the magma ram's skeleton: the body's walk and attacks on track 0, the batteries of guns 1 and 4 on tracks 1
/// and 2, and a break on a track of its own for each gun. It brings the body back to walking when an attack ends, and
/// raises dust under the feet at each footstep.
class AnimationBoss3Controller final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnStart() override;

  TrackEntry& SetAnimation(int track, const std::string& name, bool loop);
  TrackEntry& SetAnimation(int track, const std::string& name, bool loop, float timeScale);
  /// Walking up, with both batteries idle: how each life begins.
  void StartTracks();

  void SetAnimation_Walking_Up() { SetAnimation(0, ANI_WALKING_UP, true); }
  void SetAnimation_Walking_Down() { SetAnimation(0, ANI_WALKING_DOWN, true); }
  void SetAnimation_Intro() { SetAnimation(0, ANI_INTRO, false); }
  void SetAnimationIdleGun1() { SetAnimation(1, ANI_IDLE_GUN1, true); }
  void SetAnimationAttackGun1() { SetAnimation(1, ANI_ATTACK_GUN1, true); }
  void SetAnimationAttackGun2() { SetAnimation(0, ANI_ATTACK_GUN2, false); }
  void SetAnimationAttackGun3() { SetAnimation(0, ANI_ATTACK_GUN3, false); }
  void SetAnimationIdleGun4() { SetAnimation(2, ANI_IDLE_GUN4, true); }
  void SetAnimationAttackGun4() { SetAnimation(2, ANI_ATTACK_GUN4, true); }
  void SetAnimationAttackGun5_Left() { SetAnimation(0, ANI_ATTACK_GUN5_LEFT, false); }
  void SetAnimationAttackGun5_Right() { SetAnimation(0, ANI_ATTACK_GUN5_RIGHT, false); }
  /// The break of a gun of that battery; an id outside it plays nothing.
  void SetAnimationDieGun1(int id);
  void SetAnimationDieGun2() { SetAnimation(7, GUN2_DIE, false); }
  void SetAnimationDieGun3(int id);
  void SetAnimationDieGun4(int id);
  void SetAnimationDieGun5() { SetAnimation(12, GUN5_DIE, false); }
  void SetAnimationDie();

  std::string ANI_WALKING_UP = "walk-up";
  std::string ANI_WALKING_DOWN = "walk-down";
  std::string ANI_INTRO = "intro";
  std::string ANI_ATTACK_GUN1 = "attack-gun1";
  std::string ANI_IDLE_GUN1 = "idle-gun1";
  std::string ANI_ATTACK_GUN2 = "attack-gun2";
  std::string ANI_ATTACK_GUN3 = "attack-gun3";
  std::string ANI_ATTACK_GUN4 = "attack-gun4";
  std::string ANI_IDLE_GUN4 = "idle-gun4";
  std::string ANI_ATTACK_GUN5_LEFT = "attack-gun5-left";
  std::string ANI_ATTACK_GUN5_RIGHT = "attack-gun5-right";
  std::string GUN1_1_DIE = "gun1-1-die";
  std::string GUN1_2_DIE = "gun1-2-die";
  std::string GUN1_3_DIE = "gun1-3-die";
  std::string GUN1_4_DIE = "gun1-4-die";
  std::string GUN2_DIE = "gun2-die";
  std::string GUN3_1_DIE = "gun3-1-die";
  std::string GUN3_2_DIE = "gun3-2-die";
  std::string GUN4_1_DIE = "gun4-1-die";
  std::string GUN4_2_DIE = "gun4-2-die";
  std::string GUN5_DIE = "gun5-die";
  std::string BODY_DIE = "body-die";
  std::string DIE = "die";
  std::string legl1 = "legl1";
  std::string legr1 = "legr1";

  Ref<Skeleton> skeletonAnimation;
  Ref<Boss3Controller> boss3;
  Ref<Node> posLeftup;
  Ref<Node> posRightDown;
  Ref<Node> posLeftDown;
  Ref<Node> posRightup;

 private:
  void OnCompleted(TrackEntry& entry);
  void HandleEvent(TrackEntry& entry, const std::string& name);
  /// Back to walking down, and the view back up to its place.
  void EndAttack(float returnSeconds);
};

/// Dust under the feet for footsteps that a clip of the animator raises.
class Boss3AnimationEventHandler final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void legl1();
  void legr1();

 private:
  Ref<Boss3Controller> boss3;
  Ref<Node> posLeftup;
  Ref<Node> posRightDown;
  Ref<Node> posLeftDown;
  Ref<Node> posRightup;
};

/// The magma ram, a walker of ten guns that stomps down the field: seven guns first, then, further down, the last
/// three. Its phases are the states of its animator, and its guns fire only when its routines say.
class Boss3Controller final : public EnemyMultiPartAI {
 public:
  static constexpr int kParts = 10;

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void Move() override;
  void Die() override;

  void StartPhase1();
  void StartPhase2();
  void Gun1Shot();
  void Gun2Shot();
  void Gun3Shot();
  void Gun4Shot();
  /// That many footsteps, a second apart, each shaking the camera.
  void Walking(int num);
  void ActiveSound(AudioClip clip);
  void ActiveSoundAttack() { ActiveSound(clipAttack); }
  /// Dust that settles under a foot a tenth of a second from now.
  FXStomping* SpawnFXStomping(Node* pos);
  void RestoreFXStomping(FXStomping* fx);
  bool ArePartsDead(int first, int last) const;
  /// Seconds for the walk to a point at its own pace.
  float WalkTime(Vec2 to) const;

  Ref<AnimationBoss3Controller> animatorBoss3;
  ObjectPooling<FXStomping> poolFXStomping;

 private:
  PartEnemy& PartAt(int index) const { return *listParts.at(index); }
  bool IsAlive(int index) const { return !PartAt(index).isDie; }
  void Fire(int index);
  /// The view sinks as the body braces for a shot.
  void Dip(float depth, float seconds) const;
  Routine IEGun1();
  Routine IEGun2();
  Routine IEGun3();
  Routine IEGun5();
  Routine IEGun4();
  Routine IEWalking(int num);
  Routine PlaceStomp(Ref<FXStomping> fx, Ref<Node> foot);

  Ref<AudioSource> soundBoss;
  AudioClip clipAttack;
  Template prefabsFXStomping;
  std::vector<Ref<Node>> fxDie;
};

}  // namespace pyre
