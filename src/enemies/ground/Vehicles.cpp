// The craft that skim over sea, ice and sand along their wave's path.

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMovePath.h"
#include "enemies/ground/LeavesWreck.h"
#include "engine/animation/Bone.h"
#include "engine/render/effects/TrailRenderer.h"

namespace pyre {
namespace {

/// Smokes while it drives. Its wreck stays where it was stopped, and scrolls away with the ground.
class Vehicle : public LeavesWreck<TimedShooter<EnemyMovePath>> {
 public:
  // Trails are optional: without any, the list stays empty and ClearTrails does nothing. The smoke
  // node is required, because it is switched on and off without a check.
  void Bind(Fields& fields) override {
    LeavesWreck::Bind(fields);
    fields.Required("goFxSmoke", goFxSmoke);
    fields.Optional("trails", trails);
  }

  void InitInfor(const InfoWave* wave) override {
    LeavesWreck::InitInfor(wave);
    goFxSmoke->SetActive(true);
    // Drops whatever points the trails still hold, so that no streak is drawn from an earlier
    // place to the start of this wave.
    ClearTrails();
  }

  void Move() override {
    // A wreck no longer follows the path. From here on the ground's scrolling alone carries it.
    if (isDie) return DriftWithGround();
    LeavesWreck::Move();
  }

  void ShowAniDie() override {
    LeavesWreck::ShowAniDie();
    goFxSmoke->SetActive(false);
    ClearTrails();
  }

 protected:
  static constexpr float kCruisePace = 0.5f;

  Ref<Node> goFxSmoke;

 private:
  void ClearTrails() const {
    for (TrailRenderer* trail : trails) trail->Clear();
  }

  std::vector<Ref<TrailRenderer>> trails;
};

class EnemyS1PathController final : public Vehicle {
 public:
  void InitInfor(const InfoWave* wave) override {
    Vehicle::InitInfor(wave);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }
};

class EnemyT1PathController final : public Vehicle {
 public:
  void InitInfor(const InfoWave* wave) override {
    Vehicle::InitInfor(wave);
    PlayAnimation(EAnimState::ANI_IDLE, true, kCruisePace);
  }
};

/// Keeps its head on the dragon. Where its path ends it parks, and now and then swings its whole body round.
class EnemyT2PathController final : public Vehicle {
 public:
  void Bind(Fields& fields) override {
    Vehicle::Bind(fields);
    fields.Required("headBone", headBone);
    fields.Optional("rotateSpeed", rotateSpeed);
    fields.Optional("timeBreakRotateBody", timeBreakRotateBody);
  }

  void InitInfor(const InfoWave* wave) override {
    Vehicle::InitInfor(wave);
    PlayAnimation(EAnimState::ANI_FLY, true, kCruisePace);
    // In this mode code turns the bone, so the aim set in Move is not overwritten by the
    // animation. ShowAniDie hands the bone back.
    headBone->GetOrAdd<Bone>().SetMode(Bone::Mode::Override);
    turnClock.Start(timeBreakRotateBody);
  }

  void Move() override {
    Vehicle::Move();
    // Tested after the base move, so a vehicle that is dead or inactive by then neither turns its
    // head nor starts a routine.
    if (isDie || !IsActive()) return;
    TurnToDragon(*headBone, rotateSpeed);
    // The flag comes first, so the clock is not even asked until the vehicle has parked.
    if (isCompletePathInScreen && turnClock.IsDue()) StartRoutine(TurnBody());
  }

  void OnCompletePathInScreen() override {
    isCompletePathInScreen = true;
    PlayAnimation(EAnimState::ANI_IDLE, true);
    goFxSmoke->SetActive(false);
  }

  void ShowAniDie() override {
    Vehicle::ShowAniDie();
    // Without this, a turn begun just before death would go on rotating the wreck for up to a
    // second.
    bodyTurn.Kill();
    headBone->GetOrAdd<Bone>().SetMode(Bone::Mode::Follow);
  }

 private:
  static constexpr float kTurnSeconds = 1;
  static constexpr float kAttackSeconds = 0.3f;

  Routine TurnBody() {
    PlayAnimation(EAnimState::ANI_FLY, true);
    // The angle is worked out once, from the head's position, so the body does not follow a dragon
    // that moves during the turn.
    bodyTurn = tween::Rotate(GetNode(), FacingAngle(headBone->Position(), DragonPosition()), kTurnSeconds);
    co_await bodyTurn.SetEase(Ease::Linear);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void DoShot() override {
    // An earlier shot may still be waiting to restore its animation, which would cut this attack
    // short.
    coroutineShoot.Stop();
    coroutineShoot = StartRoutine(IEDoShot());
  }

  Routine IEDoShot() {
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    Wave(0).Shot();
    co_await Seconds(kAttackSeconds);
    // The flag is read after the wait, so a vehicle that parks during those 0.3 seconds goes on to
    // idle and not back to driving.
    PlayAnimation(isCompletePathInScreen ? EAnimState::ANI_IDLE : EAnimState::ANI_FLY, true);
  }

  Ref<Node> headBone;
  float rotateSpeed = 2;
  float timeBreakRotateBody = 3;
  VolleyClock turnClock;
  Tween bodyTurn;
  RoutineHandle coroutineShoot;
};

PYRE_BEHAVIOUR(EnemyS1PathController);
PYRE_BEHAVIOUR(EnemyT1PathController);
PYRE_BEHAVIOUR(EnemyT2PathController);

}  // namespace
}  // namespace pyre
