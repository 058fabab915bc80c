// Three shooters of the second series that can be hit only in a window of their own: a turret that rises to fire,
// a gun that waits hidden in ambush, and a shooter behind a shield.

#include "combat/enemy/HealthBarManager.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Animator.h"

namespace pyre {
namespace {

void ShowBar(const EnemyController& enemy, bool isShown) {
  if (HealthBarManager* bar = enemy.componentData->healthManager) bar->ActiveHpbar(isShown);
}

/// Rides down hidden; each time its clock falls due it rises, may fire its waves one after another, and sinks again.
class Enemy_VyIP1 final : public VyShooter<EnemyMoveStraight> {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    StartShooter();
    ArmAllWaves();
    ShowBar(*this, false);
    Show(componentData->transShadowEnemy, false);
    isEnemyInScreen = false;
    componentData->ActiveBoxCollider(false);
    PlayAnimation(EAnimState::ANI_DOWN, false);
  }

  void Move() override {
    VyShooter::Move();
    if (IsEnemyInScreen()) isAllowShooting = isEnemyInScreen = true;
  }

  void Shoot() override {
    if (!IsDue(-kRest)) return;
    ieDoShot.Stop();
    ieDoShot = StartRoutine(DoShot());
  }

  void Die() override {
    ieDoShot.Stop();
    VyShooter::Die();
  }

 private:
  static constexpr float kRest = 5;

  Routine DoShot() {
    PlayAnimation(EAnimState::ANI_UP, false);
    co_await Seconds(1);
    PlayAnimation(EAnimState::ANI_IDLE, true);
    Reach(true);
    co_await Seconds(0.5f);
    if (RollShot()) {
      PlayAnimation(EAnimState::ANI_ATTACK, true, 2);
      co_await Seconds(0.25f);
      const int waves = static_cast<int>(Emitter().listWave.size());
      for (int wave = 0; wave < waves; ++wave) {
        Wave(wave).Shot();
        co_await Seconds(wave < waves - 1 ? 0.5f : 0.25f);
      }
    } else {
      co_await Seconds(0.25f);
    }
    PlayAnimation(EAnimState::ANI_IDLE, true);
    co_await Seconds(2);
    PlayAnimation(EAnimState::ANI_DOWN, false);
    co_await Seconds(1);
    Reach(false);
  }

  void Reach(bool isUp) const {
    componentData->ActiveBoxCollider(isUp);
    ShowBar(*this, isUp);
  }

  bool isEnemyInScreen = false;
  RoutineHandle ieDoShot;
};

/// Glides out from the middle of the field to its place, waits hidden for 0.8, 3.8 or 6.8 s, turns to the dragon,
/// fires once and leaves, which is no death. One placed off the screen leaves as soon as it would have fired.
class Enemy_VyG2 final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("fxHide", fxHide);
  }

  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, 1);
    fields.Expect(componentData->animator, "an ambush gun needs an animator");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    const Vec2 place = Position();
    SetPosition({0, 0});
    isShot = false;
    Restart(fxHide);
    timeShootCounter = 0;
    componentData->ActiveBoxCollider(false);
    timeDelayAppear = Random::Range(0, 3);
    Anim().Rebind();
    Anim().SetSpeed(0);
    tween::Move(GetNode(), place, kGlideSeconds).BindTo(ThisLife());
    StartRoutine(IEAppear());
  }

  void Move() override {}

  void Shoot() override {
    if (!isShot) return;
    timeShootCounter += Time::Delta();
    if (timeShootCounter <= kAimSeconds) return;
    timeShootCounter = 0;
    isShot = false;
    DoShot();
  }

  void Die() override {
    EnemyMoveStraight::Die();
    StopAllRoutines();
  }

 private:
  static constexpr float kGlideSeconds = 0.8f;
  static constexpr float kDelayStep = 3;
  static constexpr float kShowSeconds = 0.8f;
  static constexpr float kAimSeconds = 0.5f;
  static constexpr float kTurnSeconds = 0.5f;

  Routine IEAppear() {
    co_await Seconds(static_cast<float>(timeDelayAppear) * kDelayStep + kGlideSeconds);
    Show(fxHide, false);
    Anim().SetSpeed(1);
    co_await Seconds(kShowSeconds);
    componentData->ActiveBoxCollider(true);
    isShot = true;
    // Its clock counts only on the screen: one placed beyond it would wait there for good.
    if (!IsEnemyInScreen()) {
      isShot = false;
      StartRoutine(Off());
    }
  }

  void DoShot() {
    Show(fxHide, false);
    const float aim = FacingAngle(Position(), DragonPosition());
    tween::Rotate(GetNode(), aim, kTurnSeconds).BindTo(ThisLife()).OnComplete([this] {
      if (CanStillFire()) Emitter().Shoot();
    });
    StartRoutine(Off());
  }

  Routine Off() {
    co_await Seconds(1.5f);
    Anim().SetTrigger("isOff");
    componentData->ActiveBoxCollider(false);
    co_await Seconds(1);
    RemoveEnemyToPool();
  }

  Ref<Node> fxHide;
  bool isShot = false;
  int timeDelayAppear = 0;
  float timeShootCounter = 0;
};

