// The magma ram: it stomps in under the top of the field, roars and fights with its horn turrets, the mortar in its
// jaws and its cheek cannons; once those seven are gone it walks further down and fights with its flank guns and the
// core on its back. Its phases are the states of its animator; its skeleton is driven in Boss3Animation.cpp.

#include "bosses/boss3/Boss3Controller.h"

#include "battle/effects/FXStomping.h"
#include "battle/flow/GameController.h"
#include "bosses/boss3/Boss3Parts.h"
#include "combat/enemy/StateAction.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {

PYRE_BEHAVIOUR(Boss3Controller);

void Boss3Controller::Bind(Fields& fields) {
  EnemyMultiPartAI::Bind(fields);
  fields.Required("animatorBoss3", animatorBoss3);
  fields.Required("soundBoss", soundBoss);
  fields.Required("clipAttack", clipAttack);
  fields.Required("prefabsFXStomping", prefabsFXStomping);
  fields.Optional("fxDie", fxDie);
}

void Boss3Controller::Check(Fields& fields) {
  EnemyMultiPartAI::Check(fields);
  ExpectParts(fields, kParts);
  // With the wrong number of parts the index checks below could read past the end of the list, so
  // they are skipped.
  if (std::ssize(listParts) != kParts) return;
  const auto is = [&](int first, int last, auto* kind) {
    for (int index = first; index <= last; ++index) {
      fields.Expect(dynamic_cast<decltype(kind)>(listParts[index].Get()),
                    fmt::format("part {} of the list is a {}", index, TypeName(typeid(*kind))));
    }
  };
  // This order is a contract: the phases, the shot routines and ArePartsDead all address guns by
  // these fixed indexes, and Fire casts a part to Boss3Gun without testing it.
  is(0, 3, static_cast<PartGun1Boss3*>(nullptr));
  is(4, 4, static_cast<PartGun2Boss3*>(nullptr));
  is(5, 6, static_cast<PartGun3Boss3*>(nullptr));
  is(7, 8, static_cast<PartGun4Boss3*>(nullptr));
  is(9, 9, static_cast<PartGun5Boss3*>(nullptr));
  fields.Expect(prefabsFXStomping && prefabsFXStomping.Prototype().Get<FXStomping>(), "its stomps are an FXStomping");
  fields.Expect(componentData->animator, "its phases are states of its animator");
}

// Runs at the start of a life and puts back what the last one changed: colliders, stored dust,
// death effects, tracks and the height of the view.
void Boss3Controller::InitInfor(const InfoWave* wave) {
  EnemyMultiPartAI::InitInfor(wave);
  ActiveCollider(false);
  // Parts start without colliders; StartPhase1 and StartPhase2 switch them on by index as their
  // turn comes.
  ActivePartCollider(false);
  poolFXStomping.DestroyStored();
  poolFXStomping = {};
  for (Node* fx : fxDie) fx->SetActive(false);
  animatorBoss3->StartTracks();
  // Dips move the view and not the boss itself, so a leftover offset has to be cleared here.
  animatorBoss3->GetNode()->SetLocalPosition({0, 0});
}

void Boss3Controller::Move() {
  constexpr float kWreckPace = 0.65f;
  EnemyMultiPartAI::Move();
  // Once dead, the wreck drifts down by frame time: with a ratio of 1 it sinks 0.65 units a
  // second.
  if (isDie) SetPosition(Position() + Vec2{0, -kWreckPace * Battle().data.RatioSpeedBonusLvl * Time::Delta()});
}

void Boss3Controller::Die() {
  // When BecomeWreck answers false, the report, the death clips and the effects are all skipped.
  if (!BecomeWreck()) return;
  ReportWreck();
  animatorBoss3->SetAnimationDie();
  for (Node* fx : fxDie) fx->SetActive(true);
}

// Guns 7 to 9 stay without colliders until StartPhase2, so the two ranges must meet without a gap.
void Boss3Controller::StartPhase1() {
  for (int index = 0; index <= 6; ++index) PartAt(index).ActiveBoxCollider(true);
}

void Boss3Controller::StartPhase2() {
  for (int index = 7; index <= 9; ++index) PartAt(index).ActiveBoxCollider(true);
}

// Both ends are included, and one living part is enough for false. An empty range, with first
// above last, counts as dead.
bool Boss3Controller::ArePartsDead(int first, int last) const {
  for (int index = first; index <= last; ++index) {
    if (IsAlive(index)) return false;
  }
  return true;
}

