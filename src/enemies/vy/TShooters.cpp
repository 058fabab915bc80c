// The T and S3 shooters of the second series: ground and water creatures that ride with the scrolling ground while
// they attack, and a climber that fires two triple volleys on its way up the field.

#include "battle/flow/GameController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/HealthBarManager.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/movers/EnemyMovePath.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

/// The pace of the ground, which T3 and S3 keep to whatever the map's own speed.
constexpr float kGroundPace = 0.65f;

float GroundStep() { return kGroundPace * Battle().data.RatioSpeedBonusLvl * Time::Delta(); }

/// The look that a kind mirrors to face the middle of the field.
Node* LookOf(const EnemyController& enemy) {
  const EnemyAnimationManager* animation = enemy.componentData->animationManager;
  return animation && animation->skeletonAnimation ? animation->skeletonAnimation->GetNode() : nullptr;
}

void Mirror(Node* node, bool isMirrored) {
  if (!node) return;
  const Vec2 scale = node->LocalScale();
  node->SetLocalScale(Vec2(std::abs(scale.x) * (isMirrored ? -1 : 1), scale.y));
}

/// A path walker that stands on the ground while it attacks, and then moves its path down by half of what it drifted.
/// A failed roll ends its shooting for good. T5 is only a smaller T4.
class GroundPathWalker : public VyShooter<EnemyMovePath> {
 public:
  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    StartShooter();
    if (Node* look = LookOf(*this)) look->SetActive(true);
    PlayAnimation(EAnimState::ANI_FLY, true);
    isFirstCheck = true;
    isLeftScreen = Position().x <= 0;
    Mirror(LookOf(*this), isLeftScreen);
    isMoveDown = false;
  }

  void Move() override {
    if (isMovePathSpline && !isMoveDown && !isDie && splineAnimator.spline) splineAnimator.UpdateSpline();
    if (Node* rotation = componentData->rotationEnemy) rotation->SetLocalAngle(0);
    if (isFirstCheck && IsEnemyInScreen()) isAllowShooting = std::exchange(isFirstCheck, false);
    if (isMoveDown || isCompletePathInScreen || isDie) DriftWithGround();
  }

  void Shoot() override {
    if (!IsDue()) return;
    isAllowShooting = false;
    if (!RollShot()) return;
    coroutineAttack.Stop();
    coroutineAttack = StartRoutine(Attack());
  }

  void Die() override {
    coroutineAttack.Stop();
    if (!DieAsCountedWreck()) return;
    PlayAnimation(EAnimState::ANI_DIE, false);
    isMoveDown = false;
  }

  /// It stays, and rides down with the ground.
  void OnCompletePathInScreen() override {
    isCompletePathInScreen = true;
    if (componentData->animationManager && !isDie) PlayAnimation(EAnimState::ANI_IDLE, true);
  }

 private:
  Routine Attack() {
    float posYBonus = Position().y;
    isMoveDown = true;
    splineAnimator.speed = 0;
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    co_await Seconds(0.5f);
    Wave(0).Shot();
    co_await Seconds(0.5f);
    PlayAnimation(isCompletePathInScreen ? EAnimState::ANI_IDLE : EAnimState::ANI_FLY, true);
    isAllowShooting = true;
    posYBonus = Position().y - posYBonus;
    if (splineAnimator.spline) splineAnimator.AddPosLine(posYBonus * 0.5f);
    splineAnimator.speed = moveSpeed();
    isMoveDown = false;
  }

  bool isFirstCheck = true;
  RoutineHandle coroutineAttack;
  bool isLeftScreen = false;
  bool isMoveDown = false;
};

class Enemy_Vy_T4_Path final : public GroundPathWalker {};
class Enemy_Vy_T5_Path final : public GroundPathWalker {};

/// A path walker that fires from its skeleton's "attack" events, the wave of its side of the field.
class Enemy_Vy_T2 final : public VyShooter<EnemyMovePath> {
 public:
  void Bind(Fields& fields) override {
    VyShooter::Bind(fields);
    fields.Optional("sklAnimation", sklAnimation);
    fields.Optional("fxHolder", fxHolder);
    fields.Optional("fxWater_Down", fxWater_Down);
    fields.Optional("fxWater_Up", fxWater_Up);
    if (!sklAnimation) sklAnimation = GetNode()->GetInChildren<Skeleton>(true);
    if (sklAnimation) {
      sklAnimation->eventRaised.Add(Life(this), [this](TrackEntry&, const std::string& name) {
        if (name == "attack" && CanStillFire()) Wave(isLeftScreen ? 1 : 0).Shot();
      });
    }
  }