/// Follows its path loop; every 6 s it raises its shield for 2.67 s, then drops it and fires one wave.
class Enemy_VyH1_PathLoop final : public EnemyMovePathLoop {
 public:
  void Bind(Fields& fields) override {
    EnemyMovePathLoop::Bind(fields);
    fields.Optional("animationEnemy", animationEnemy);
    fields.Optional("animationBall", animationBall);
    if (!animationEnemy) animationEnemy = componentData->animationManager;
  }

  void Check(Fields& fields) override {
    EnemyMovePathLoop::Check(fields);
    ExpectWeapons(fields, 1);
    fields.Expect(animationEnemy && animationBall, "a shielded shooter needs a body and a ball to animate");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMovePathLoop::InitInfor(wave);
    multiBullet = &Emitter();
    ArmAllWaves();
    componentData->ActiveBoxCollider(true);
    isInScreenOnce = false;
    timeProtect = 0;
    animationEnemy->ChangeAnimation(EAnimState::ANI_IDLE, true);
    animationBall->ChangeAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    EnemyMovePathLoop::Move();
    if (IsEnemyInScreen()) isInScreenOnce = true;
  }

  void Shoot() override { CheckProtect(); }

  void CheckEnemyReachOutBottomBoundary() override {
    if (isInScreenOnce) EnemyMovePathLoop::CheckEnemyReachOutBottomBoundary();
  }

 private:
  static constexpr float TIMEPROTECT = 2.0f;
  static constexpr float kCycleRest = 4;

  void CheckProtect() {
    timeProtect += Time::Delta();
    if (timeProtect <= TIMEPROTECT) return;
    StartRoutine(DoProtect());
    timeProtect = -kCycleRest;
  }

  Routine DoProtect() {
    componentData->ActiveBoxCollider(false);
    animationBall->ChangeAnimation(EAnimState::ANI_FLY, true);
    co_await Seconds(2.67f);
    componentData->ActiveBoxCollider(true);
    animationBall->ChangeAnimation(EAnimState::ANI_IDLE, true);
    co_await Seconds(0.3f);
    animationEnemy->ChangeAnimation(EAnimState::ANI_ATTACK, false, 0.8f);
    co_await Seconds(0.45f);
    multiBullet->Shoot(0);
    co_await Seconds(0.8f);
    animationEnemy->ChangeAnimation(EAnimState::ANI_IDLE, true);
  }

  float timeProtect = 0;
  Ref<EnemyAnimationManager> animationEnemy;
  Ref<EnemyAnimationManager> animationBall;
  MultiBulletController* multiBullet = nullptr;
  bool isInScreenOnce = false;
};

PYRE_BEHAVIOUR(Enemy_VyIP1);
PYRE_BEHAVIOUR(Enemy_VyG2);
PYRE_BEHAVIOUR(Enemy_VyH1_PathLoop);

}  // namespace
}  // namespace pyre
