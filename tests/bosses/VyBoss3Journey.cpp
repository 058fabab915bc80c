/*
 * Plays VyBoss3 through two deaths: that of the rooted flower, and that of the butterfly which
 * follows as an enemy of its own. Six pods must fall before the crown opens, and the crown's death
 * kills the giant. The butterfly joins the battle's list seconds later, so the tests look for it
 * and for the bees there by kind, not among the giant's parts, and check that the level stays open
 * in between.
 */
#include "battle/level/MapController.h"
#include "bosses/vyboss3/VyBoss3.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const EnemyCase kBloom[] = {
    {"VyBoss3", "", EnemyCase::kStays},
    {"VyBoss3_Creep", "", EnemyCase::kStays},
    {"Enemy_VyBoss3_Bee_Creep", "", EnemyCase::kHarmless},
};
INSTANTIATE_TEST_SUITE_P(VyBoss3, EveryEnemyJourney, testing::ValuesIn(kBloom), EnemyCase::NameOf);

const std::vector<std::string> kPods = {"egg-1l", "egg-1r", "egg-2l", "egg-2r", "egg-3l", "egg-3r"};

class VyBoss3Journey : public GiantTest {
 protected:
  /// Until it has taken root and its pods can be hit.
  void Meet() {
    GiantTest::Meet("{enemy: VyBoss3}");
    WatchUntil([&] { return !Targets().empty(); }, 20);
  }

  // Searches the list anew at each call and skips null entries. The pointers are meant for use at
  // once, since the list changes as the battle runs.
  static std::vector<EnemyController*> Listed(TypeEnemy kind) {
    std::vector<EnemyController*> found;
    for (EnemyController* enemy : Battle().listEnemy) {
      if (enemy && enemy->typeEnemy == kind) found.push_back(enemy);
    }
    return found;
  }

  /// Its butterfly, once it is listed; null before.
  static VyBoss3CreepController* Butterfly() {
    const auto listed = Listed(TypeEnemy::VyBoss3_Creep);
    return listed.empty() ? nullptr : dynamic_cast<VyBoss3CreepController*>(listed.front());
  }

  void KillButterfly() {
    // Covers both the wait for it to be listed and the wait for it to open. The order of the two
    // tests matters: Butterfly() is null until it is listed.
    WatchUntil([] { return Butterfly() && Butterfly()->IsCanAttack(); }, 20);
    VyBoss3CreepController& butterfly = *Butterfly();
    butterfly.HP(butterfly.hpMax);
    EXPECT_TRUE(butterfly.isDie);
  }
};

TEST_F(VyBoss3Journey, ItsPodsComeFirstThenItsCrownThenItsButterflyInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    // It has taken root, and the ground has stopped under it.
    EXPECT_FALSE(Battle().mapController->isRunUpdateBackground);
    EXPECT_THAT(Targets(), UnorderedElementsAreArray(kPods));
    // Five of the six pods, out of order, must leave the crown closed; only the last one opens it.
    Kill({"egg-1l", "egg-2r", "egg-3l", "egg-1r", "egg-2l"});
    EXPECT_THAT(Targets(), ElementsAre("egg-3r"));
    Kill({"egg-3r"});
    EXPECT_THAT(Targets(), ElementsAre("flower"));
    Kill({"flower"});
    EXPECT_TRUE(giant->isDie);
    // Not listed at the moment of the crown's death. The ground moves again within 4 s, and the
    // butterfly must be there within 6.
    EXPECT_EQ(Butterfly(), nullptr);
    Watch(4);
    EXPECT_TRUE(Battle().mapController->isRunUpdateBackground);
    WatchUntil([] { return Butterfly() != nullptr; }, 2);
    EXPECT_TRUE(Butterfly()->isSpawnByEnemy);
    KillButterfly();
    // The next life must not start with an old butterfly listed: Butterfly() returns the first of
    // its kind, and the check that there is none yet would fail.
    WatchUntil([&] { return !giant->IsActive() && Listed(TypeEnemy::VyBoss3_Creep).empty(); }, 20);
  }
}

