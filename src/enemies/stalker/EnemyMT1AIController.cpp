// The Rime Stalker, a walking mini-boss, and its three phases.

#include "combat/enemy/BossAction.h"
#include "combat/enemy/PartGroups.h"
#include "combat/movers/Wander.h"
#include "enemies/stalker/MT1Parts.h"
#include "engine/animation/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

/// Walks in and prowls: first its arms and its tracking tail fight, then its fangs and its sweeping tail.
/// Its wreck stays on the ground and scrolls away.
class EnemyMT1AIController final : public EnemyBossAI {
 public:
  // OnAppearDone leads from kAppear to kArms and UpdateListPart from kArms to kFangs. No phase
  // follows kFangs.
  enum Phase { kAppear, kArms, kFangs };

  void Bind(Fields& fields) override {
    EnemyBossAI::Bind(fields);
    fields.Required("soundVoice", soundVoice);
    fields.Required("soundStep", soundStep);
    fields.Required("goBodySmoke", goBodySmoke);
    fields.Required("goTrailSmoke", goTrailSmoke);
    fields.Optional("listLegSmokes", listLegSmokes);
    fields.Optional("tweenLegShadows", tweenLegShadows);
  }

  void Check(Fields& fields) override {
    EnemyBossAI::Check(fields);
    // The body needs no waves of its own, but its record must fill four weapon slots, because the
    // parts arm themselves from slots 0 to 3.
    ExpectWeapons(fields, 0, kWeaponSlots);
    smallArmParts = RequireParts<MT1ArmPart>(fields, listParts, 2, 2);
    smallToothParts = RequireParts<MT1ToothPart>(fields, listParts, 2, 2);
    tailFollowPart = RequirePart<MT1TailFollowTargetPart>(fields, listParts);
    tailPart = RequirePart<MT1TailPart>(fields, listParts);
    // The counts above go by class, this check by partType. Two arms both marked Arm1 would pass
    // as two arms, yet fail here because Arm2 is missing, and its clip events would find no part.
    for (const MT1Part type : ValuesOf<MT1Part>()) fields.Expect(PartOf(type), "there is no part " + NameOf(type));
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyBossAI::InitInfor(wave);
    mt1Data = &enemyData->As<EnemyDataMT1>();
    // A prowl left from an earlier life would pull against the walk in, since Move steps the
    // wander during the entry too.
    wander.Stop();
    RelayAttackEvents(&EnemyMT1AIController::OnAttackEvent, &EnemyMT1AIController::OnAttackEndEvent);
    soundVoice->SetActive(false);
    // Also undoes the wreck's look, which ShowWalking(false) left on a body that died before.
    ShowWalking(true);
    // Stays after the mt1Data line, because the phase actions read their timings through that
    // pointer.
    FSM_StartState(kAppear);
  }

  void OnAppearDone(float centerPos) {
    // centerPos is the upper edge of the prowl, not its middle. With the top of the field at y = 5
    // the walk ends at 2.6, and the prowl then covers y from 0.1 to 2.6 and x from -0.3 to 0.3.
    wander.Start({{-kProwlHalfWidth, centerPos - kProwlDepth}, {kProwlHalfWidth, centerPos}});
    FSM_ChangeState(kArms);
  }

  void Move() override {
    if (isDie) return DriftWithGround();
    wander.Step(*GetNode(), moveSpeed() * kProwlSpeedFactor);
  }

  void UpdateListPart(PartEnemy* part) override {
    EnemyBossAI::UpdateListPart(part);
    // Both arms and the tracking tail must be dead; whichever falls last brings the change. The
    // test of currentAction keeps later part updates from starting kFangs again.
    if (currentAction == kArms && !AnyAlive(smallArmParts) && tailFollowPart->isDie) {
      FSM_ChangeState(kFangs);
    } else if (currentAction == kFangs && !AnyAlive(smallToothParts) && tailPart->isDie) {
      // The last phase ends in a change of pose, not in the boss's death, which comes through Die.
      Anim().SetBool("Body_Die", true);
      for (MT1ArmPart* arm : smallArmParts) arm->StopAnimIdle();
    }
  }

  void Die() override {
    if (!BecomeWreck()) return;
    // Death may come during the walk in, and that tween would go on moving a wreck that now drifts
    // with the ground.
    tween::Kill(GetNode());
    ShowWalking(false);
    Anim().SetTrigger("Collapse");
    // The callback holds a bare this pointer, so the timer is tied to ThisLife.
    Timers::After(ThisLife(), kSecondsToReport, [this] { ReportWreck(); });
  }

  // Null until InitInfor, and public along with the part lists because the phase actions read them
  // from outside the class.
  const EnemyDataMT1* mt1Data = nullptr;
  std::vector<Ref<MT1ArmPart>> smallArmParts;
  std::vector<Ref<MT1ToothPart>> smallToothParts;
  Ref<MT1TailFollowTargetPart> tailFollowPart;
  Ref<MT1TailPart> tailPart;