float Boss3Controller::WalkTime(Vec2 to) const {
  // The floor keeps a speed of zero from dividing by zero: 6 units at speed 2 take 3 seconds, at
  // speed 0 they take 600.
  constexpr float kSlowest = 0.01f;
  return Distance(Position(), to) / std::max(moveSpeed(), kSlowest);
}

void Boss3Controller::Fire(int index) {
  // A routine's turn may come after the boss or the gun has died.
  if (CanStillFire() && IsAlive(index)) static_cast<Boss3Gun&>(PartAt(index)).PartDoShoot();
}

// The depth is taken from the current height, so a second dip before the view has returned goes
// deeper still. AnimationBoss3Controller::EndAttack brings it back to 0.
void Boss3Controller::Dip(float depth, float seconds) const {
  Node* view = animatorBoss3->GetNode();
  tween::LocalMoveY(view, view->LocalPosition().y - depth, seconds).SetEase(Ease::Linear);
}

void Boss3Controller::Gun1Shot() { StartRoutine(IEGun1()); }

// The clip loops, so the routine itself must put the idle back, after 0.2 + 1.2 = 1.4 seconds.
// That is well inside the 3.5 seconds between calls from Attack1ActionBoss3.
Routine Boss3Controller::IEGun1() {
  animatorBoss3->SetAnimation(1, animatorBoss3->ANI_ATTACK_GUN1, true);
  co_await Seconds(0.2f);
  for (int index = 0; index <= 3; ++index) Fire(index);
  co_await Seconds(1.2f);
  animatorBoss3->SetAnimation(1, animatorBoss3->ANI_IDLE_GUN1, true);
}

void Boss3Controller::Gun2Shot() {
  if (IsAlive(4)) StartRoutine(IEGun2());
  if (!ArePartsDead(0, 4)) StartRoutine(IEGun3());
}

// The shot leaves halfway through the one-second dip. The clip plays once, and OnCompleted returns
// body and view when it ends.
Routine Boss3Controller::IEGun2() {
  animatorBoss3->SetAnimation(0, animatorBoss3->ANI_ATTACK_GUN2, false);
  Dip(0.65f, 1);
  co_await Seconds(0.5f);
  Fire(4);
}

Routine Boss3Controller::IEGun3() {
  // Gun2Shot can start this together with IEGun2; the wait lets that routine's shot at 0.5 seconds
  // and its one-second dip pass first, as both use track 0 and the same view.
  co_await Seconds(2);
  // Guns or boss may have died during the wait, and a body attack with no gun left to fire it must
  // not start. If just one gun is left, Fire skips the other.
  if (ArePartsDead(5, 6) || !CanStillFire()) co_return;
  animatorBoss3->SetAnimation(0, animatorBoss3->ANI_ATTACK_GUN3, false);
  Dip(0.54145f, 0.833f);
  co_await Seconds(0.5f);
  Fire(5);
  Fire(6);
}

// Despite its name, this fires part 9, the PartGun5Boss3, by way of IEGun5.
void Boss3Controller::Gun3Shot() {
  if (IsAlive(9)) StartRoutine(IEGun5());
}

Routine Boss3Controller::IEGun5() {
  // The side is read once, before the wait, so the clip does not change if the dragon crosses
  // over. An x of 1.2 plays the LEFT clip; 0 or less plays the RIGHT one.
  const bool isDragonRight = DragonPosition().x > 0;
  animatorBoss3->SetAnimation(
      0, isDragonRight ? animatorBoss3->ANI_ATTACK_GUN5_LEFT : animatorBoss3->ANI_ATTACK_GUN5_RIGHT, false);
  Dip(0.8645f, 1.33f);
  co_await Seconds(0.8f);
  Fire(9);
}

void Boss3Controller::Gun4Shot() {
  // One living gun of the pair is enough to play the battery's clip; Fire passes over a dead one.
  if (IsAlive(7) || IsAlive(8)) StartRoutine(IEGun4());
}

// Works like IEGun1 but on track 2: the looping attack lasts 0.2 + 1.8 = 2 seconds before the idle
// is put back, short of the 3.5 seconds between calls.
Routine Boss3Controller::IEGun4() {
  animatorBoss3->SetAnimation(2, animatorBoss3->ANI_ATTACK_GUN4, true);
  co_await Seconds(0.2f);
  Fire(7);
  Fire(8);
  co_await Seconds(1.8f);
  animatorBoss3->SetAnimation(2, animatorBoss3->ANI_IDLE_GUN4, true);
}

