// VyC4, the gorgon moth of the second series: two body guns by turns while it is whole, its wings once it is half
// spent, and throughout the stare of the eye monster that rides on its breast.

#include "battle/pools/PoolController.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "combat/movers/EnemyMoveAI.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

/// Hovers below the top of the field and can be hit from the eye's first try on. Beaten, it lets its eye fly off to a
/// side while it sinks with the ground for a moment and then rises out of the field.
class EnemyVyC4Controller final : public HoveringMiniBoss<EnemyMoveAI, EnemyDataVyC4> {
 public:
  EnemyVyC4Controller() {
    hovering = {.depth = 3,
                .entryPace = 1,
                .entryEase = Ease::OutQuad,
                .settleSeconds = 0,
                .range = {{-3, -1.5f}, {3, 1.5f}},
                .driftPace = 1,
                .enragedPace = 1.5f};
  }

  void Bind(Fields& fields) override {
    HoveringMiniBoss::Bind(fields);
    fields.Required("eyeAnimator", eyeAnimator);
    fields.Required("eyeAnimHolder", eyeAnimHolder);
  }

  void Check(Fields& fields) override {
    HoveringMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    fields.Expect(componentData->animationEventHandler, "its wings' clip events need an EnemyAnimationEventHandler");
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss::InitInfor(wave);
    ArmWaves({kLeftGun, kRightGun}, kBodySlot);
    ArmWaves({kStare}, kEyeSlot);
    ArmWaves({kLeftWing, kRightWing}, kWingSlot);
    // The eye opens the fight, after the wave's own first-shot time if it has one, or else after a whole interval.
    const bool isFixed = infoWave && infoWave->isFixTimeShotFirstPath;
    timeShootEye.Start(data->intervalEyeAttack, isFixed ? firstTimeShoot : data->intervalEyeAttack);
    timeShootBody.Start(data->intervalBodyAttack);
    timeShootWing.Start(data->intervalWingAttack);
    isFirstHalfBlood = true;
    isMoveDie = false;
    isEyeTried = false;
    RelayAttackEvents(&EnemyVyC4Controller::OnAttackEvent, &EnemyVyC4Controller::OnAttackEndEvent);
    SeatEye();
  }

  void Move() override {
    if (!isDie) return HoveringMiniBoss::Move();
    // It sinks with the ground for a moment, and then rises out of the top of the field.
    constexpr float kRisePace = 2.5f;
    DriftWithGround(isMoveDie ? -kRisePace * moveSpeed() : 1);
  }

  void HP(float damage) override {
    HoveringMiniBoss::HP(damage);
    if (isDie || !isFirstHalfBlood || hp >= hpMax / 2) return;
    isFirstHalfBlood = false;
    coroutineBodyAttack.Stop();
  }

  void Die() override {
    constexpr float kShrunkScale = 0.6f;
    constexpr float kShrinkSeconds = 5;
    constexpr float kSinkSeconds = 0.5f;
    constexpr float kWreckSeconds = 8;
    if (!BecomeWreck()) return;
    Anim().SetBool("Is_Die", true);
    eyeAnimator->SetBool("Is_Die", true);
    tween::Scale(GetNode(), kShrunkScale, kShrinkSeconds);
    PoolController::Instance().SpawnFXExloision(eyeAnimator->GetNode()->Position(),
                                                TypeEffectExploision::Effect_Explosion_Enemy_50);
    Timers::After(ThisLife(), kSinkSeconds, [this] { isMoveDie = true; });
    FlyEyeAway();
    Timers::After(ThisLife(), kWreckSeconds, [this] {
      SeatEye();
      ReportWreck();
    });
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveOutside(kExitMargin); }

 private:
  enum Waves { kLeftGun, kRightGun, kStare, kLeftWing, kRightWing, kWaveCount };
  enum Slots { kBodySlot, kEyeSlot, kWingSlot, kSlotCount };

  bool IsEnraged() const override { return !isFirstHalfBlood; }
  /// Its body opens with its eye's first try.
  void OpenToFire() override {}

  void Attack() override {
    if (isFirstHalfBlood) {
      if (timeShootBody.Fires(shootPercent)) {
        coroutineBodyAttack.Stop();
        coroutineBodyAttack = StartRoutine(IEBodyShoot());
      }
    } else if (timeShootWing.FiresAndWaits(shootPercent)) {
      WingShoot();
    }
    if (timeShootEye.IsDue()) {
      // Whatever the roll, so that it can be hurt even by a wave that never lets it fire.
      if (!std::exchange(isEyeTried, true)) componentData->ActiveBoxCollider(true);
      if (RollShot()) {
        coroutineEyeAttack.Stop();
        coroutineEyeAttack = StartRoutine(EyeAttack());
      }
    }
  }

  /// Two rounds of the two guns by turns, the first chosen at random.
  Routine IEBodyShoot() {
    constexpr float kSecondsApart = 4;
    const int first = Random::Range(0, 2);
    for (int round = 0; round < 2; ++round) {
      Wave(first).Shot();
      co_await Seconds(kSecondsApart);
      Wave(1 - first).Shot();
      co_await Seconds(kSecondsApart);
    }
  }

  Routine EyeAttack() {
    constexpr float kStareSeconds = 3;
    eyeAnimator->SetBool("Monster_Attack", true);
    Wave(kStare).Shot();
    co_await Seconds(kStareSeconds);
    eyeAnimator->SetBool("Monster_Attack", false);
  }

  void WingShoot() { Anim().SetBool("Wing_Attack", true); }

  void OnAttackEvent(int part) {
    if (part != kWingEvent || !CanStillFire()) return;
    Wave(kLeftWing).Shot();
    Wave(kRightWing).Shot();
  }

  void OnAttackEndEvent(int part) {
    if (part != kWingEvent) return;
    Anim().SetBool("Wing_Attack", false);
    timeShootWing.isArmed = true;
  }

  /// Off to one side and into the distance, out of its bearer's tree.
  void FlyEyeAway() {
    constexpr float kBeyondEdge = 2;
    constexpr float kFarScale = 0.2f;
    constexpr float kFlightSeconds = 4;
    const bool right = Random::Range(0, 2) == 1;
    const float x = right ? GameManager::tranSideRight.x + kBeyondEdge : GameManager::tranSideLeft.x - kBeyondEdge;
    Node* eye = eyeAnimator->GetNode();
    eye->SetParent(nullptr);
    tween::Scale(eye, kFarScale, kFlightSeconds).BindTo(ThisLife());
    tween::Move(eye, {x, Random::Range(-3.0f, 0.0f)}, kFlightSeconds).BindTo(ThisLife());
  }

  void SeatEye() const {
    Node* eye = eyeAnimator->GetNode();
    eye->SetParent(eyeAnimHolder, false);
    eye->SetLocalPosition({0, 0});
    eye->SetLocalScale({1, 1});
  }

  static constexpr int kWingEvent = 1;

  Ref<Animator> eyeAnimator;
  Ref<Node> eyeAnimHolder;
  VolleyClock timeShootEye;
  VolleyClock timeShootBody;
  VolleyClock timeShootWing;
  RoutineHandle coroutineBodyAttack;
  RoutineHandle coroutineEyeAttack;
  bool isFirstHalfBlood = true;
  bool isMoveDie = false;
  bool isEyeTried = false;
};

PYRE_BEHAVIOUR(EnemyVyC4Controller);

}  // namespace
}  // namespace pyre