 private:
  static constexpr int kWeaponSlots = 4;
  static constexpr float kProwlHalfWidth = 0.3f;
  static constexpr float kProwlDepth = 2.5f;
  static constexpr float kProwlSpeedFactor = 0.3f;
  static constexpr float kSecondsToReport = 2;

  void OnEnterScreen() override { soundVoice->SetActive(true); }

  // Gives the first part of that type, or null. Parts that are not MT1AIBodyPart fail the cast and
  // are passed over.
  MT1AIBodyPart* PartOf(MT1Part type) const {
    for (const Ref<PartEnemy>& each : listParts) {
      auto* part = each.As<MT1AIBodyPart>();
      if (part && part->partType == type) return part;
    }
    return nullptr;
  }

  // Clip events arrive at the body, as the animator is the body's, and are handed on to the gun
  // they name.
  void OnAttackEvent(MT1Part type) {
    if (MT1AIBodyPart* part = PartOf(type)) part->OnAttackEventHandler();
  }

  void OnAttackEndEvent(MT1Part type) {
    if (MT1AIBodyPart* part = PartOf(type)) part->OnAttackEndEventHandler();
  }

  void ShowWalking(bool isWalking) const {
    soundStep->SetActive(isWalking);
    goTrailSmoke->SetActive(isWalking);
    // Body smoke runs opposite to the rest: it marks the wreck, while the other effects mark a
    // walking boss.
    goBodySmoke->SetActive(!isWalking);
    for (Node* smoke : listLegSmokes) smoke->SetActive(isWalking);
    for (TweenAnimation* shadow : tweenLegShadows) isWalking ? shadow->Play() : shadow->Kill();
  }

  Ref<Node> soundVoice;
  Ref<Node> soundStep;
  Ref<Node> goBodySmoke;
  Ref<Node> goTrailSmoke;
  std::vector<Ref<Node>> listLegSmokes;
  std::vector<Ref<TweenAnimation>> tweenLegShadows;
  Wander wander;
};

class MT1Action : public BossAction<EnemyMT1AIController> {
 protected:
  const EnemyDataMT1& Record() const { return *bossController->mt1Data; }

  // The part is switched on before its timer starts, since the sweeping tail has been inactive
  // since InitPartEnemy.
  static void Engage(PartEnemy& part, float interval, float percent) {
    part.SetActive(true);
    part.ActiveBoxCollider(true);
    part.StartPartActionByPhase(interval, percent);
  }

  // The part is held by reference across the wait and must outlive it; the callers pass parts that
  // the controller keeps in its fields.
  static Routine EngageAfter(float seconds, PartEnemy& part, float interval, float percent) {
    co_await Seconds(seconds);
    Engage(part, interval, percent);
  }
};

class MT1AppearAction final : public MT1Action {
 public:
  void OnEnter() override { StartRoutine(WalkIn()); }

 private:
  static constexpr float kBelowTop = 2.4f;
  static constexpr float kSpeedFactor = 0.8f;
  static constexpr float kPause = 0.5f;

  Routine WalkIn() {
    const Vec2 station = GameManager::tranSideTop + kDown * kBelowTop;
    // The third argument is a speed, not a duration: at a moveSpeed of 2 the boss walks 1.6 units
    // a second, so 4.8 units take 3 s.
    co_await tween::Move(bossController->GetNode(), station, bossController->moveSpeed() * kSpeedFactor)
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    co_await Seconds(kPause);
    // Called after the tween has ended, so the tween and the wander do not move the body at the
    // same time.
    bossController->OnAppearDone(station.y);
  }
};

class MT1AttackPhase1Action final : public MT1Action {
 public:
  void OnEnter() override {
    constexpr float kTailDelay = 3;
    for (MT1ArmPart* arm : bossController->smallArmParts)
      Engage(*arm, Record().smallgun_timeShoot, Record().smallgun_shootPercent);
    // The tail joins 3 s after the arms, so the fight opens with the arms alone.
    StartRoutine(EngageAfter(kTailDelay, *bossController->tailFollowPart, Record().maingun_timeShoot,
                             Record().maingun_shootPercent));
  }
};

class MT1AttackPhase2Action final : public MT1Action {
 public:
  void OnEnter() override {
    constexpr float kTailDelay = 1;
    for (MT1ToothPart* tooth : bossController->smallToothParts)
      Engage(*tooth, Record().smallgunTarget_timeShoot, Record().smallgunTarget_shootPercent);
    // Brings in the tail that has been inactive so far, 1 s behind the fangs.
    StartRoutine(EngageAfter(kTailDelay, *bossController->tailPart, Record().maingunMultiWay_timeShoot,
                             Record().maingunMultiWay_shootPercent));
  }
};

PYRE_BEHAVIOUR(EnemyMT1AIController);
PYRE_BEHAVIOUR(MT1AppearAction);
PYRE_BEHAVIOUR(MT1AttackPhase1Action);
PYRE_BEHAVIOUR(MT1AttackPhase2Action);

}  // namespace
}  // namespace pyre
