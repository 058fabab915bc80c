#include <array>

#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "enemies/minibosses/Shatters.h"
#include "engine/animation/Animator.h"

namespace pyre {
namespace {

/// What a clip's event is about. The arms' numbers are also their places in the list of parts.
enum C5BodyPartType { L_Arm, R_Arm, Head, L_Wing, R_Wing, kBodyPartCount };
constexpr std::array<const char*, kBodyPartCount> kAttackFlags{"L_Arm_Attack", "R_Arm_Attack", "Head_Attack",
                                                               "L_Wing_Attack", "R_Wing_Attack"};

class C5BodyPart final : public PartEnemy {};

/// The gargoyle, always turned toward the dragon. It strikes with its arms until both are broken, and then with its
/// mouth and its wings. A clock only starts a clip: the clip's events fire, and set the clock going again.
class EnemyC5AIController final : public Shatters<HoveringMiniBoss<EnemyMultiPartAI, EnemyDataC5>> {
 public:
  void Check(Fields& fields) override {
    constexpr int kArms = 2;
    HoveringMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    ExpectParts(fields, kArms);
    fields.Expect(componentData->rotationEnemy, "it needs a rotationEnemy to turn");
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss::InitInfor(wave);
    for (PartEnemy* arm : listParts) Arm(arm->Wave(0), kArmSlot);
    ArmWaves({kLeftGust, kRightGust}, kWingSlot);
    ArmWaves({kBreath}, kHeadSlot);
    StartOpening(arms, data->intervalWingTargetPlayer);
    StartFollowing(head, data->intervalMouthTargetPlayer);
    StartFollowing(wings, data->intervalWingSin2Way);
    RelayAttackEvents(&EnemyC5AIController::OnAttackEvent, &EnemyC5AIController::OnAttackEndEvent);
  }

  void Move() override {
    HoveringMiniBoss::Move();
    TurnToDragon(*componentData->rotationEnemy, rotateSpeed);
  }

  void UpdateListPart(PartEnemy* part) override {
    HoveringMiniBoss::UpdateListPart(part);
    Anim().SetBool(part == listParts[L_Arm] ? "L_Arm_Die" : "R_Arm_Die", true);
  }

 private:
  enum Waves { kBreath, kLeftGust, kRightGust, kWaveCount };
  enum Slots { kArmSlot, kWingSlot, kHeadSlot, kSlotCount };

  bool IsEnraged() const override { return countGuns() == 0; }

  void Attack() override {
    if (IsEnraged()) {
      if (head.FiresAndWaits(shootPercent)) Begin(Head);
      if (wings.FiresAndWaits(shootPercent)) Begin(Random::Range(0, 2) == 0 ? L_Wing : R_Wing);
    } else if (arms.FiresAndWaits(shootPercent)) {
      ArmTargetBulletShoot();
    }
  }

  void ArmTargetBulletShoot() {
    const LimbPick pick = LimbPick::Draw();
    const bool left = pick.left && !listParts[L_Arm]->isDie;
    const bool right = pick.right && !listParts[R_Arm]->isDie;
    if (left) Begin(L_Arm);
    if (right) Begin(R_Arm);
    // With no clip started, no end event would come.
    arms.isArmed = !left && !right;
  }

  void Begin(C5BodyPartType part) const { Anim().SetBool(kAttackFlags[part], true); }

  void OnAttackEvent(int part) {
    if ((part == L_Arm || part == R_Arm) && !listParts[part]->isDie) listParts[part]->Wave(0).Shot();
    if (part == Head) Wave(kBreath).Shot();
    if (part == L_Wing) Wave(kLeftGust).Shot();
    if (part == R_Wing) Wave(kRightGust).Shot();
  }

  void OnAttackEndEvent(int part) {
    if (part < 0 || part >= kBodyPartCount) return;
    Anim().SetBool(kAttackFlags[part], false);
    VolleyClock& clock = part < Head ? arms : part == Head ? head : wings;
    clock.isArmed = true;
  }

  VolleyClock arms;
  VolleyClock head;
  VolleyClock wings;
};

PYRE_BEHAVIOUR(C5BodyPart);
PYRE_BEHAVIOUR(EnemyC5AIController);

}  // namespace
}  // namespace pyre