TEST_F(VyBoss3Journey, ThePodsAreOutOfReachUntilTheFirstBeeIsReady) {
  StartSandbox();
  // Calls the base directly, because this class's own Meet() would run on until the pods are open,
  // past the time tested here.
  GiantTest::Meet("{enemy: VyBoss3}");
  // The ground stops when it has taken root. From there the pods are still closed after 2 s and
  // open before 3.
  WatchUntil([] { return !Battle().mapController->isRunUpdateBackground; }, 20);
  Watch(2);
  EXPECT_THAT(Targets(), IsEmpty());
  WatchUntil([&] { return !Targets().empty(); }, 1);
}

TEST_F(VyBoss3Journey, ItsBeesHatchFromLivingPodsAndAreNoPartOfTheLevel) {
  StartSandbox();
  Meet();
  const int total = Battle().data.numEnemy;
  WatchUntil([] { return !Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep).empty(); }, 6);
  EXPECT_EQ(Battle().data.numEnemy, total);
  for (EnemyController* bee : Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep)) EXPECT_TRUE(bee->isSpawnByEnemy);
  // With every pod gone, no bee comes again.
  Kill(kPods);
  // Bees that are already out are killed, so one found later could only have hatched after the
  // pods were gone. The 10 s outlast the 6 s allowed for the first hatching.
  for (EnemyController* bee : Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep)) bee->HP(bee->hpMax);
  Watch(10);
  EXPECT_THAT(Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep), IsEmpty());
}

// A pod destroyed in the moment that it swells to hatch lets no bee out, and the next pod still hatches.
TEST_F(VyBoss3Journey, APodDestroyedAsItHatchesLetsNoBeeOut) {
  StartSandbox();
  Meet();
  PartEnemy* hatching = nullptr;
  WatchUntil(
      [&] {
        for (const std::string& pod : kPods) {
          // The animator's flag is up while a pod swells, which gives the moment between the
          // choice of a pod and the bee's release.
          if (Part(pod).Anim().GetBool("Egg_Attack")) hatching = &Part(pod);
        }
        return hatching != nullptr;
      },
      8);
  // Counted before this pod's bee is out. The same number half a second after the kill means that
  // none came, and a larger one later means that another pod took its turn.
  const std::size_t bees = Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep).size();
  hatching->HP(hatching->hpMax);
  Watch(0.5f);
  EXPECT_EQ(Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep).size(), bees);
  WatchUntil([&] { return Listed(TypeEnemy::Enemy_VyBoss3_Bee_Creep).size() > bees; }, 6);
}

// Between the crown's death and the butterfly's arrival the level waits, whatever else leaves the field meanwhile.
TEST_F(VyBoss3Journey, TheLevelWaitsForTheButterflyWhateverElseEndsMeanwhile) {
  StartSandbox();
  Meet();
  // Marks the waves as over, so that what keeps the level open below is the boss and not enemies
  // still to come.
  Battle().mapController->IsWaveEnd = true;
  Kill(kPods);
  Kill({"flower"});
  ASSERT_TRUE(giant->isDie);
  // Its death comes while the crown is dead and the butterfly not yet listed, when the battle
  // could take the field for empty and end the level.
  EnemyController* straggler = Release("{enemy: A1, x: 0, y: 2}").front();
  Watch(1);
  straggler->HP(straggler->hpMax);
  Watch(1);
  EXPECT_FALSE(Battle().IsEndGameLevel);
  WatchUntil([] { return Butterfly() != nullptr; }, 6);
  // The hold passes on: once the butterfly is listed, the dead flower no longer holds the level,
  // and the living butterfly keeps it open.
  EXPECT_FALSE(giant->HoldsLevel());
  EXPECT_FALSE(Battle().IsEndGameLevel);
  KillButterfly();
  WatchUntil([] { return Battle().IsEndGameLevel; }, 10);
}

TEST_F(VyBoss3Journey, IsBeatenFlowerAndButterflyAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: VyBoss3}]", 70, difficulty);
    WatchUntil([] { return !Listed(TypeEnemy::VyBoss3).empty(); }, 10);
    giant = Listed(TypeEnemy::VyBoss3).front();
    while (!giant->isDie) {
      WatchUntil([&] { return !Targets().empty(); });
      Kill(Targets());
    }
    // The loop above ends with the flower's death, but victory comes only after the butterfly's.
    KillButterfly();
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
