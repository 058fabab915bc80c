// What the carnivorous bloom lets out: its butterfly, and the bees of its egg pods. Both grow with the level by only a
// share of what other kinds grow.

#include "battle/flow/GameController.h"
#include "bosses/vyboss3/VyBoss3.h"
#include "combat/bullets/BulletController.h"
#include "combat/movers/EnemyMoveStraight.h"
#include "combat/shots/SkornBaseShot.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/managers/GameManager.h"
#include "player/ShipController.h"

namespace pyre {
std::optional<float> BroodShare(float waveShare) {
  constexpr float kNewHpShare = 0.3f;
  const GameMode mode = GameController::Mode();
  if (mode == GameMode::ENDLESS || mode == GameMode::PVP) return std::nullopt;
  return Battle().data.IsConfigNewHp ? kNewHpShare : waveShare;
}

void VyBoss3CreepController::Check(Fields& fields) {
  BloomBrood::Check(fields);
  ExpectWeapons(fields, 3, 3);
  fields.Expect(componentData->animator, "its volleys and its death play on its animator");
}

void VyBoss3CreepController::InitInfor(const InfoWave* wave) {
  BloomBrood::InitInfor(wave);
  isAllowShooting = false;
  timeShootCounter = 0;
  waveAttackIndex = 0;
  componentData->ActiveBoxCollider(false);
  for (int shot = 0; shot < 3; ++shot) Arm(Wave(shot), shot);
}

void VyBoss3CreepController::Init(EnemyController* boss) {
  bossController = boss;
  isSpawnByEnemy = true;
}

Routine VyBoss3CreepController::IEMoveAI() {
  constexpr float kHoverBelowTop = 3.5f;
  constexpr float kShortestFlight = 1;
  constexpr float kShadowAlpha = 50.0f / 255;
  constexpr float kOutOfReachSeconds = 2;
  wander.Stop();
  fixedAxisY = GameManager::tranSideTop.y - kHoverBelowTop;
  const Vec2 station{0, fixedAxisY};
  const float seconds = std::max(Distance(Position(), station) / moveSpeed(), kShortestFlight);
  // Its shadow gathers on the ground beneath it as it leaves the flower.
  if (Node* shadow = componentData->transShadowEnemy) {
    for (Renderer* renderer : shadow->GetAllInChildren<Renderer>(true)) {
      renderer->color = Color::White().WithAlpha(0);
      tween::Fade(renderer, kShadowAlpha, seconds).BindTo(ThisLife());
    }
  }
  co_await tween::Move(GetNode(), station, seconds).SetEase(Ease::Linear).BindTo(ThisLife());
  OnAppearDone();
  co_await Seconds(kOutOfReachSeconds);
  componentData->ActiveBoxCollider(true);
}

void VyBoss3CreepController::OnAppearDone() {
  isAllowShooting = true;
  RandomTargetMove();
}

void VyBoss3CreepController::RandomTargetMove() {
  constexpr float kHalfWidth = 2.5f;
  constexpr float kRise = 1.5f;
  wander.Start({{-kHalfWidth, fixedAxisY}, {kHalfWidth, fixedAxisY + kRise}});
}

void VyBoss3CreepController::Move() {
  if (!isDie) wander.Step(*GetNode(), moveSpeed());
}

void VyBoss3CreepController::Shoot() {
  if (!isAllowShooting) return;
  timeShootCounter += Time::Delta();
  // The record's own pace: the wave's shot-time bonus does not reach it.
  if (timeShootCounter < enemyData->timeShoot) return;
  timeShootCounter = 0;
  isAllowShooting = false;
  StartRoutine(Attack(waveAttackIndex % 2 == 0));
}

Routine VyBoss3CreepController::Attack(bool isWingVolley) {
  constexpr float kVolleySeconds = 0.8f;
  const char* pose = isWingVolley ? "Wing_Attack" : "Head_Attack";
  Anim().SetBool(pose, true);
  if (isWingVolley) {
    Wave(0).Shot();
    Wave(1).Shot();
  } else {
    Wave(2).Shot();
  }
  co_await Seconds(kVolleySeconds);
  Anim().SetBool(pose, false);
  isAllowShooting = true;
  ++waveAttackIndex;
}

void VyBoss3CreepController::Die() {
  constexpr float kShrinkSeconds = 3;
  constexpr float kShrunkScale = 0.2f;
  Anim().SetTrigger("Butterfly_Dead");
  if (!DieAsWreck()) return;
  wander.Stop();
  tween::Scale(GetNode(), kShrunkScale, kShrinkSeconds).BindTo(ThisLife()).OnComplete([this] { RemoveEnemyToPool(); });
}

/// A bee of an egg pod: it climbs out for a second, turns after the dragon for a second and a half, and then flies on
/// along its last heading. It leaves by any edge, once it has been seen.
class VyBoss3BeeCreepController final : public BloomBrood<EnemyMoveStraight> {
 public:
  VyBoss3BeeCreepController() : BloomBrood(kWaveShare) {}

  void Bind(Fields& fields) override {
    BloomBrood::Bind(fields);
    fields.Optional("timeMoveUp", timeMoveUp);
    fields.Optional("TimeMoveForward", TimeMoveForward);
  }

  void InitInfor(const InfoWave* wave) override {
    constexpr float kFacingUp = 180;
    BloomBrood::InitInfor(wave);
    isMoveUp = true;
    isMoveForward = false;
    const Collider* dragon = Battle().shipController->GetNode()->Get<Collider>();
    offset = dragon ? dragon->Offset() : Vec2{};
    tmpTimeMoveUp = tmpTimeMoveForward = 0;
    GetNode()->SetAngle(kFacingUp);
    rotationZ = kFacingUp;
  }

  void Move() override {
    if (isMoveUp) {
      tmpTimeMoveUp += Time::Delta();
      isMoveUp = tmpTimeMoveUp <= timeMoveUp;
    } else {
      if (!isMoveForward) {
        tmpTimeMoveForward += Time::Delta();
        GetPlayerDirection();
        isMoveForward = tmpTimeMoveForward >= TimeMoveForward;
      }
      TurnToward(*GetNode(), rotationZ, moveSpeed());
    }
    BloomBrood::Move();
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveOutside(kExitMargin); }

  float timeMoveUp = 1;
  float TimeMoveForward = 1.5f;

 private:
  static constexpr float kWaveShare = 0.2f;

  /// Toward the middle of the dragon's collider.
  void GetPlayerDirection() { rotationZ = FacingAngle(Position(), DragonPosition() + offset); }

  bool isMoveUp = true;
  bool isMoveForward = false;
  Vec2 offset{};
  float rotationZ = 0;
  float tmpTimeMoveUp = 0;
  float tmpTimeMoveForward = 0;
};

PYRE_BEHAVIOUR(VyBoss3CreepController);
PYRE_BEHAVIOUR(VyBoss3BeeCreepController);

}  // namespace pyre