  void Check(Fields& fields) override {
    VyShooter::Check(fields);
    ExpectWeapons(fields, 2);
  }

  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    StartShooter();
    ArmWaves({0, 1});
    if (Node* look = LookOf(*this)) look->SetActive(true);
    PlayAnimation(EAnimState::ANI_FLY, true);
    isFirstCheck = true;
    Show(fxWater_Down, false);
    Show(fxWater_Up, true);
    isLeftScreen = Position().x <= 0;
    Mirror(fxHolder, isLeftScreen);
    Mirror(sklAnimation ? sklAnimation->GetNode() : nullptr, isLeftScreen);
  }

  void Move() override {
    VyShooter::Move();
    if (Node* rotation = componentData->rotationEnemy) rotation->SetLocalAngle(0);
    if (isFirstCheck && IsEnemyInScreen()) isAllowShooting = std::exchange(isFirstCheck, false);
  }

  void Shoot() override {
    if (!IsDue()) return;
    isAllowShooting = false;
    if (!RollShot()) return;
    coroutineAttack.Stop();
    coroutineAttack = StartRoutine(Attack());
  }

  /// It dives, and is gone once its splash has settled.
  void Die() override {
    if (!DieAsCountedWreck()) return;
    Show(fxWater_Up, false);
    if (Node* look = LookOf(*this)) look->SetActive(false);
    StartRoutine(Dive());
  }

 private:
  Routine Attack() {
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    co_await Seconds(1);
    PlayAnimation(EAnimState::ANI_FLY, true);
    isAllowShooting = true;
  }

  Routine Dive() {
    Show(fxWater_Down, true);
    co_await Seconds(1.5f);
    Show(fxWater_Down, false);
    RemoveEnemyToPool();
  }

  Ref<Skeleton> sklAnimation;
  Ref<Node> fxHolder;
  Ref<Node> fxWater_Down;
  Ref<Node> fxWater_Up;
  bool isFirstCheck = true;
  RoutineHandle coroutineAttack;
  bool isLeftScreen = false;
};

/// A water creature that travels under the surface and rises only to attack; its first attack it starts surfaced.
class EnemyVyT1Straight final : public VyShooter<EnemyMoveAI> {
 public:
  enum class TypeActionT1 { MOVE, SHOTTING };

  void Bind(Fields& fields) override {
    VyShooter::Bind(fields);
    fields.Optional("fxWater_Down", fxWater_Down);
    fields.Optional("fxWater_Up", fxWater_Up);
    fields.Optional("gShadow", gShadow);
  }

  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    Show(gShadow, true);
    StartShooter();
    isAllowShooting = true;
    isFirstShot = true;
    typeAction = TypeActionT1::MOVE;
    PlayAnimation(EAnimState::ANI_IDLE, true);
    if (HealthBarManager* bar = componentData->healthManager) bar->ActiveHpbar(true);
  }

  void Move() override {
    const float pace = typeAction == TypeActionT1::MOVE ? moveSpeed() : kGroundPace;
    GetNode()->Translate(kDown * (pace * Time::Delta()));
  }

  void Shoot() override {
    isAllowShooting = typeAction == TypeActionT1::MOVE;
    if (!IsDue() || !RollShot()) return;
    ieDoShot.Stop();
    ieDoShot = StartRoutine(Attack());
  }

  void Die() override {
    ieDoShot.Stop();
    if (isDie) return;
    PlayAnimation(EAnimState::ANI_DOWN, false);
    Show(gShadow, false);
    if (!DieAsCountedWreck()) return;
    StartRoutine(Dive());
  }

 private:
  Routine Attack() {
    Show(fxWater_Down, false);
    Show(fxWater_Up, false);
    typeAction = TypeActionT1::SHOTTING;
    if (std::exchange(isFirstShot, false)) {
      PlayAnimation(EAnimState::ANI_ATTACK, false);
      co_await Seconds(0.5f);
    } else {
      PlayAnimation(EAnimState::ANI_UP, false);
      Show(fxWater_Up, true);
      co_await Seconds(0.667f);
      Reach(true);
      PlayAnimation(EAnimState::ANI_ATTACK, false);
      co_await Seconds(0.5f);
    }
    Wave(0).Shot();
    Show(fxWater_Up, false);
    co_await Seconds(0.833f);
    PlayAnimation(EAnimState::ANI_DOWN, false);
    Show(fxWater_Down, true);
    co_await Seconds(0.667f);
    Reach(false);
    typeAction = TypeActionT1::MOVE;
    co_await Seconds(1.5f);
    Show(fxWater_Down, false);
  }

  Routine Dive() {
    Restart(fxWater_Down);
    co_await Seconds(1.5f);
    Show(fxWater_Down, false);
    RemoveEnemyToPool();
  }

  void Reach(bool isUp) const {
    componentData->ActiveBoxCollider(isUp);
    if (HealthBarManager* bar = componentData->healthManager) bar->ActiveHpbar(isUp);
  }

  Ref<Node> fxWater_Down;
  Ref<Node> fxWater_Up;
  Ref<Node> gShadow;
  TypeActionT1 typeAction = TypeActionT1::MOVE;
  RoutineHandle ieDoShot;
  bool isFirstShot = true;
};

