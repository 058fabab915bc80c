/*
 * Fights the first boss through both halves, following her by her currentAction and by which parts
 * can be hit. Tests kill parts by name and then wait for the phase that their deaths bring on. The
 * rest cover her hidden egg, the creeps she keeps in a list, and a template that lacks parts.
 */
#include "battle/hud/BossHealthBar.h"
#include "bosses/boss1/Boss1CreepController.h"
#include "bosses/boss1/EnemyBoss1Controller.h"
#include "combat/enemy/HealthBarManager.h"
#include "support/EngineTest.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Queen = EnemyBoss1Controller;

class Boss1Journey : public GiantTest {
 protected:
  Queen& Boss() const { return *Ref(giant.As<Queen>()); }

  void WatchUntilPhase(Queen::EAttackAction phase) {
    WatchUntil([&] { return Boss().currentAction == phase; });
  }

  // Leaves the boss in her second attack phase. The kills go in rounds, because the head can be
  // hit only after both mandibles are gone, so one pass over the targets is not enough.
  void ReachSecondHalf() {
    StartSandbox();
    Meet("{enemy: Boss1}");
    WatchUntilPhase(Queen::AttackPhase_1);
    Watch(5.5f);
    while (!Targets().empty()) Kill(Targets());
    WatchUntilPhase(Queen::AttackPhase_2);
  }
};

TEST_F(Boss1Journey, IsFoughtThroughBothHalvesToVictory) {
  StartWaves("[{at: 0, enemy: Boss1, y: 2.5}]");
  WatchUntil([] { return !Battle().listEnemy.empty(); });
  giant = Battle().listEnemy.front();
  WatchUntilPhase(Queen::PreAttack_1);
  EXPECT_THAT(Targets(), IsEmpty());

  WatchUntilPhase(Queen::AttackPhase_1);
  Watch(5.5f);
  EXPECT_THAT(Targets(), SizeIs(8));
  Kill({"wing-l", "mandible-l"});
  // A wing that has been shot out does not count as dead yet; both wings are dead once the
  // remaining targets have gone.
  EXPECT_FALSE(Part("wing-l").isDie);
  EXPECT_THAT(Targets(), Not(Contains("head")));
  Kill({"mandible-r"});
  EXPECT_THAT(Targets(), Contains("head"));
  Kill(Targets());
  EXPECT_TRUE(Part("wing-l").isDie && Part("wing-r").isDie);
  // The phase holds for about a second and a half after the last kill: still the old one at 1.4 s,
  // the next by 1.6 s.
  Watch(1.4f);
  EXPECT_EQ(Boss().currentAction, Queen::AttackPhase_1);
  Watch(0.2f);
  EXPECT_EQ(Boss().currentAction, Queen::AppearPhase_2);

  WatchUntilPhase(Queen::AttackPhase_2);
  EXPECT_LT(Length(giant->Position()), 0.01f);
  Watch(4);
  EXPECT_THAT(Targets(), SizeIs(9));
  Part("monster").HP(1);
  // Her brood's health is shown across the top of the field, named, in place of the bar on her.
  EXPECT_TRUE(SceneRoot().GetInChildren<BossHealthBar>(true)->GetNode()->IsActive());
  EXPECT_FALSE(giant->GetNode()->Find("healthBarPart/background")->IsActive());
  Kill(Targets());
  EXPECT_TRUE(Part("sac").isDie && giant->isDie);
  game->UntilScreen("UiVictory");
}

TEST_F(Boss1Journey, TheHiddenEggAttacksAfterItHasRipenedAndUntilItDies) {
  ReachSecondHalf();
  Kill({"monster", "egg0", "egg1", "egg2", "egg3", "egg4", "egg5", "egg6"});
  Part("egg7").StartPartActionByPhase(1, 0);
  Part("sac").StartPartActionByPhase(1, 100);
  for (int volley = 0; volley < 2; ++volley) {
    // Clears the field before each wait, so the six bullets counted belong to a new volley and not
    // to the one before.
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    WatchUntil([] { return EnemyBulletCount() == 6; }, 2.5f);
  }

  Part("sac").ForceDie();
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  // Calls the clip's event by hand, as if it came after the death.
  Boss().eggHiddenPart->HandleEvent_PartAttack();
  EXPECT_EQ(EnemyBulletCount(), 0) << "a late event of its clip fired the dead egg";
}

TEST_F(Boss1Journey, CreepsLeaveHerListAsTheyGoAndTheRestDieWithHer) {
  ReachSecondHalf();
  WatchUntil([&] { return Boss().listCreeps.size() >= 3; });
  // A copy, because her own list shrinks as creeps go and the test still needs the third one after
  // her death.
  const auto creeps = Boss().listCreeps;
  creeps[0]->HP(creeps[0]->hpMax);
  creeps[1]->RemoveEnemyToPool();
  // One creep was killed and one went back to its pool; either way it must leave the list.
  EXPECT_THAT(Boss().listCreeps, SizeIs(creeps.size() - 2));

  giant->ForceDie();
  EXPECT_TRUE(creeps[2]->isDie);
  EXPECT_THAT(Boss().listCreeps, IsEmpty());
  // She alone counts toward the level's dead; the creeps do not.
  EXPECT_EQ(Battle().data.numEnemyDie, 1);
}

using Boss1Template = EngineTest;

TEST_F(Boss1Template, IsRejectedWhenAPartIsMissing) {
  // The matcher needs something to call, so Make is wrapped in a lambda. Two parts are too few for
  // this boss, and the error must say so.
  EXPECT_THAT([] { Make("{base: 00 Enemy/Boss1, name: Boss1, EnemyBoss1Controller: {listParts: [head, monster]}}"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Get part error")));
}

}  // namespace
}  // namespace pyre
