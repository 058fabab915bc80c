/*
 * Runs a boss with two wings as parts, whose loss changes its weapons. InitInfor arms the weapons
 * and starts three clocks, and Attack polls them: while a wing lives, the small guns' clock makes
 * the living wings shoot; after that, the main gun's clock is used instead. The feathers have a
 * longer path: their clock only raises an animator flag, the clip's event fires the waves, and its
 * end event lowers the flag and arms the clock again. RunAway ends the fight with a flight to the
 * side.
 */
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/FleeingMiniBoss.h"
#include "enemies/minibosses/Wings.h"

namespace pyre {
namespace {

class C2BodyPart final : public ExplodingPart {};

/// The storm roc. It fires from its wings until both are shot away, and then from its beak; it flings the feathers of
/// its tail throughout.
class EnemyC2PathLoopController final : public FleeingMiniBoss<EnemyMultiPartPathLoop, EnemyDataC2> {
 public:
  void Bind(Fields& fields) override {
    FleeingMiniBoss::Bind(fields);
    fields.Optional("colorStart", colorStart);
    fields.Required("colorRunAway", colorRunAway);
  }

  void Check(Fields& fields) override {
    FleeingMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    ExpectParts(fields, kWingCount);
  }

  void InitInfor(const InfoWave* wave) override {
    FleeingMiniBoss::InitInfor(wave);
    // Each wing fires from an emitter of its own, so its wave is armed apart from those of the
    // body.
    for (PartEnemy* wing : listParts) Arm(wing->Wave(0), kWingSlot);
    ArmWaves({kMainGun}, kMainGunSlot);
    ArmWaves({kLeftFeathers, kRightFeathers}, kFeatherSlot);
    StartOpening(smallGuns, data->intervalSinWaveTarget);
    StartFollowing(mainGun, data->intervalMainGunTarget);
    StartFollowing(feathers, data->intervalFeatherGun);
    RelayAttackEvents(&EnemyC2PathLoopController::OnAttackEvent, &EnemyC2PathLoopController::OnAttackEndEvent);
    Shading().ChangeBlackColor(colorStart, kTintSeconds);
  }

  void UpdateListPart(PartEnemy* part) override {
    FleeingMiniBoss::UpdateListPart(part);
    // The base handles the lost part first, so that the animator is shown the wings as they are
    // after the loss.
    ShowLostWings(Anim(), listParts);
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveBelow(kWideExitMargin); }

 private:
  enum Waves { kMainGun, kLeftFeathers, kRightFeathers, kWaveCount };
  enum Slots { kWingSlot, kMainGunSlot, kFeatherSlot, kSlotCount };

  bool IsEnraged() const override { return countGuns() == 0; }

  void OnCompletePath(EMovePhase phase) override {
    // A closed loop can be flown again, which is left to the base. An open one has an end, and
    // there the boss leaves the field without the base being told.
    if (phase == EMovePhase::MoveLoop && !splineMoveLoop->IsClosed()) return RemoveEnemyToPool();
    FleeingMiniBoss::OnCompletePath(phase);
  }

  void Attack() override {
    if (IsEnraged()) {
      if (mainGun.Fires(shootPercent)) StartRoutine(IEMainGunShoot());
    } else if (smallGuns.Fires(shootPercent)) {
      for (PartEnemy* wing : GetAllAliveParts()) wing->Emitter().Shoot();
    }
    // This clock waits after firing until OnAttackEndEvent arms it again, so a new feather attack
    // can't begin before the clip has ended.
    if (feathers.FiresAndWaits(shootPercent)) Anim().SetBool("Feather_Attack", true);
  }

  Routine IEMainGunShoot() {
    constexpr float kPoseSeconds = 1.5f;
    Anim().SetBool("Body_Attack", true);
    Wave(kMainGun).Shot();
    // The shot leaves at once; the wait only holds the pose for 1.5 seconds before the flag drops.
    co_await Seconds(kPoseSeconds);
    Anim().SetBool("Body_Attack", false);
  }

  void OnAttackEvent() {
    Wave(kLeftFeathers).Shot();
    Wave(kRightFeathers).Shot();
  }

  void OnAttackEndEvent() {
    Anim().SetBool("Feather_Attack", false);
    feathers.isArmed = true;
  }

  void RunAway() override {
    Anim().SetBool("SkinBody_Die", true);
    // A feather attack may be under way, so its flag is lowered here and doesn't hold the clip
    // during the flight.
    Anim().SetBool("Feather_Attack", false);
    StartRoutine(IETutorialRunAway());
  }

  Routine IETutorialRunAway() {
    FleeByNearSide(kHastyFlightPace);
    co_await Seconds(1);
    Shading().ChangeBlackColor(colorRunAway, kTintSeconds);
    ShrinkIntoDistance();
  }

  Color colorStart = Color::Black();
  Color colorRunAway;
  VolleyClock smallGuns;
  VolleyClock mainGun;
  VolleyClock feathers;
};

PYRE_BEHAVIOUR(C2BodyPart);
PYRE_BEHAVIOUR(EnemyC2PathLoopController);

}  // namespace
}  // namespace pyre
