// The pieces that the big enemies and bosses of both series are built from.

#include "combat/enemy/EnemyAnimation.h"
#include "combat/enemy/LifeRef.h"
#include "combat/enemy/PartGroups.h"
#include "combat/enemy/StateAction.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Template.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hears its clip events and what its animator's state script says. Out of the dragon's reach, it has no collider.
class Listener final : public EnemyController {
 public:
  void InitInfor(const InfoWave* wave) override {
    EnemyController::InitInfor(wave);
    RelayAttackEvents(&Listener::OnAttackEvent, &Listener::OnAttackEndEvent);
  }

  // Both event handlers and CountingAction append here, so the order of entries is the order in
  // which things happened. Tests clear it between steps to compare only what the next step adds.
  std::vector<std::string> heard;

 private:
  void OnAttackEvent(int part) { heard.push_back("attack " + std::to_string(part)); }
  void OnAttackEndEvent(int part) { heard.push_back("end " + std::to_string(part)); }
};
PYRE_BEHAVIOUR(Listener);

class CountingAction final : public StateAction<Listener> {
  void Enter(Animator&) override { bossController->heard.push_back("entry " + std::to_string(++entries)); }
  // Counts within one life of the script: a pooled enemy that is switched on again has to begin at
  // 1.
  int entries = 0;
};
PYRE_STATE_SCRIPT(CountingAction);

class BigEnemyFrameTest : public BattleTest {
 protected:
  BigEnemyFrameTest() { StartSandbox(1); }

  // The keys are spliced into the node's YAML and must include a Listener, because the result of
  // Get is dereferenced at once. InitInfor gets no wave, yet it has to run, since it connects the
  // attack events.
  static Listener& Make(const std::string& keys) {
    const std::string yaml = "{at: [0, 3], layer: EnemySky, EnemyComponentData: {}, flash: {}, " + keys + "}";
    Listener& enemy = *Instantiate(Data::Parse(yaml, "test"))->Get<Listener>();
    enemy.InitInfor(nullptr);
    return enemy;
  }
};

TEST_F(BigEnemyFrameTest, NamedEventsOfClipsAndSkeletonsAlikeReachTheEnemyWithTheirNumbers) {
  Listener& enemy = Make(R"(Listener: {typeEnemy: Enemy_A1},
    EnemyAnimationEventHandler: {attacks: {ClawL_attack_Start: 3, wing_attack_stat: 1}, ends: {ClawL_attack_end: 3}},
    animator: {layers: {when Claw: {length: 0.5, events: {ClawL_attack_Start: 0.1, ClawL_attack_end: end}}}},
    children: {figure: {skeleton: {clips: {wings: {length: 0.5, events: {wing_attack_stat: 0.2, unheard: 0.3}}}}}})");
  // The handler's tables turn event names into part numbers, so ClawL_attack_Start at 0.1 seconds
  // becomes "attack 3", and the event placed at "end" becomes "end 3" when the clip is over. The
  // names must match to the letter.
  enemy.Anim().SetTrigger("Claw");
  game->Wait(1);
  EXPECT_THAT(enemy.heard, ElementsAre("attack 3", "end 3"));
  enemy.heard.clear();
  enemy.GetNode()->Find("figure")->Get<Skeleton>()->SetAnimation(0, "wings", false);
  game->Wait(1);
  // The skeleton's clip also raises "unheard", which is in neither table and so leaves no entry.
  EXPECT_THAT(enemy.heard, ElementsAre("attack 1"));
}

TEST_F(BigEnemyFrameTest, AStateActionFindsItsEnemyAndStartsEachPooledLifeAfresh) {
  Listener& enemy = Make(R"(Listener: {typeEnemy: Enemy_A1}, EnemyAnimationEventHandler: {},
    animator: {states: {Idle: {length: 0.2, next: Fight}, Fight: {script: CountingAction, length: 0.2, next: Idle}}})");
  game->Wait(1);
  // Idle and Fight last 0.2 seconds each, so Fight is entered at about 0.2 and 0.6 seconds; a
  // third entry is due only as the wait runs out.
  EXPECT_THAT(enemy.heard, ElementsAre("entry 1", "entry 2"));
  enemy.heard.clear();
  enemy.GetNode()->SetActive(false);
  enemy.GetNode()->SetActive(true);
  // Switching the node off and on restarts the animator in Idle. Half a second then has room for
  // the entry at 0.2 seconds but not for the one at 0.6.
  game->Wait(0.5f);
  EXPECT_THAT(enemy.heard, ElementsAre("entry 1"));

  // With no enemy for the action to find, building the node fails at once instead of at the first
  // entry into Fight.
  EXPECT_THROW(Instantiate(Data::Parse(R"({animator: {states: {Fight: {script: CountingAction}}}})", "test")),
               GameError);
}

TEST_F(BigEnemyFrameTest, AReferenceForOneLifeForgetsItsObjectOnceThatIsPooled) {
  EnemyController& scout = *Release("{enemy: A1, x: 3.5, y: -3}").front();
  const LifeRef<EnemyController> passenger(&scout);
  EXPECT_EQ(passenger.Get(), &scout);
  scout.RemoveEnemyToPool();
  EnemyController& again = *Release("{enemy: A1, x: 3.5, y: -3}").front();
  // The pool must return the very same object here. A plain pointer would then still look valid,
  // and only the reference's tie to one life can explain the null below.
  ASSERT_EQ(&again, &scout);
  EXPECT_EQ(passenger.Get(), nullptr);
}

TEST_F(BigEnemyFrameTest, AClipThatTheSkeletonLacksIsSkipped) {
  Listener& enemy = Make(R"(Listener: {typeEnemy: Enemy_A1}, EnemyAnimationEventHandler: {},
    EnemyAnimationManager: {ANI_ATTACK: lunge},
    children: {figure: {skeleton: {start: fly, clips: {fly: {length: 0.5}}}}})");
  auto& clips = *enemy.GetNode()->Get<EnemyAnimationManager>();
  // ANI_ATTACK is mapped to "lunge", which the skeleton does not have. The request must neither
  // throw nor keep the fly request after it from taking effect.
  clips.ChangeAnimation(EAnimState::ANI_ATTACK, false);
  clips.ChangeAnimation(EAnimState::ANI_FLY, true);
  game->Wait(0.2f);
  EXPECT_EQ(clips.currentAnim, "fly");
}

}  // namespace
}  // namespace pyre