/// A walker driven by its animator, which stands on the ground while it attacks.
class Enemy_VyT3 final : public EnemyMoveStraight {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveStraight::Bind(fields);
    fields.Optional("animVyT3", animVyT3);
    if (!animVyT3) animVyT3 = componentData->animator;
  }

  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, 1);
    fields.Expect(animVyT3, "it needs an animator");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    volley.Start(timeShoot, firstTimeShoot);
    ArmWaves({0});
    isAllowShoting = false;
    animVyT3->Rebind();
    isAttack = false;
  }

  void Move() override {
    if (isAttack || isDie) {
      GetNode()->Translate(kDown * GroundStep());
    } else {
      EnemyMoveStraight::Move();
    }
    if (IsEnemyInScreen()) isAllowShoting = true;
  }

  void Shoot() override {
    if (!isAllowShoting || !volley.IsDue() || !RollShot()) return;
    ieShot.Stop();
    ieShot = StartRoutine(Attack());
  }

  void Die() override {
    if (isDie) return;
    ieShot.Stop();
    animVyT3->SetTrigger("isDie");
    DieAsCountedWreck();
  }

 private:
  Routine Attack() {
    isAttack = true;
    animVyT3->SetTrigger("isAttack");
    co_await Seconds(0.5f);
    Emitter().Shoot();
    co_await Seconds(0.5f);
    isAttack = false;
  }

  Ref<Animator> animVyT3;
  VolleyClock volley;
  bool isAllowShoting = false;
  RoutineHandle ieShot;
  bool isAttack = false;
};

/// Climbs the field firing two triple volleys. It leaves by any edge once it has been seen, and over the top at
/// any time, which in a match the bot counts as its own.
class EnemyVyS3 final : public VyShooter<EnemyMoveStraight> {
 public:
  void Bind(Fields& fields) override {
    VyShooter::Bind(fields);
    fields.Optional("fxMove", fxMove);
  }

  /// Its waves keep their own speed and damage, so its record needs none.
  void Check(Fields& fields) override {
    EnemyMoveStraight::Check(fields);
    ExpectWeapons(fields, kWaves, 0);
  }

  void InitInfor(const InfoWave* wave) override {
    VyShooter::InitInfor(wave);
    multibulletController = &Emitter();
    // Unlike the rest of the series it keeps its waves' own speed and damage; its clock starts from 0 each life.
    volley.Start(timeShoot, 0);
    volley.timeShootCounter = 0;
    isAllowShooting = false;
    isInScreenOnce = false;
    Show(fxMove, true);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    if (IsEnemyInScreen()) isAllowShooting = isInScreenOnce = true;
    GetNode()->Translate(isDie ? kDown * GroundStep() : kUp * (moveSpeed() * Time::Delta()));
  }

  void Shoot() override {
    if (IsDue() && RollShot()) DoShot();
  }

  void DoShot() { StartRoutine(TwoVolleys()); }

  void CheckEnemyReachOutBottomBoundary() override {
    const Vec2 at = Position();
    if (at.y > GameManager::tranSideTop.y + kExitMargin) return Escape();
    const bool isOut = at.y < GameManager::tranSideBottom.y - kExitMargin ||
                       at.x < GameManager::tranSideLeft.x - kExitMargin ||
                       at.x > GameManager::tranSideRight.x + kExitMargin;
    if (isInScreenOnce && isOut) RemoveEnemyToPool();
  }

  void Die() override {
    if (isDie) return;
    PlayAnimation(EAnimState::ANI_DIE, false);
    if (!DieAsCountedWreck()) return;
    Show(fxMove, false);
    StopAllRoutines();
  }

 private:
  static constexpr int kWaves = 6;

  Routine TwoVolleys() {
    PlayAnimation(EAnimState::ANI_ATTACK, true);
    co_await Seconds(0.2f);
    for (const int wave : {0, 1, 2}) Wave(wave).Shot();
    co_await Seconds(0.5f);
    for (const int wave : {3, 4, 5}) Wave(wave).Shot();
    co_await Seconds(0.5f);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  Ref<Node> fxMove;
  bool isInScreenOnce = false;
};

PYRE_BEHAVIOUR(Enemy_Vy_T4_Path);
PYRE_BEHAVIOUR(Enemy_Vy_T5_Path);
PYRE_BEHAVIOUR(Enemy_Vy_T2);
PYRE_BEHAVIOUR(EnemyVyT1Straight);
PYRE_BEHAVIOUR(Enemy_VyT3);
PYRE_BEHAVIOUR(EnemyVyS3);

}  // namespace
}  // namespace pyre
