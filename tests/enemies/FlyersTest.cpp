/*
 * Runs the flying kinds through the shared suite and then checks moments a general run would not
 * pin down: shields, growth, carried creeps and retreats. Each scene releases an enemy, watches
 * for a chosen number of seconds to reach a phase, and acts there, so the durations depend on the
 * enemies' own timing. Several scenes release the same kind twice to see that a pooled object
 * starts afresh.
 */
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"

namespace pyre {
namespace {

const EnemyCase kFlyers[] = {
    {"F1", "formation: vee5", EnemyCase::kHarmless},
    {"F3", "formation: pair"},
    {"F3_Path", "count: 3, path: swoop, offset: 1"},
    {"F3_PathLoop", "path: enter-side, loop: eight", EnemyCase::kStays},
    {"F4", "x: 0"},
    {"F6", "formation: pair"},
    {"F9", "x: 0"},
    {"F10", "x: 0"},
    {"F11", "x: 0"},
    {"F2", "formation: pair"},
    {"F2_PathLoop", "path: rise, loop: ring", EnemyCase::kStays},
    {"F2_2_PathLoop", "path: rise, loop: eight"},
    {"F5_AI", "formation: row3, firstShot: 0.8"},
    {"F5_2_AI", "x: -3, firstShot: 0.6"},
    {"F7_AI", "x: -2"},
    {"F7_2_AI", "x: 2"},
    {"F8_AI", "x: -6.6, y: -3.5"},
    {"F8_2_AI", "x: -7, y: -3"},
    {"F8_3_AI", "x: 7, y: -3"},
    {"F8_4_AI", "x: 2"},
    {"F8_5_AI", "x: -2"},
    {"F12", "x: 0", EnemyCase::kStays},
    {"Z1", "formation: row3"},
    {"Z2", "formation: pair"},
    {"Z2_2", "formation: pair"},
};
INSTANTIATE_TEST_SUITE_P(Flyers, EveryEnemyJourney, testing::ValuesIn(kFlyers), EnemyCase::NameOf);

using FlyersJourney = LoneEnemyTest;

TEST_F(FlyersJourney, TheFlameBurnsOnlyWhileItIsLit) {
  EnemyController& furnace = ReleaseOne("{enemy: F10, x: -3.4, y: -12}");
  // With no speed the furnace stays in the dragon's column, so health that holds steady during the
  // last second means that the flame has gone out, not that it has moved off.
  furnace.speed = 0;
  Watch(2.1f);
  const float left = Dragon().Hp;
  EXPECT_LT(left, Dragon().HpMax);
  Watch(1);
  EXPECT_EQ(Dragon().Hp, left);
}

TEST_F(FlyersJourney, TheWardenCannotBeHurtBehindItsShield) {
  EnemyController& warden = ReleaseOne("{enemy: F11, y: -2}");
  // The first blow lands 0.8 s before timeShoot and must cost no health. The second lands 0.2 s
  // after it and must kill.
  Watch(warden.timeShoot - 0.8f);
  Kill(warden);
  EXPECT_EQ(warden.hp, warden.hpMax);
  Watch(1);
  Kill(warden);
  EXPECT_TRUE(warden.isDie);
}

TEST_F(FlyersJourney, ARiserIsOutOfReachUntilItHasGrown) {
  EnemyController& balloon = ReleaseOne("{enemy: F2}");
  Watch(5);
  EXPECT_TRUE(balloon.IsEnemyInScreen());
  EXPECT_FALSE(balloon.IsCanAttack());
  Watch(1.6f);
  EXPECT_TRUE(balloon.IsCanAttack());
  EXPECT_EQ(balloon.GetNode()->LocalScale(), Vec2(1));
}

TEST_F(FlyersJourney, ACarrierKilledInItsDiveDropsItsCreep) {
  EnemyController& vulture = ReleaseOne("{enemy: F7_AI, x: 2}");
  Watch(1);
  Kill(vulture);
  // The carrier has left the list, so the one entry is its creep; the assertion also guards the
  // call to front below.
  ASSERT_EQ(Battle().listEnemy.size(), 1u);
  EnemyController& creep = *Battle().listEnemy.front();
  Watch(0.5f);
  ASSERT_TRUE(creep.IsCanAttack());
  Kill(creep);
  EXPECT_EQ(Kills(), 2);
}

TEST_F(FlyersJourney, ACarrierTakenAwayWhileLoadedTakesItsCreepAlong) {
  for (int life = 0; life < 2; ++life) {
    EnemyController& vulture = ReleaseOne("{enemy: F7_AI, x: 2}");
    Watch(0.5f);
    // The two are the vulture and its load. On the second round a creep left over from the first
    // would make three.
    EXPECT_EQ(vulture.GetNode()->GetAllInChildren<EnemyController>(true).size(), 2u);
    vulture.RemoveEnemyToPool();
    EXPECT_TRUE(FindAllInScene<EnemyController>().empty());
  }
}

TEST_F(FlyersJourney, OneKilledOnItsWayBackDoesNotEndItsNextLife) {
  for (const auto& [wave, secondsToRetreat] :
       {std::pair{"{enemy: F8_AI, x: -6.6, y: -3}", 3.8f}, {"{enemy: F7_AI}", 2.3f}}) {
    EnemyController& flyer = ReleaseOne(wave);
    Watch(secondsToRetreat);
    Kill(flyer);
    // The check below means something only if the same object came back: a retreat still pending
    // from its first life would then take it away.
    ASSERT_EQ(&ReleaseOne(wave), &flyer);
    Watch(2);
    EXPECT_TRUE(flyer.IsCanAttack());
  }
}

TEST_F(FlyersJourney, TheLanternKiteDropsStraightBelowTheMiddle) {
  EnemyController& kite = ReleaseOne("{enemy: Z2_2, y: -8, firstShot: 0.5}");
  Watch(0.3f);
  const float column = kite.Position().x;
  Watch(2);
  // Its column is noted after 0.3 s and must be exactly the same two seconds later, with no bullet
  // fired although firstShot has passed.
  EXPECT_EQ(kite.Position().x, column);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

}  // namespace
}  // namespace pyre
