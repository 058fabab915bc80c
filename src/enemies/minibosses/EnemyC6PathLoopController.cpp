#include <array>

#include "combat/enemy/MiniBoss.h"
#include "combat/movers/EnemyMovePathLoop.h"
#include "enemies/minibosses/Shatters.h"
#include "engine/animation/Animator.h"

namespace pyre {
namespace {

/// What a clip's event is about, and the emitter's wave that it fires. The belt has the waves from its own on.
enum C6BodyPart { Left_Arm, Right_Arm, Head, Back, Belt, kBodyPartCount };
constexpr std::array<const char*, kBodyPartCount> kAttackFlags{"L_Arm_Attack", "R_Arm_Attack", "Head_Attack",
                                                               "Back_Attack", "Belt_Attack"};
constexpr int kBeltWaves = 3;

/// The drum djinn. He stands at the end of his entry and punches for a while; then he circles, and attacks with his
/// mouth, the drums on his back and the jewel of his belt. A clock only starts a clip, whose event fires.
class EnemyC6PathLoopController final : public Shatters<MiniBoss<EnemyMovePathLoop, EnemyDataC6>> {
 public:
  void Check(Fields& fields) override {
    MiniBoss::Check(fields);
    ExpectWeapons(fields, Belt + kBeltWaves, kSlotCount);
  }

  void InitInfor(const InfoWave* wave) override {
    MiniBoss::InitInfor(wave);
    ArmWaves({Left_Arm, Right_Arm}, kArmSlot);
    ArmWaves({Head}, kHeadSlot);
    ArmWaves({Back}, kBackSlot);
    for (int ring = 0; ring < kBeltWaves; ++ring) ArmWaves({Belt + ring}, kBeltSlot);
    StartOpening(arms, data->intervalWing2Way);
    head.Start(data->intervalHomingRocket);
    back.Start(data->intervalWaveTurnAllRange);
    belt.Start(data->intervalHoleCircle);
    RelayAttackEvents(&EnemyC6PathLoopController::OnAttackEvent, &EnemyC6PathLoopController::OnAttackEndEvent);
  }

 private:
  enum Slots { kArmSlot, kHeadSlot, kBackSlot, kBeltSlot, kSlotCount };

  void OnCompletePath(EMovePhase phase) override {
    if (phase == EMovePhase::MoveStart) StartRoutine(StandAndPunch());
    if (phase == EMovePhase::MoveLoop) MoveByTweenPath(EMovePhase::MoveLoop);
  }

  Routine StandAndPunch() {
    constexpr float kStandSeconds = 10;
    Engage();
    co_await Seconds(kStandSeconds);
    head.timeShootCounter = arms.timeShootCounter;
    MoveByTweenPath(EMovePhase::MoveLoop);
  }

  void Attack() override {
    if (currentMovePhase == EMovePhase::MoveLoop) {
      if (head.Fires(shootPercent)) Begin(Head);
      if (back.Fires(shootPercent)) Begin(Back);
      if (belt.Fires(shootPercent)) Begin(Belt);
    } else if (arms.FiresAndWaits(shootPercent)) {
      const LimbPick pick = LimbPick::Draw();
      if (pick.left) Begin(Left_Arm);
      if (pick.right) Begin(Right_Arm);
    }
  }

  void Begin(C6BodyPart part) const { Anim().SetBool(kAttackFlags[part], true); }
  static bool IsBodyPart(int number) { return number >= 0 && number < kBodyPartCount; }

  void OnAttackEvent(int part) {
    if (IsBodyPart(part)) Wave(part == Belt ? Belt + Random::Range(0, kBeltWaves) : part).Shot();
  }

  void OnAttackEndEvent(int part) {
    if (IsBodyPart(part)) Anim().SetBool(kAttackFlags[part], false);
    if (part == Left_Arm || part == Right_Arm) arms.isArmed = true;
  }

  VolleyClock arms;
  VolleyClock head;
  VolleyClock back;
  VolleyClock belt;
};

PYRE_BEHAVIOUR(EnemyC6PathLoopController);

}  // namespace
}  // namespace pyre
