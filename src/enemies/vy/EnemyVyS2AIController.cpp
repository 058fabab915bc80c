// The Vy S2 walker, the basalt colossus of the second series: two eyes that fire volleys while it stands, blisters on
// its back that spit in bursts, and feet that leave their marks on the ground.

#include "combat/enemy/EnemyAnimation.h"
#include "combat/enemy/EnemyMultiPart.h"
#include "combat/enemy/HoveringMiniBoss.h"
#include "combat/enemy/StompMarks.h"
#include "engine/motion/TweenAnimation.h"
#include "foundation/sound/SoundFxIngame.h"

namespace pyre {
namespace {

// Alternates between pacing and standing to fire, with two clocks that run side by side. The eyes'
// clock starts a routine that halts the walk and plays an attack clip; the clip's eye events fire
// the waves, and its end event sets the walk and the clock going again. The blisters' clock arms
// random blisters, each of which spits at an event of its own clip. UpdateListPart keeps
// isAllPartDie, which selects the attack clip, the wave and the walking pace.
class EnemyVyS2AIController;

/// What its skeletons' events are about.
enum class VyS2BodyType { Eye1, Eye2, Blood, Leg_L, Leg_R };

/// A blister on its back, which spits from its own clip.
class VyS2BodyPart final : public ExplodingPart {
 public:
  void Check(Fields& fields) override {
    ExplodingPart::Check(fields);
    fields.Expect(componentData->animationManager && componentData->animationEventHandler,
                  "a blister plays its own clips, with their events");
  }

  void InitPartEnemy(EnemyController* owner) override {
    ExplodingPart::InitPartEnemy(owner);
    bossController = owner;
    RelayAttackEvents(&VyS2BodyPart::OnAttackEvent, &VyS2BodyPart::OnAttackEndEvent);
    PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  // Hits on a blister that is already dead are dropped here and do not reach the base.
  void HP(float damage) override {
    if (!isDie) ExplodingPart::HP(damage);
  }

  void Die() override {
    if (isDie) return;
    // Cleared before the death clip starts, so that no clip event reaches the handlers any more.
    // InitPartEnemy relays them again for a new life.
    componentData->animationEventHandler->ClearEvents();
    PlayAnimation(EAnimState::ANI_DIE, true);
    ExplodingPart::Die();
  }

  // Starts only the clip. The spit follows at its Blood event, so the caller has to arm the wave
  // beforehand, as IESmallGunShoot does.
  void StartAnimAttack() {
    componentData->animationManager->ChangeAnimation(EAnimState::ANI_ATTACK, true, 1, {}, true);
  }

 private:
  void OnAttackEvent(VyS2BodyType part) {
    if (part == VyS2BodyType::Blood && !isDie) Emitter().Shoot();
  }
  void OnAttackEndEvent(VyS2BodyType part) {
    if (part == VyS2BodyType::Blood && !isDie) PlayAnimation(EAnimState::ANI_IDLE, true);
  }

  Ref<EnemyController> bossController;
};

/// Walks in to a line 3.5 below the top and paces up and down the middle of the field. While a blister lives its body
/// cannot be hurt. To fire its eyes it stands, and the ground carries it down meanwhile.
class EnemyVyS2AIController final : public HoveringMiniBoss<EnemyMultiPartAI, EnemyDataS2> {
 public:
  EnemyVyS2AIController() {
    // Both ends of the range have x = 0 and lie 1.5 apart in y, so the pacing is purely vertical.
    hovering = {
        .depth = 3.5f, .entryPace = 0.8f, .settleSeconds = 0.5f, .range = {{0, -1.5f}, {0, 0}}, .wreckDrift = 1};
  }

  void Bind(Fields& fields) override {
    HoveringMiniBoss::Bind(fields);
    fields.Required("tweenLegShadows", tweenLegShadows);
    fields.Required("goEffectAttack", goEffectAttack);
    fields.Required("goSmokeBreak", goSmokeBreak);
    fields.Required("goBodySmoke", goBodySmoke);
    fields.Required("legPositions", legPositions);
    stomps.Bind(fields);
  }

