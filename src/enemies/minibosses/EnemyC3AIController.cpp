/*
 * Runs a hovering boss that attacks from its wings, body and head on three independent clocks.
 * Attack polls all three whatever state the wings are in. The wings and the body shoot as soon as
 * their clocks fire, while the head's clock only starts a clip, whose events spawn the rocket and
 * then arm the clock again. Hits on a wing go through its own part class, and a lost wing is
 * passed on to the animator.
 */
#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletFollowLimitedTime.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "combat/shots/patterns/RandomShots.h"
#include "enemies/minibosses/Wings.h"

namespace pyre {
namespace {

/// A wing whose hits also flash pieces that do not hang from it.
class C3AIBodyPart final : public ExplodingPart {
 public:
  void Bind(Fields& fields) override {
    ExplodingPart::Bind(fields);
    fields.Optional("listEffectsGetHit", listEffectsGetHit);
  }

  void Check(Fields& fields) override {
    ExplodingPart::Check(fields);
    // SmallGunShoot fetches wave 0 of each wing as this very type to set its angle, so a wing set
    // up with another kind of shot is reported here.
    Emitter().ExpectWaves<SkornRandomSpiralShot>(fields, 0, 0);
  }

  void HP(float damage) override {
    ExplodingPart::HP(damage);
    // The damage is dealt first, and the flash follows even when the hit was the wing's last.
    for (EnemyGetHitFlashEffect* effect : listEffectsGetHit) effect->Flash();
  }

 private:
  std::vector<Ref<EnemyGetHitFlashEffect>> listEffectsGetHit;
};

/// The skull moth. The eyespots of its wings shed spirals of dust, its body has a gun, and its head spits homing
/// rockets.
class EnemyC3AIController final : public SinkingMiniBoss<EnemyMultiPartAI, EnemyDataC3> {
 public:
  EnemyC3AIController() { hovering = {.driftPace = 0.3f, .enragedPace = 0.6f}; }

  void Bind(Fields& fields) override {
    SinkingMiniBoss::Bind(fields);
    fields.Required("prfRocketFollow", prfRocketFollow);
    fields.Optional("timeRocketMoveFollow", timeRocketMoveFollow);
    fields.Required("tranRocketSpawnPos", tranRocketSpawnPos);
    fields.Required("goBodySmoke", goBodySmoke);
  }

  void Check(Fields& fields) override {
    SinkingMiniBoss::Check(fields);
    ExpectWeapons(fields, 1, kSlotCount);
    ExpectParts(fields, kWingCount);
    fields.Expect(prfRocketFollow.Prototype().Get<BulletFollowLimitedTime>(),
                  "prfRocketFollow must be a BulletFollowLimitedTime");
  }

  void InitInfor(const InfoWave* wave) override {
    SinkingMiniBoss::InitInfor(wave);
    for (PartEnemy* wing : listParts) Arm(wing->Wave(0), kWingSlot);
    ArmWaves({0}, kMainGunSlot);
    // The wings' head start is measured by the main gun's interval.
    smallGuns.Start(data->intervalSmallGun, firstTimeShoot + data->intervalSmallGun - data->intervalMainGun);
    StartFollowing(mainGun, data->intervalMainGun);
    StartFollowing(rockets, data->intervalGunFollow);
    // Set back to 0 so that each new fight opens with the straight spirals.
    counterShoot = 0;
    RelayAttackEvents(&EnemyC3AIController::OnAttackEvent, &EnemyC3AIController::OnAttackEndEvent);
  }

  void UpdateListPart(PartEnemy* part) override {
    SinkingMiniBoss::UpdateListPart(part);
    ShowLostWings(Anim(), listParts);
  }

  void ShowAniDie() override {
    // The attack flag is lowered along with raising the death flags, so that a head attack under
    // way doesn't compete with the death clips.
    Anim().SetBool("Head_Attack", false);
    Anim().SetBool("SkinBody_Die", true);
    Anim().SetBool("Body_Die", true);
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveBelow(kWideExitMargin); }

 private:
  enum Slots { kWingSlot, kMainGunSlot, kRocketSlot, kSlotCount };

  bool IsEnraged() const override { return countGuns() == 0; }

  void Attack() override {
    if (smallGuns.Fires(shootPercent)) SmallGunShoot();
    if (mainGun.Fires(shootPercent)) MainGunShoot();
    if (rockets.FiresAndWaits(shootPercent)) Anim().SetBool("Head_Attack", true);
  }

  /// The spirals start straight down and splayed outward by turns.
  void SmallGunShoot() {
    constexpr float kStraightDown = 180;
    constexpr float kSplay = 30;
    // The counter goes up once per volley, not per wing, so both wings share one splay. Volley 0
    // starts both at 180; volley 1 starts the left wing at 150 and the right at 210. With no wing
    // left the loop shoots nothing.
    const float splay = counterShoot++ % 2 == 0 ? 0 : kSplay;
    for (PartEnemy* wing : GetAllAliveParts()) {
      const bool isLeft = wing == listParts[kLeftWing];
      wing->Emitter().Wave<SkornRandomSpiralShot>(0).m_startAngle = kStraightDown + (isLeft ? -splay : splay);
      wing->Emitter().Shoot();
    }
  }

  void MainGunShoot() {
    goBodySmoke->SetActive(true);
    Anim().SetTrigger("Body_Attack");
    Emitter().Shoot();
  }

  // Called from the head's clip, so the rocket leaves at the moment the clip sets. The mouth's
  // position is read once and used for both the spawn and the last Init, which comes after the
  // owner, damage and speed are set.
  void OnAttackEvent() {
    const Vec2 mouth = tranRocketSpawnPos->Position();
    auto* rocket = PoolController::Instance().Spawn<BulletFollowLimitedTime>(prfRocketFollow, mouth);
    rocket->Init(this);
    rocket->SetupInfoBullet(bulletAtks.at(kRocketSlot), timeRocketMoveFollow, bulletSpeeds.at(kRocketSlot));
    rocket->Init(mouth.x, mouth.y);
  }

  void OnAttackEndEvent() {
    Anim().SetBool("Head_Attack", false);
    // FiresAndWaits left the clock waiting; without this the head would not attack again.
    rockets.isArmed = true;
  }

  Template prfRocketFollow;
  float timeRocketMoveFollow = 1;
  Ref<Node> tranRocketSpawnPos;
  Ref<Node> goBodySmoke;
  VolleyClock smallGuns;
  VolleyClock mainGun;
  VolleyClock rockets;
  int counterShoot = 0;
};

PYRE_BEHAVIOUR(C3AIBodyPart);
PYRE_BEHAVIOUR(EnemyC3AIController);

}  // namespace
}  // namespace pyre