void Boss3Controller::Walking(int num) { StartRoutine(IEWalking(num)); }

Routine Boss3Controller::IEWalking(int num) {
  for (int step = 0; step < num; ++step) {
    // The wait comes first, so the first shake is a second after the call. A num of 0 gives none.
    co_await Seconds(1);
    EventManager::Instance().Raise(EventShakingCamera());
  }
}

void Boss3Controller::ActiveSound(AudioClip clip) {
  // The volume is read at each play, so a changed setting counts from the next sound on.
  soundBoss->SetVolume(SoundManager::Instance()->ValueFXSound());
  soundBoss->PlayOneShot(clip);
}

// Takes a spent effect from the pool, or makes one when the pool has none, and returns it still
// hidden; PlaceStomp shows it later.
FXStomping* Boss3Controller::SpawnFXStomping(Node* pos) {
  FXStomping* fx = poolFXStomping.New();
  if (!fx) fx = prefabsFXStomping.Instantiate<FXStomping>();
  // Without a parent the dust stays where the foot fell instead of travelling with the boss.
  fx->GetNode()->SetParent(nullptr);
  fx->SetActive(false);
  // Set on every spawn, because RestoreFXStomping clears it before storing the effect.
  fx->actionDestroy = [this](FXStomping* spent) { RestoreFXStomping(spent); };
  StartRoutine(PlaceStomp(fx, pos));
  return fx;
}

// Takes Refs and not plain pointers, since effect or foot may be destroyed during the wait; both
// are tested after it. The foot's position is also read then, not at the time of the call.
Routine Boss3Controller::PlaceStomp(Ref<FXStomping> fx, Ref<Node> foot) {
  co_await Seconds(0.1f);
  if (!fx || !foot) co_return;
  fx->SetPosition(foot->Position());
  fx->SetActive(true);
}

// Hides the effect and drops its callback before storing it, so a stored effect holds no call back
// to the boss.
void Boss3Controller::RestoreFXStomping(FXStomping* fx) {
  fx->SetActive(false);
  fx->actionDestroy = {};
  poolFXStomping.Store(fx);
}

namespace {

/// From where the wave put it, down to its first station with the ground shaking; a roar, and its intro.
class AppearActionBoss3 final : public StateAction<Boss3Controller> {
  void Enter(Animator& animator) override {
    constexpr float kBelowTop = 1.2f;
    constexpr float kPaceShare = 2.5f;
    constexpr float kStepSeconds = 1.5f;
    Boss3Controller& boss = *bossController;
    // Only x is centred; the walk starts from the height the boss already has.
    boss.SetPosition({0, boss.Position().y});
    const Vec2 station{0, GameManager::tranSideTop.y - kBelowTop};
    const float walk = boss.WalkTime(station);
    // The cast drops the fraction. A walk of 6 seconds gives 4 shakes, and the tween below covers
    // the way in 6 / 2.5 = 2.4 seconds.
    boss.Walking(static_cast<int>(walk / kStepSeconds));
    tween::Move(boss.GetNode(), station, walk / kPaceShare)
        .SetEase(Ease::Linear)
        .OnComplete([boss = bossController, graph = Ref<Animator>(&animator)] {
          constexpr float kSettle = 1.3f;
          // The boss may have died or gone while the tween ran, and a dead one must not roar.
          if (!boss || boss->isDie) return;
          boss->ActiveSoundAttack();
          boss->animatorBoss3->SetAnimation_Intro();
          // The fight begins only when this two-second descent ends; the trigger hands over to
          // Attack1ActionBoss3.
          tween::MoveY(boss->GetNode(), boss->Position().y - kSettle, 2).OnComplete([graph] {
            if (graph) graph->SetTrigger("Attack1_Trigger");
          });
        });
  }
};

/// The first seven guns, until they are all gone.
class Attack1ActionBoss3 final : public StateAction<Boss3Controller> {
  static constexpr float timeShootGun1 = 3.5f;
  static constexpr float timeShootGun2 = 7;

  void Enter(Animator&) override { bossController->StartPhase1(); }

  void Frame(Animator& animator) override {
    // Tested before the timers, so no volley starts in a frame that finds all seven guns dead.
    if (bossController->ArePartsDead(0, 6)) {
      animator.SetTrigger("Attack2_Trigger");
      return;
    }
    timeShootCounterGun1 += Time::Delta();
    // A counter restarts from 0 and drops the excess, so a gap is always a little over its limit.
    // Gun 1's first volley comes just after 3.5 seconds, not on entry.
    if (timeShootCounterGun1 > timeShootGun1) {
      timeShootCounterGun1 = 0;
      bossController->Gun1Shot();
    }
    timeShootCounterGun2 += Time::Delta();
    if (timeShootCounterGun2 > timeShootGun2) {
      timeShootCounterGun2 = 0;
      bossController->Gun2Shot();
    }
  }

