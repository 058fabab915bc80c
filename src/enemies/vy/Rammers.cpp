// Two rammers of the second series that fire nothing: one that surfaces from under the water and charges, and one
// that splits into three pieces when it is shot down.

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/CombatRules.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "enemies/vy/VyShooter.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"

namespace pyre {
namespace {

/// Beyond any edge, once it has been on the screen.
bool HasLeftAfterShowing(const EnemyController& enemy, bool isInScreenOnce) {
  return isInScreenOnce && !Helper::IsCheckEnemyTarget(enemy.Position(), EnemyController::kExitMargin);
}

/// Rises unseen from under the water to its place, bursts out, and a quarter second later charges at the dragon at
/// twice its pace; within a unit of where the dragon was, it flies straight on.
class EnemyVyR1Controller final : public EnemyMoveAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveAI::Bind(fields);
    fields.Optional("goFx", goFx);
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveAI::InitInfor(wave);
    targetPos = Position();
    SetPosition(targetPos - Vec2(0, kDepth));
    componentData->ActiveBoxCollider(false);
    GetDirection();
    isInScreenOnce = isMoveForward = false;
    isUnderwater = isFirstMove = true;
    DrawOn(SortingLayer::Underwater, -1);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  void Move() override {
    if (IsEnemyInScreen()) isInScreenOnce = true;
    if (isFirstMove && isUnderwater && Distance(Position(), targetPos) < kSurfaced) Surface();
    if (!isFirstMove && !isMoveForward && Distance(Position(), targetPos) < kNearTarget) {
      direction = GetNode()->Up();
      isMoveForward = true;
    }
    const float speed = moveSpeed() * (isUnderwater ? 1 : kChargePace);
    TurnToward(*GetNode(), rotationZ, moveSpeed() * kTurnPace);
    GetNode()->Translate(direction * (speed * Time::Delta()));
  }

  void CheckEnemyReachOutBottomBoundary() override {
    if (HasLeftAfterShowing(*this, isInScreenOnce)) Escape();
  }

 private:
  static constexpr float kDepth = 12.8f;
  static constexpr float kSurfaced = 0.1f;
  static constexpr float kNearTarget = 1;
  static constexpr float kChargePace = 2;
  static constexpr float kTurnPace = 4;
  static constexpr float kRetargetSeconds = 0.25f;
  static constexpr float kFxSeconds = 2;

  void GetDirection() {
    direction = Normalized(targetPos - Position());
    rotationZ = HeadingOf(targetPos - Position());
  }

  void Surface() {
    isUnderwater = false;
    StartRoutine(IEDelayRetarget());
    IEShowFxFlyUp();
    DrawOn(SortingLayer::Enemies, 0);
    PlayAnimation(EAnimState::ANI_FLY, true);
  }

  Routine IEDelayRetarget() {
    co_await Seconds(kRetargetSeconds);
    componentData->ActiveBoxCollider(true);
    targetPos = DragonPosition();
    GetDirection();
    isFirstMove = false;
  }

  /// The spray keeps its own time, so that it returns to its pool even when the rammer has gone first.
  void IEShowFxFlyUp() const {
    if (goFx) Battle().poolController->SpawnFxFlyUpVyR1(goFx, Position(), kFxSeconds);
  }

  void DrawOn(SortingLayer layer, int order) const {
    if (Rig* rig = GetNode()->GetInChildren<Rig>(true)) {
      rig->Sorting().sortingLayer = layer;
      rig->Sorting().sortingOrder = order;
    }
  }

  Template goFx;
  Vec2 targetPos{};
  Vec2 direction{};
  float rotationZ = 0;
  bool isUnderwater = true;
  bool isFirstMove = true;
  bool isMoveForward = false;
  bool isInScreenOnce = false;
};

/// Flies straight at where the dragon was, and on beyond. Shot down on the screen, it splits into three pieces.
class Enemy_Vy_R2 final : public EnemyMoveAI {
 public:
  void InitInfor(const InfoWave* wave) override {
    EnemyMoveAI::InitInfor(wave);
    GetNode()->SetLocalScale(1);
    direction = Normalized(Position() - DragonPosition());
    isInScreenOnce = false;
  }

  void Move() override {
    if (IsEnemyInScreen()) isInScreenOnce = true;
    GetNode()->Translate(-(direction == Vec2(0) ? kUp : direction) * (moveSpeed() * Time::Delta()));
  }

  void Die() override {
    if (!isDie && IsEnemyInScreen()) InitEnemy();
    EnemyMoveAI::Die();
  }

  void CheckEnemyReachOutBottomBoundary() override {
    if (HasLeftAfterShowing(*this, isInScreenOnce)) RemoveEnemyToPool();
  }

 private:
  static constexpr int kPieces = 3;
  static constexpr float kSpread = 120;

  /// Three pieces, the first straight up and the others r + 120 and 2r + 240 degrees round from it.
  void InitEnemy() {
    const auto r = static_cast<float>(Random::Range(0, 360));
    for (int i = 0; i < kPieces; ++i) {
      EnemyController* piece = Summon(TypeEnemy::Enemy_VyR2_Small, Position());
      piece->GetNode()->SetAngle(static_cast<float>(i) * (r + kSpread));
    }
  }

  Vec2 direction{};
  bool isInScreenOnce = false;
};

/// A piece of the splitter: flies along its own up axis until it is shot or leaves.
class Enemy_Vy_R2_Small final : public EnemyMoveStraight {
 public:
  void InitInfor(const InfoWave* wave) override {
    EnemyMoveStraight::InitInfor(wave);
    isInScreenOnce = false;
  }

  void Move() override {
    if (IsEnemyInScreen()) isInScreenOnce = true;
    GetNode()->Translate(GetNode()->Up() * (moveSpeed() * Time::Delta()));
  }

  void CheckEnemyReachOutBottomBoundary() override {
    if (HasLeftAfterShowing(*this, isInScreenOnce)) RemoveEnemyToPool();
  }

 private:
  bool isInScreenOnce = false;
};

PYRE_BEHAVIOUR(EnemyVyR1Controller);
PYRE_BEHAVIOUR(Enemy_Vy_R2);
PYRE_BEHAVIOUR(Enemy_Vy_R2_Small);

}  // namespace
}  // namespace pyre