  void Check(Fields& fields) override {
    HoveringMiniBoss::Check(fields);
    ExpectWeapons(fields, kWaveCount, kSlotCount);
    // Stomp reads the points in pairs starting at 0 and 2, so index 3 is the highest used and four
    // entries are needed.
    fields.Expect(std::ssize(legPositions) == kStompPoints, "legPositions holds two points of each foot");
    fields.Expect(componentData->animationManager, "it walks on a skeleton");
    stomps.Check(fields);
  }

  void InitInfor(const InfoWave* wave) override {
    HoveringMiniBoss::InitInfor(wave);
    StartOpening(timeShootCounter, data->intervalMainGun);
    StartFollowing(timeShootCounter2, data->intervalSmallGun);
    // Only the body's own waves are armed here. A blister's wave is armed just before it spits.
    ArmWaves({kLastStand, kVolley}, kEyeSlot);
    PlayAnimation(EAnimState::ANI_FLY, true);
    PlayLegShadows(true);
    for (Node* smoke : {goSmokeBreak, goBodySmoke, goEffectAttack}) smoke->SetActive(false);
    RelayAttackEvents(&EnemyVyS2AIController::OnAttackEvent, &EnemyVyS2AIController::OnAttackEndEvent);
    isMoving = true;
    isAllPartDie = false;
    moveSpeedScale = kSlowPace;
    stomps.Reset(ThisLife());
  }

  void Move() override {
    if (isDie || !isMoving) return DriftWithGround();
    HoveringMiniBoss::Move();
  }

  void UpdateListPart(PartEnemy* part) override {
    HoveringMiniBoss::UpdateListPart(part);
    // Worked out anew after the base has dealt with the part. The attack routine and the eye
    // events read it when they need it, so a change takes effect at their next reading.
    isAllPartDie = GetAllAliveParts().empty();
  }

  void Die() override {
    constexpr float kWreckSeconds = 2;
    // Comes before the BecomeWreck test, so the eyes' clock is disarmed even when the rest is
    // skipped.
    timeShootCounter.isArmed = false;
    if (!BecomeWreck()) return;
    goSmokeBreak->SetActive(true);
    goBodySmoke->SetActive(true);
    // Death may come in mid-attack, and the end event that normally puts this effect out belongs
    // to the clip that the death clip replaces.
    goEffectAttack->SetActive(false);
    PlayAnimation(EAnimState::ANI_DIE, false);
    PlayLegShadows(false);
    isMoving = false;
    ReportWreckAfter(kWreckSeconds);
  }

  void CheckEnemyReachOutBottomBoundary() override { LeaveBelow(kWideExitMargin); }

  FXStomping* SpawnFXStomping(Node* foot) { return stomps.SpawnFXStomping(foot); }
  void RestoreFXStomping(FXStomping* fx) { stomps.RestoreFXStomping(fx); }

 private:
  // The order is that of the waves in the body's emitter, and the last name of each enum serves as
  // the count in Check, so new entries go before it.
  enum Waves { kLastStand, kVolley, kWaveCount };
  enum Slots { kBlisterSlot, kEyeSlot, kSlotCount };
  static constexpr int kStompPoints = 4;
  static constexpr float kSlowPace = 0.3f;
  static constexpr float kBriskPace = 0.8f;

  bool IsEnraged() const override { return false; }
  float DriftPace() const override { return moveSpeedScale; }
  void OpenToFire() override { ActivePartCollider(true); }

  void PlayLegShadows(bool isPlaying) const {
    for (TweenAnimation* shadow : tweenLegShadows) isPlaying ? shadow->Play() : shadow->Pause();
  }

  void Attack() override {
    // The eyes' clock waits after firing until OnAttackEndEvent arms it again, which keeps a
    // second attack from starting during the first. The blisters' clock has no such wait.
    if (timeShootCounter.FiresAndWaits(shootPercent)) StartRoutine(IEMainGunAttack());
    if (timeShootCounter2.Fires(shootPercent)) StartRoutine(IESmallGunShoot());
  }