  float timeShootCounterGun1 = 0;
  float timeShootCounterGun2 = 0;
};

/// Further down, braced, the last three guns.
class Attack2ActionBoss3 final : public StateAction<Boss3Controller> {
  static constexpr float timeShootGun3 = 4;
  static constexpr float timeShootGun4 = 3.5f;

  // Entry is a chain: walk to the station, brace, then open the guns. Each link starts in the
  // callback of the one before and tests the boss again.
  void Enter(Animator&) override {
    constexpr float kBelowTop = 5.6f;
    constexpr float kPaceShare = 2.5f;
    Boss3Controller& boss = *bossController;
    AnimationBoss3Controller& skeleton = *boss.animatorBoss3;
    skeleton.SetAnimation_Walking_Up();
    boss.SetPosition({0, boss.Position().y});
    // Kill must come before the reset: a Dip or a return still running would go on moving the view
    // away from 0.
    tween::Kill(skeleton.GetNode());
    skeleton.GetNode()->SetLocalPosition({0, 0});
    const Vec2 station{0, GameManager::tranSideTop.y - kBelowTop};
    tween::Move(boss.GetNode(), station, boss.WalkTime(station) / kPaceShare)
        .SetEase(Ease::Linear)
        .OnComplete([this, boss = bossController] {
          // The same depth and time as the dip in IEGun3, whose clip is played here without a
          // shot. OnCompleted raises the view again when that clip ends.
          constexpr float kBrace = 0.54145f;
          constexpr float kBraceSeconds = 0.833f;
          if (!boss || boss->isDie) return;
          boss->animatorBoss3->SetAnimationAttackGun3();
          Node* view = boss->animatorBoss3->GetNode();
          tween::LocalMoveY(view, view->LocalPosition().y - kBrace, kBraceSeconds)
              .SetEase(Ease::Linear)
              .OnComplete([this, boss] {
                if (!boss || boss->isDie) return;
                // Timers and colliders wait for this, so guns 7 to 9 can neither shoot nor be hit
                // by way of their colliders during the walk and the brace.
                isStart = true;
                boss->StartPhase2();
              });
        });
  }

  void Frame(Animator&) override {
    if (!isStart) return;
    timeShootCounterGun3 += Time::Delta();
    // This timer leads to part 9 and the next one to parts 7 and 8. They run apart, and may
    // overlap because the clips use tracks 0 and 2.
    if (timeShootCounterGun3 > timeShootGun3) {
      timeShootCounterGun3 = 0;
      bossController->Gun3Shot();
    }
    timeShootCounterGun4 += Time::Delta();
    if (timeShootCounterGun4 > timeShootGun4) {
      timeShootCounterGun4 = 0;
      bossController->Gun4Shot();
    }
  }

  float timeShootCounterGun3 = 0;
  float timeShootCounterGun4 = 0;
  bool isStart = false;
};

/// A walk a little lower, which no trigger of the code leads to.
class Attack3ActionBoss3 final : public StateAction<Boss3Controller> {
  void Enter(Animator&) override {
    constexpr float kBelowTop = 3.6f;
    constexpr float kPaceShare = 2.5f;
    Boss3Controller& boss = *bossController;
    boss.SetPosition({0, boss.Position().y});
    const Vec2 station{0, GameManager::tranSideTop.y - kBelowTop};
    // Eases out to a stop, where the other two walks are linear, and nothing follows when it ends.
    tween::Move(boss.GetNode(), station, boss.WalkTime(station) / kPaceShare).SetEase(Ease::OutQuad);
  }
};

// Adds nothing of its own: Boss3Controller::Die starts the death and Move lets the wreck sink.
class DieActionBoss3 final : public StateAction<Boss3Controller> {};

PYRE_STATE_SCRIPT(AppearActionBoss3);
PYRE_STATE_SCRIPT(Attack1ActionBoss3);
PYRE_STATE_SCRIPT(Attack2ActionBoss3);
PYRE_STATE_SCRIPT(Attack3ActionBoss3);
PYRE_STATE_SCRIPT(DieActionBoss3);

}  // namespace
}  // namespace pyre
