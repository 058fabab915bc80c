// The hornet queens: the crimson one of the campaign, and the gentler amber one that ends the tutorial.

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "combat/bullets/SplitBullets.h"
#include "combat/enemy/FleeingMiniBoss.h"
#include "engine/animation/Skeleton.h"
#include "foundation/managers/GameManager.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

/// Circles with three weapons: series of aimed stings, an egg that bursts into a ring, and a homing rocket.
class EnemyC1PathLoopController : public FleeingMiniBoss<EnemyMovePathLoop, EnemyDataC1> {
 public:
  void Bind(Fields& fields) override {
    FleeingMiniBoss::Bind(fields);
    fields.Required("colorMoveStart", colorMoveStart);
    fields.Required("prfBulletSplit", prfBulletSplit);
    fields.Optional("goExplosion", goExplosion);
    fields.Optional("goWounds", goWounds);
  }

  void Check(Fields& fields) override {
    FleeingMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    fields.Expect(prfBulletSplit.Prototype().Get<BulletTargetTowardSplit>(),
                  "prfBulletSplit must be a BulletTargetTowardSplit");
  }

  void InitInfor(const InfoWave* wave) override {
    FleeingMiniBoss::InitInfor(wave);
    ArmWaves({kLeftSting, kRightSting}, kStingSlot);
    ArmWaves({kRocket}, kRocketSlot);
    // The stings open the attack and the other two clocks follow, each with an interval of its own
    // from the data. All three are set anew at every InitInfor.
    StartOpening(stings, data->intervalTargetPlayer);
    StartFollowing(eggs, data->intervalSplitBullet);
    StartFollowing(rockets, data->intervalHoming);
    PlayAnimation(EAnimState::ANI_IDLE, true);
    Shading().ChangeBlackColor(colorMoveStart, kTintSeconds);
  }

 protected:
  void OnCompletePath(EMovePhase phase) override {
    // The entry tint set in InitInfor fades to black once the entry path ends. The base is still
    // told of every phase, as it has its own work to do there.
    if (phase == EMovePhase::MoveStart) Shading().ChangeBlackColor(Color::Black(), kTintSeconds);
    FleeingMiniBoss::OnCompletePath(phase);
  }

  bool IsEnraged() const override { return !IsFirstHalfBlood(); }
  virtual int RingSize() const { return 10; }

  void RunAway() override {
    constexpr float kLimpingPace = 0.5f;
    // The clip depends on the side she is on, and the same half pace slows both the clip and the
    // flight, so that they match.
    PlayAnimation(IsOnLeft() ? EAnimState::ANI_DIE2 : EAnimState::ANI_DIE, true, kLimpingPace);
    FleeByNearSide(kLimpingPace);
    StartRoutine(IEEffectRunAway());
  }

  Routine IEEffectRunAway() {
    // The explosion is optional and so tested for null; the wounds may be an empty list, for which
    // the loop does nothing. They show a second after the explosion, together with the shaking of
    // the camera.
    if (goExplosion) goExplosion->SetActive(true);
    co_await Seconds(1);
    SetShakingCamera();
    for (Node* wound : goWounds) wound->SetActive(true);
  }

 private:
  enum Waves { kLeftSting, kRightSting, kRocket, kWaveCount };
  // Slots index the damage and speed lists, and are numbered apart from the waves: the rocket is
  // wave 2 but slot 0. The egg has a slot and no wave, since it is spawned from a template.
  enum Slots { kRocketSlot, kEggSlot, kStingSlot, kSlotCount };

  void Attack() override {
    if (stings.Fires(shootPercent)) StartRoutine(IESShootTarget());
    if (eggs.Fires(shootPercent)) ShootSplitBullet();
    if (rockets.Fires(shootPercent)) {
      Gesture("spit");
      Wave(kRocket).Shot();
    }
  }

  Routine IESShootTarget() {
    constexpr int kVolleys = 3;
    // One firing of the clock gives three volleys, at 0, 1 and 2 seconds, each from both stings at
    // once.
    for (int volley = 0; volley < kVolleys; ++volley) {
      Gesture("sting");
      Wave(kLeftSting).Shot();
      Wave(kRightSting).Shot();
      co_await Seconds(1);
    }
  }

  void ShootSplitBullet() {
    Gesture("lay");
    auto* egg = PoolController::Instance().Spawn<BulletTargetTowardSplit>(prfBulletSplit, Position());
    egg->Init(this);
    // The angle between shots follows from the ring's size, so an override of RingSize alone still
    // gives a full circle: 10 shots stand 36 degrees apart, 8 stand 45. The first Init has already
    // named her as the owner.
    egg->Init(bulletAtks.at(kEggSlot), RingSize(), 360.0f / static_cast<float>(RingSize()), bulletSpeeds.at(kEggSlot),
              Battle().shipController->GetNode());
  }

  /// Plays a clip over her flight.
  void Gesture(const std::string& clip) const {
    // The clip plays once on track 1, so it is laid over what track 0 plays without replacing it.
    componentData->animationManager->skeletonAnimation->SetAnimation(1, clip, false);
  }

  Color colorMoveStart;
  Template prfBulletSplit;
  Ref<Node> goExplosion;
  std::vector<Ref<Node>> goWounds;
  VolleyClock stings;
  VolleyClock eggs;
  VolleyClock rockets;
};

/// Never speeds up, lays a thinner ring, and escapes across the field and over its top edge.
class EnemyC1TutorialPathLoopController final : public EnemyC1PathLoopController {
  bool IsEnraged() const override { return false; }
  int RingSize() const override { return 8; }
  bool IsHeardAfterDeath() const override { return true; }

  // The base's RunAway is not called, so the limping flight is replaced, but its explosion and
  // wounds are kept by starting that routine beside the new one.
  void RunAway() override {
    StartRoutine(IETutorialRunAway());
    StartRoutine(IEEffectRunAway());
  }

  Routine IETutorialRunAway() {
    // From the right half, x = 0 included, she takes the left path, and from the left half the
    // right one, which carries her across the field. The path must be set before the move along it
    // starts.
    InitPathCustom((Position().x >= 0 ? pathDeadLeft : pathDeadRight).listPos);
    MoveByTweenPath(EMovePhase::MoveCustom, kHastyFlightPace * moveSpeed());
    co_await Seconds(1);
    ShrinkIntoDistance();
  }

  void OnUpdateMovePath() override {
    constexpr float kTopMargin = 1;
    EnemyC1PathLoopController::OnUpdateMovePath();
    const bool isOverTheTop = Position().y > GameManager::tranSideTop.y + kTopMargin;
    // The phase is tested too, so that being above the top edge during the entry or the loop does
    // not remove her. With the edge at y = 5, she goes back to the pool once past 6.
    if (currentMovePhase == EMovePhase::MoveCustom && isOverTheTop) RemoveEnemyToPool();
  }
};

PYRE_BEHAVIOUR(EnemyC1PathLoopController);
PYRE_BEHAVIOUR(EnemyC1TutorialPathLoopController);

}  // namespace
}  // namespace pyre
