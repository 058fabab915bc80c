// The storm citadel, a fortress of guns whose phases are states of its animator: it comes in, fights with its
// sweeping cannons, turret and beam until its heart is broken too, comes lower and fights with its small turrets and
// mortar, and flies back up once beaten.

#include "bosses/boss6/Boss6Parts.h"
#include "combat/enemy/PartGroups.h"
#include "combat/enemy/PartPhases.h"
#include "combat/enemy/StateAction.h"
#include "foundation/managers/GameManager.h"
#include "foundation/tables/enemies/EnemyRecords.h"

namespace pyre {
namespace {

PYRE_ENUM(EBossPhase, None, Appear, Phase1Attack, Phase2Attack, Dead);

// The state scripts below drive it: one starts the entrance, one opens the first phase and polls
// for its end, and one starts the second descent. The controller answers through animator
// triggers, except that it begins the second attack itself on arrival.
class Boss6Controller final : public GunPlatform {
 public:
  void Check(Fields& fields) override {
    constexpr int kMostOfAKind = 8;
    GunPlatform::Check(fields);
    doubleGunFollow = RequirePart<Boss6DoubleGunFollowPart>(fields, listParts, Boss6Part::DoubleGunFollow);
    laserPart = RequirePart<Boss6LaserPart>(fields, listParts, Boss6Part::LaserPart);
    rocketPart = RequirePart<Boss6RocketPart>(fields, listParts, Boss6Part::RocketPart);
    bodyPart = RequirePart<Boss6BodyPart>(fields, listParts, Boss6Part::BodyPart);
    doubleGunRotates =
        RequireParts<Boss6DoubleGunRotatePart>(fields, listParts, Boss6Part::DoubleGunRotate, 1, kMostOfAKind);
    minigunFollows =
        RequireParts<Boss6MiniGunFollowPart>(fields, listParts, Boss6Part::MiniGunFollowPart, 1, kMostOfAKind);
    biggunnRocket = RequirePart<Boss6BigGunRocketPart>(fields, listParts, Boss6Part::BigGunRocketPart);
    // Both parts must have been looked up before this link is made.
    laserPart->rocketPart = rocketPart.Get();
    fields.Expect(componentData->animator, "its phases are states of its animator");
  }

  void InitInfor(const InfoWave* wave) override {
    GunPlatform::InitInfor(wave);
    dataBoss6 = &enemyData->As<EnemyDataBoss6>();
    // No part can be hit during the entrance; Phase1StartAttack turns on the first colliders.
    ActivePartCollider(false);
    initPos = EntryPoint();
    currentPhase = EBossPhase::Appear;
    // Cleared for each life, or IsPhase1Over could be true from the life before.
    isAllBodyPartDead = isLaserDead = isAllDoubleGunFollowDead = isAllDoubleGunRotateDead = false;
  }

  // Reads the flags afresh from the parts themselves, not from the one passed in, so the order in
  // which guns die does not matter.
  void UpdateListPart(PartEnemy* part) override {
    GunPlatform::UpdateListPart(part);
    // The flags change only during the first attack; in the second half they keep their last
    // values.
    if (currentPhase != EBossPhase::Phase1Attack) return;
    isAllBodyPartDead = bodyPart->isDie;
    isLaserDead = laserPart->isDie;
    isAllDoubleGunFollowDead = doubleGunFollow->isDie;
    // One living cannon is enough to hold this back: with two cannons and one dead it is still
    // false.
    isAllDoubleGunRotateDead = !AnyAlive(doubleGunRotates);
    if (isLaserDead) {
      if (!doubleGunFollow->isDie) doubleGunFollow->ActiveBoxCollider(true);
      // Only the living: a dead gun's collider stays off.
      for (Boss6DoubleGunRotatePart* gun : doubleGunRotates) {
        if (!gun->isDie) gun->ActiveBoxCollider(true);
      }
    }
    // The heart opens last, when laser, turret and all sweeping cannons are dead. The rocket rack
    // is not asked about. A dead heart is left closed.
    if (isLaserDead && isAllDoubleGunFollowDead && isAllDoubleGunRotateDead && !bodyPart->isDie)
      bodyPart->ActiveBoxCollider(true);
  }

  /// From the point it comes from, down to its first station; then its animator goes on to the first phase.
  void Appear(Animator& graph) {
    constexpr float kFirstBelowTop = 1.4f;
    // Placed before the flight is ordered, so that the flight begins at the entry point.
    SetPosition(initPos);
    MoveTo(kFirstBelowTop, graph, "BossAction_Phase1");
  }

