// The vulture, and the creep that it drops.

#include "battle/flow/GameController.h"
#include "battle/pools/PoolController.h"
#include "enemies/basic/SideShooter.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

namespace pyre {
namespace {

/// Hangs still and out of reach until it is let go, and then flies the route of its side.
class EnemyF7CreepController final : public SideShooter {
 public:
  void Check(Fields& fields) override {
    SideShooter::Check(fields);
    fields.Expect(componentData->animationManager, "a creep needs an EnemyAnimationManager");
  }

  void InitInfor(const InfoWave* wave) override {
    SideShooter::InitInfor(wave);
    shootPercent = 100;
    volley.Start(timeShoot);
    componentData->ActiveBoxCollider(false);
    PlayAnimation(EAnimState::ANI_FLY, true);
  }

  void SetHP() override {
    BaseHP = enemyData->hp;
    hp = hpMax = GrownHp(TableHp(), false);
  }

  void StartAlive() {
    componentData->ActiveBoxCollider(true);
    FlySidePath(SideOfField());
  }

 private:
  static constexpr float kSpitDelay = 0.3f;

  void DoShot() override { StartRoutine(Spit()); }

  Routine Spit() {
    PlayAnimation(EAnimState::ANI_ATTACK, false);
    co_await Seconds(kSpitDelay);
    Wave(0).Shot();
    PlayAnimation(EAnimState::ANI_FLY, true);
  }
};

/// Dives into the field, lets its creep go and flies back out. Killed on the way, it drops the creep there.
class EnemyF7AIController final : public EnemyMoveAI {
 public:
  void Bind(Fields& fields) override {
    EnemyMoveAI::Bind(fields);
    fields.Optional("moveDownDistance", moveDownDistance);
    fields.Required("childHolder", childHolder);
    fields.Required("creep", creepTemplate);
  }

  void Check(Fields& fields) override {
    EnemyMoveAI::Check(fields);
    fields.Expect(componentData->animator, "a carrier needs an animator");
    fields.Expect(creepTemplate.Prototype().Get<EnemyF7CreepController>(), "its creep is no EnemyF7CreepController");
  }

  void InitInfor(const InfoWave* wave) override {
    EnemyMoveAI::InitInfor(wave);
    componentData->ActiveBoxCollider(false);
    PreLoadCreep();
  }

  void OnPooled() override {
    if (childCreep) PoolController::Instance().RestoreEnemy(std::exchange(childCreep, nullptr));
    EnemyMoveAI::OnPooled();
  }

  /// Its creep is always let go, at the latest when it dies.
  int CarriedKills() const override { return 1; }

 private:
  static constexpr float kHoverSeconds = 0.5f;
  static constexpr float kClimbTimeShare = 0.8f;
  static constexpr float kOpenClawSeconds = 0.6f;
  static constexpr float kUpsideDown = 180;

  void OnEnterScreen() override { componentData->ActiveBoxCollider(true); }

  void OnDied() override {
    EnemyMoveAI::OnDied();
    ActiveChildCreep();
  }

  Routine IEMoveAI() override {
    const Vec2 startPos = Position();
    co_await FlyTo(startPos + kDown * moveDownDistance, moveSpeed());
    co_await Seconds(kHoverSeconds);
    StartRoutine(SpawnCreep());
    co_await FlyTo(startPos, moveSpeed() / kClimbTimeShare);
    RemoveEnemyToPool();
  }

  /// A carried creep is not in the battle's list, so nothing moves it or lets it fire.
  void PreLoadCreep() {
    childCreep = PoolController::Instance().Spawn<EnemyF7CreepController>(creepTemplate, childHolder->Position());
    childCreep->GetNode()->SetParent(childHolder);
    childCreep->GetNode()->SetAngle(kUpsideDown);
    childCreep->InitInfor(infoWave);
  }

  Routine SpawnCreep() {
    Anim().SetBool("Leg_Attack", true);
    ActiveChildCreep();
    co_await Seconds(kOpenClawSeconds);
    Anim().SetBool("Leg_Attack", false);
  }

  void ActiveChildCreep() {
    EnemyF7CreepController* creep = std::exchange(childCreep, nullptr);
    if (!creep) return;
    creep->GetNode()->SetParent(nullptr);
    creep->StartAlive();
    Battle().listEnemy.emplace_back(creep);
  }

  float moveDownDistance = 3;
  Template creepTemplate;
  Ref<Node> childHolder;
  Ref<EnemyF7CreepController> childCreep;
};

PYRE_BEHAVIOUR(EnemyF7CreepController);
PYRE_BEHAVIOUR(EnemyF7AIController);

}  // namespace
}  // namespace pyre