  /// It stands, and its clip's eye events fire the volleys.
  Routine IEMainGunAttack() {
    constexpr float kStandSeconds = 0.5f;
    PlayAnimation(EAnimState::ANI_IDLE, true);
    isMoving = false;
    PlayLegShadows(false);
    co_await Seconds(kStandSeconds);
    // The clip is chosen after the half second of standing, so a last blister that dies in that
    // time still changes it.
    PlayAnimation(isAllPartDie ? EAnimState::ANI_ATTACK : EAnimState::ANI_ATTACK2, false);
  }

  // Fires at 0, 0.5, 1, 1.5 and 2 s. An eye event starts its own run, so two events give two
  // overlapping series.
  Routine IEMainGunShoot() {
    constexpr int kShots = 5;
    constexpr float kSecondsApart = 0.5f;
    for (int shot = 0; shot < kShots; ++shot) {
      Wave(kVolley).Shot();
      co_await Seconds(kSecondsApart);
    }
  }

  /// Four spits from blisters picked at random; one that dies meanwhile is skipped.
  Routine IESmallGunShoot() {
    constexpr int kShots = 4;
    constexpr float kSecondsApart = 0.1f;
    // Taken once, so the picks are among the blisters alive at the start, and one may be picked
    // more than once. The empty case must leave before Random::Pick.
    const std::vector<Ref<PartEnemy>> blisters = GetAllAliveParts();
    if (blisters.empty()) co_return;
    for (int shot = 0; shot < kShots; ++shot) {
      // The cast is to a reference and throws on any other type, so the parts in this list must
      // all be VyS2BodyPart.
      auto& blister = dynamic_cast<VyS2BodyPart&>(*Random::Pick(blisters));
      if (!blister.isDie) {
        Arm(blister.Wave(0), kBlisterSlot);
        blister.StartAnimAttack();
      }
      co_await Seconds(kSecondsApart);
    }
  }

  // Leaves two marks but plays one sound per step: 0 uses points 0 and 1, 2 uses points 2 and 3.
  void Stomp(int firstPoint) {
    for (int point = firstPoint; point < firstPoint + 2; ++point) SpawnFXStomping(legPositions[point]);
    PlaySoundIngame(TypeSoundIngame::Sound_Fx_Footstep_Enemy_VyS2);
  }

  void OnAttackEvent(VyS2BodyType part) {
    switch (part) {
      case VyS2BodyType::Eye1:
      case VyS2BodyType::Eye2:
        if (!CanStillFire()) return;
        goEffectAttack->SetActive(true);
        if (isAllPartDie) {
          Wave(kLastStand).Shot();
        } else {
          StartRoutine(IEMainGunShoot());
        }
        break;
      case VyS2BodyType::Leg_L:
        Stomp(0);
        break;
      case VyS2BodyType::Leg_R:
        Stomp(2);
        break;
      default:
        break;
    }
  }

  // Undoes what IEMainGunAttack and the eye event set up. It assigns fixed states, so an end event
  // from each eye does no harm.
  void OnAttackEndEvent(VyS2BodyType part) {
    if (part != VyS2BodyType::Eye1 && part != VyS2BodyType::Eye2) return;
    timeShootCounter.isArmed = true;
    goEffectAttack->SetActive(false);
    PlayAnimation(EAnimState::ANI_FLY, true);
    isMoving = true;
    PlayLegShadows(true);
    // The walk begins at 0.3, goes to 0.8 after an attack that ends with a blister alive, and
    // drops back to 0.3 once none is left.
    moveSpeedScale = isAllPartDie ? kSlowPace : kBriskPace;
  }

  std::vector<Ref<TweenAnimation>> tweenLegShadows;
  Ref<Node> goEffectAttack;
  Ref<Node> goSmokeBreak;
  Ref<Node> goBodySmoke;
  std::vector<Ref<Node>> legPositions;
  StompMarks stomps;
  /// The eyes' clock, and the blisters'.
  VolleyClock timeShootCounter;
  VolleyClock timeShootCounter2;
  float moveSpeedScale = kSlowPace;
  // False from the start of an eye attack until its end event, and from death until the next
  // InitInfor; Move then lets the ground carry the body.
  bool isMoving = true;
  bool isAllPartDie = false;
};

PYRE_BEHAVIOUR(VyS2BodyPart);
PYRE_BEHAVIOUR(EnemyVyS2AIController);

}  // namespace
}  // namespace pyre