  void Phase1StartAttack() {
    // Set before any collider goes on, so that the first part to die is already counted by
    // UpdateListPart.
    currentPhase = EBossPhase::Phase1Attack;
    for (PartEnemy* part : PartsOf(doubleGunRotates)) part->ActiveBoxCollider(true);
    doubleGunFollow->ActiveBoxCollider(true);
    laserPart->ActiveBoxCollider(true);
    const EnemyDataBoss6& data = *dataBoss6;
    // The rocket rack is the one group with opens false, and its collider is not turned on above
    // either. The heart has no group, as it does not fire.
    StartRoutine(ArmInTurn({
        {.parts = PartsOf(doubleGunRotates),
         .interval = data.doublegunrotate_timeShoot,
         .percent = data.doublegunrotate_shootPercent},
        {.parts = PartsOf(rocketPart),
         .interval = data.rocket_timeShoot,
         .percent = data.rocket_shootPercent,
         .delay = 1,
         .opens = false},
        {.parts = PartsOf(laserPart),
         .interval = data.laser_timeShoot,
         .percent = data.laser_shootPercent,
         .delay = 0.5f},
        {.parts = PartsOf(doubleGunFollow),
         .interval = data.doublegunfollow_timeShoot,
         .percent = data.doublegunfollow_shootPercent,
         .delay = 1},
    }));
  }

  // The heart can be hit only after the other three flags hold, so in practice its death is what
  // ends the phase.
  bool IsPhase1Over() const {
    return isAllBodyPartDead && isLaserDead && isAllDoubleGunFollowDead && isAllDoubleGunRotateDead;
  }

  /// Lower down, its second half begins.
  void Phase2(Animator& graph) {
    constexpr float kSecondBelowTop = 3;
    // The empty trigger tells MoveTo to call Phase2StartAttack on arrival. Until then currentPhase
    // is still Phase1Attack, and this class has not yet opened the small turrets or the mortar.
    MoveTo(kSecondBelowTop, graph, "");
  }

  void Phase2StartAttack() {
    // From here UpdateListPart does no more than its base.
    currentPhase = EBossPhase::Phase2Attack;
    for (PartEnemy* part : PartsOf(minigunFollows)) part->ActiveBoxCollider(true);
    biggunnRocket->ActiveBoxCollider(true);
    const EnemyDataBoss6& data = *dataBoss6;
    StartRoutine(ArmInTurn({
        {.parts = PartsOf(minigunFollows),
         .interval = data.minigunfollow2_timeShoot,
         .percent = data.minigunfollow2_shootPercent},
        {.parts = PartsOf(biggunnRocket),
         .interval = data.bigGunRocket_timeShoot,
         .percent = data.bigGunRocket_shootPercent,
         .delay = 1},
    }));
  }

  EBossPhase currentPhase = EBossPhase::Appear;

 private:
  /// Flies at its own speed to a height below the top edge; then fires the trigger, or starts the second half.
  void MoveTo(float belowTop, Animator& graph, std::string trigger) {
    // With the top edge at y 5, the first station is at 3.6 and the second at 2, both at x 0.
    const Vec2 station{0, GameManager::tranSideTop.y - belowTop};
    // Runs when the flight ends, so it checks again that the boss lives and that the animator
    // still exists. The trigger is captured by value because the parameter is gone by then.
    FlyTo(station, moveSpeed(), Ease::Linear).OnComplete([this, graph = Ref<Animator>(&graph), trigger] {
      if (isDie) return;
      if (trigger.empty()) return Phase2StartAttack();
      if (graph) graph->SetTrigger(trigger);
    });
  }

  // Points into the enemy data and is set by InitInfor, so neither attack may start before that.
  const EnemyDataBoss6* dataBoss6 = nullptr;
  Ref<Boss6DoubleGunFollowPart> doubleGunFollow;
  Ref<Boss6LaserPart> laserPart;
  Ref<Boss6RocketPart> rocketPart;
  Ref<Boss6BodyPart> bodyPart;
  std::vector<Ref<Boss6DoubleGunRotatePart>> doubleGunRotates;
  std::vector<Ref<Boss6MiniGunFollowPart>> minigunFollows;
  Ref<Boss6BigGunRocketPart> biggunnRocket;
  // What UpdateListPart last saw of the four kinds that the first phase waits for.
  bool isAllBodyPartDead = false;
  bool isLaserDead = false;
  bool isAllDoubleGunFollowDead = false;
  bool isAllDoubleGunRotateDead = false;
};

class Boss6AppearAction final : public StateAction<Boss6Controller> {
  void Enter(Animator& animator) override { bossController->Appear(animator); }
};

class Boss6Phase1Action final : public StateAction<Boss6Controller> {
  void Enter(Animator&) override { bossController->Phase1StartAttack(); }
  // The end is polled here rather than reported by the parts; the flags stay true, so the trigger
  // is repeated on each frame spent in this state.
  void Frame(Animator& animator) override {
    if (bossController->IsPhase1Over()) animator.SetTrigger("BossAction_Phase2");
  }
};

// Has no Frame of its own, because the attack starts from the end of the flight.
class Boss6Phase2Action final : public StateAction<Boss6Controller> {
  void Enter(Animator& animator) override { bossController->Phase2(animator); }
};

PYRE_BEHAVIOUR(Boss6Controller);
PYRE_STATE_SCRIPT(Boss6AppearAction);
PYRE_STATE_SCRIPT(Boss6Phase1Action);
PYRE_STATE_SCRIPT(Boss6Phase2Action);

}  // namespace
}  // namespace pyre
