// VyC6, the storm ray of the second series, and its maned cousin: pairs of shots from its wings (or its quills),
// kicks in turn from its legs (or bursts from its belly sac), and its jaw's four throats.

#include "combat/enemy/FleeingMiniBoss.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Timers.h"

namespace pyre {
namespace {

/// Flies its entry path and hangs at its end for 5 s, flinging wing shots; then circles its loop with its legs or
/// belly, and by turns its jaw or its wings, which slow its flight while they strike. It dies on the spot.
class EnemyVyC6PathLoop final : public LoopingMiniBoss<EnemyMovePathLoop, EnemyDataVyC6> {
 public:
  /// What its clips' events are about.
  enum class VyC6BodyPart { Wing, Left_Leg, Right_Leg, Mouth, Belly, Hairy };

  void Check(Fields& fields) override {
    LoopingMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
  }

  void InitInfor(const InfoWave* wave) override {
    LoopingMiniBoss::InitInfor(wave);
    ArmWaves({kLeftWing, kRightWing}, kWingSlot);
    ArmWaves({kLeftLeg, kRightLeg}, kLegSlot);
    ArmWaves({kMouth, kMouth + 1, kMouth + 2, kMouth + 3}, kMouthSlot);
    timeShootCounter.Start(data->intervalWing2Way, firstTimeShoot);
    timeShootCounter2.Start(data->intervalHoleCircle);
    isStopPointPhase1 = true;
    isWingAttack = isMouthAttack = isLegAttack = true;
    RelayAttackEvents(&EnemyVyC6PathLoop::OnAttackEvent, &EnemyVyC6PathLoop::OnAttackEndEvent);
  }

 protected:
  /// It hangs where its entry ends; the rest of its life it circles.
  void OnCompletePath(EMovePhase phase) override {
    constexpr float kStopSeconds = 5;
    if (phase != EMovePhase::MoveStart) return LoopingMiniBoss::OnCompletePath(phase);
    isStopPointPhase1 = true;
    Engage();
    // Bound to this life, so that one reused at once is not sent round its loop a second time.
    Timers::After(ThisLife(), kStopSeconds, [this] {
      isStopPointPhase1 = false;
      timeShootCounter.interval = data->intervalHomingRocket;
      if (!isDie) MoveByTweenPath(EMovePhase::MoveLoop);
    });
  }

 private:
  enum Waves { kLeftWing, kRightWing, kLeftLeg, kRightLeg, kMouth, kWaveCount = kMouth + 4 };
  enum Slots { kWingSlot, kLegSlot, kMouthSlot, kSlotCount };

  bool IsEnraged() const override { return false; }
  /// The first kind kicks; any other has a belly sac and quills.
  bool HasLegs() const { return typeEnemy == TypeEnemy::Enemy_VyC6_PathLoop; }
  const char* WingBool() const { return HasLegs() ? "Wing_Attack" : "Hairy_Attack"; }

  void Attack() override {
    if (isStopPointPhase1) {
      if (isWingAttack && timeShootCounter.IsDue()) isWingAttack = !StartWings(false);
      return;
    }
    if (isLegAttack && timeShootCounter.IsDue()) isLegAttack = !StartLegs();
    if (isMouthAttack && isWingAttack && timeShootCounter2.IsDue() && RollShot()) {
      if (Random::Range(0, 2) == 1) {
        isWingAttack = !StartWings(true);
      } else {
        isMouthAttack = false;
        Anim().SetBool("Mouth_Attack", true);
      }
    }
  }

  /// Whether the roll let them strike. In flight they slow it until they are done.
  bool StartWings(bool isInFlight) {
    if (isInFlight) {
      Anim().SetBool(WingBool(), true);
      PauseTweenMove();
      return true;
    }
    if (!RollShot()) return false;
    Anim().SetBool(WingBool(), true);
    return true;
  }

  bool StartLegs() {
    if (!RollShot()) return false;
    if (!HasLegs()) {
      Anim().SetBool("Belly_Attack", true);
    } else if (IsActive()) {
      StartRoutine(IELegAttack());
    }
    return true;
  }

  Routine IELegAttack() {
    Anim().SetBool("L_Leg_Attack", true);
    co_await Seconds(1);
    Anim().SetBool("R_Leg_Attack", true);
  }

  Routine IEBellyAttack() {
    constexpr float kSecondsApart = 0.2f;
    Wave(kLeftLeg).Shot();
    co_await Seconds(kSecondsApart);
    Wave(kRightLeg).Shot();
  }

  void OnAttackEvent(VyC6BodyPart part) {
    if (!CanStillFire()) return;
    switch (part) {
      case VyC6BodyPart::Wing:
      case VyC6BodyPart::Hairy: {
        const int pick = Random::Range(0, 3);
        if (pick != 1) Wave(kLeftWing).Shot();
        if (pick != 0) Wave(kRightWing).Shot();
        break;
      }
      case VyC6BodyPart::Left_Leg:
        Wave(kLeftLeg).Shot();
        break;
      case VyC6BodyPart::Right_Leg:
        Wave(kRightLeg).Shot();
        break;
      case VyC6BodyPart::Mouth:
        Wave(Random::Range(kMouth, kWaveCount)).Shot();
        break;
      case VyC6BodyPart::Belly:
        StartRoutine(IEBellyAttack());
        break;
    }
  }

  void OnAttackEndEvent(VyC6BodyPart part) {
    switch (part) {
      case VyC6BodyPart::Wing:
      case VyC6BodyPart::Hairy:
        Anim().SetBool(part == VyC6BodyPart::Wing ? "Wing_Attack" : "Hairy_Attack", false);
        isWingAttack = true;
        if (!isStopPointPhase1) ResumeTweenMove();
        break;
      case VyC6BodyPart::Left_Leg:
        Anim().SetBool("L_Leg_Attack", false);
        break;
      case VyC6BodyPart::Right_Leg:
        Anim().SetBool("R_Leg_Attack", false);
        isLegAttack = true;
        break;
      case VyC6BodyPart::Mouth:
        Anim().SetBool("Mouth_Attack", false);
        isMouthAttack = true;
        break;
      case VyC6BodyPart::Belly:
        Anim().SetBool("Belly_Attack", false);
        isLegAttack = true;
        break;
    }
  }

  /// The wings' while it hangs, and then its legs' or belly's, counting on from where it was.
  VolleyClock timeShootCounter;
  /// The jaw's or the wings' in flight.
  VolleyClock timeShootCounter2;
  bool isStopPointPhase1 = true;
  bool isWingAttack = true;
  bool isMouthAttack = true;
  bool isLegAttack = true;
};

PYRE_BEHAVIOUR(EnemyVyC6PathLoop);

}  // namespace
}  // namespace pyre
