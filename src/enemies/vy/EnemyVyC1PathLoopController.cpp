// VyC1, the coral wyvern of the second series: aimed volleys from its arms, a seed from its jaw that bursts into ten,
// and a homing shot from its chest, for which it checks its flight.

#include "battle/flow/GameController.h"
#include "battle/level/MapController.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/SplitBullets.h"
#include "combat/enemy/FleeingMiniBoss.h"
#include "engine/animation/Animator.h"
#include "foundation/managers/GameManager.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// Circles its loop, faster from the first run begun below half health. Beaten, it shows its wounds, shrinks and
/// runs off down the field.
class EnemyVyC1PathLoopController final : public LoopingMiniBoss<EnemyMovePathLoop, EnemyDataC1> {
 public:
  /// What its clips' events are about.
  enum class VyC1BodyPart { Arm, Mouth };

  void Bind(Fields& fields) override {
    LoopingMiniBoss::Bind(fields);
    fields.Optional("colorMoveStart", colorMoveStart);
    fields.Required("prfBulletSplit", prfBulletSplit);
    fields.Required("tranformBulletHolder", tranformBulletHolder);
    fields.Optional("goExplosion", goExplosion);
    fields.Optional("goWounds", goWounds);
  }

  void Check(Fields& fields) override {
    LoopingMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    fields.Expect(prfBulletSplit.Prototype().Get<BulletTargetTowardSplit>(),
                  "prfBulletSplit must be a BulletTargetTowardSplit");
  }

  void InitInfor(const InfoWave* wave) override {
    LoopingMiniBoss::InitInfor(wave);
    ArmWaves({kLeftArm, kRightArm}, kArmSlot);
    ArmWaves({kHoming}, kHomingSlot);
    StartOpening(arms, data->intervalTargetPlayer);
    StartFollowing(mouth, data->intervalSplitBullet);
    StartFollowing(homing, data->intervalHoming);
    isFirstHalfBlood = true;
    // It comes in out of the shade.
    Shading().SetBlackColor(colorMoveStart);
    RelayAttackEvents(&EnemyVyC1PathLoopController::OnAttackEvent, &EnemyVyC1PathLoopController::OnAttackEndEvent);
  }

  void HP(float damage) override {
    LoopingMiniBoss::HP(damage);
    if (isFirstHalfBlood && hp < hpMax / 2) isFirstHalfBlood = false;
  }

  void Die() override {
    Anim().SetBool("Skin_Die", true);
    Anim().SetBool("Arm_Attack", false);
    Anim().SetBool("Mouth_Attack", false);
    if (!DieAsWreck()) return;
    StartRoutine(IETutorialRunAway());
    StartRoutine(IEEffectRunAway());
  }

 protected:
  void OnCompletePath(EMovePhase phase) override {
    // Its black shade fades as it comes into the light.
    if (phase == EMovePhase::MoveStart) Shading().ChangeBlackColor(Color(0, 0, 0, 0), kTintSeconds);
    LoopingMiniBoss::OnCompletePath(phase);
  }

 private:
  enum Waves { kLeftArm, kRightArm, kHoming, kWaveCount };
  enum Slots { kHomingSlot, kSplitSlot, kArmSlot, kSlotCount };

  bool IsEnraged() const override { return !isFirstHalfBlood; }

  void Attack() override {
    constexpr float kCheckSeconds = 0.5f;
    if (arms.FiresAndWaits(shootPercent)) Anim().SetBool("Arm_Attack", true);
    if (mouth.FiresAndWaits(shootPercent)) Anim().SetBool("Mouth_Attack", true);
    if (homing.Fires(shootPercent)) {
      Wave(kHoming).Shot();
      PauseTweenMoveAutoPlay(kCheckSeconds);
    }
  }

  void OnAttackEvent(VyC1BodyPart part) {
    if (!CanStillFire()) return;
    if (part == VyC1BodyPart::Arm) StartRoutine(IESShootTarget());
    if (part == VyC1BodyPart::Mouth) ShootSplitBullet();
  }

  void OnAttackEndEvent(VyC1BodyPart part) {
    if (part == VyC1BodyPart::Arm) {
      Anim().SetBool("Arm_Attack", false);
      arms.isArmed = true;
    } else if (part == VyC1BodyPart::Mouth) {
      Anim().SetBool("Mouth_Attack", false);
      mouth.isArmed = true;
    }
  }

  Routine IESShootTarget() {
    constexpr int kVolleys = 3;
    constexpr float kSecondsApart = 0.55f;
    for (int volley = 0; volley < kVolleys; ++volley) {
      Wave(kLeftArm).Shot();
      Wave(kRightArm).Shot();
      co_await Seconds(kSecondsApart);
    }
  }

  /// It flies at where the dragon is now, and bursts into ten.
  void ShootSplitBullet() {
    constexpr int kBurst = 10;
    constexpr float kBetween = 36;
    auto* seed =
        PoolController::Instance().Spawn<BulletTargetTowardSplit>(prfBulletSplit, tranformBulletHolder->Position());
    seed->Init(this);
    seed->Init(bulletAtks.at(kSplitSlot), kBurst, kBetween, bulletSpeeds.at(kSplitSlot),
               Battle().shipController->GetNode());
  }

  /// Down off the field at two and a half times the ground's pace, shrinking as it goes.
  Routine IETutorialRunAway() {
    constexpr float kRunPace = 2.5f;
    constexpr float kShrunkScale = 0.6f;
    constexpr float kShrinkSeconds = 5;
    co_await NextFrame();
    const float exitY = GameManager::tranSideBottom.y - kExitMargin;
    // A ground that has stopped still lets it go.
    constexpr float kLeastPace = 0.5f;
    const float pace =
        std::max(Battle().mapController->moveSpeed * Battle().data.RatioSpeedBonusLvl * kRunPace, kLeastPace);
    tween::Scale(GetNode(), kShrunkScale, kShrinkSeconds);
    co_await tween::MoveY(GetNode(), exitY, std::abs(Position().y - exitY) / pace).SetEase(Ease::OutQuad);
    RemoveEnemyToPool();
  }

  Routine IEEffectRunAway() {
    if (goExplosion) goExplosion->SetActive(true);
    co_await Seconds(1);
    SetShakingCamera();
    for (Node* wound : goWounds) wound->SetActive(true);
  }

  Color colorMoveStart = Color::Black();
  Template prfBulletSplit;
  Ref<Node> tranformBulletHolder;
  Ref<Node> goExplosion;
  std::vector<Ref<Node>> goWounds;
  VolleyClock arms;
  VolleyClock mouth;
  VolleyClock homing;
  bool isFirstHalfBlood = true;
};

PYRE_BEHAVIOUR(EnemyVyC1PathLoopController);

}  // namespace
}  // namespace pyre
