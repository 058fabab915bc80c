/*
 * Runs a table of enemy kinds through the shared EveryEnemyJourney suite, then plays four scripted
 * scenes about shooting, bombs, chests and dives. The scenes build on LoneEnemyTest: ReleaseOne
 * puts a wave on the field, Watch steps the game at sixty frames a second, and the test then reads
 * positions, kills or bullet counts. Watch removes the dragon's bullets after each frame, so the
 * kills counted here come from the explicit Kill calls and their consequences.
 */
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"

namespace pyre {
namespace {

const EnemyCase kBasic[] = {
    {"A1", "formation: vee5"},
    {"A1_Path", "count: 5, path: swoop, offset: 0.42"},
    {"A2", "formation: row3"},
    {"A2_Path", "count: 5, path: hook, offset: 0.5"},
    {"A3", "formation: vee3"},
    {"A3_Path", "count: 5, path: snake, offset: 0.61"},
    {"A3_AI", "x: -2.6"},
    {"A3_2_AI", "x: 2.6"},
    {"A4", "formation: stairs5"},
    {"A4_Path", "count: 5, path: curl, offset: 0.39"},
    {"A5_AI", "formation: pair", EnemyCase::kHarmless},
    {"A6", "formation: row4", EnemyCase::kHarmless},
    {"A6_Path", "count: 5, path: cross, offset: 0.71", EnemyCase::kHarmless},
    {"B1", "x: 0", EnemyCase::kHarmless},
    {"B2", "formation: pair", EnemyCase::kHarmless},
    {"Box", "drops: { 0: Health }", EnemyCase::kHarmless},
    {"Box2", "x: 1.5", EnemyCase::kHarmless},
    {"VyA1", "formation: vee5"},
    {"VyA1_Path", "count: 5, path: slant, offset: 0.4"},
    {"VyA2", "formation: row3"},
    {"VyA2_Path", "count: 5, path: hook, offset: 0.5"},
    {"VyA3", "formation: vee3"},
    {"VyA3_Path", "count: 5, path: snake, offset: 0.61"},
    {"VyA3_AI", "x: -2.4", EnemyCase::kHarmless | EnemyCase::kStays},
    {"VyA3_2AI", "x: 2.6"},
    {"VyA4_Path", "count: 5, path: curl, offset: 0.4"},
    {"VyA5", "formation: pair", EnemyCase::kHarmless},
    {"VyA6", "formation: row3"},
    {"VyA6_Path", "count: 5, path: cross, offset: 0.71"},
    {"VyA7_Path", "count: 10, path: snake, offset: 0.22", EnemyCase::kHarmless},
    {"VyA8_Path", "count: 3, path: swoop, offset: 0.8"},
    {"VyA9", "formation: pair"},
    {"VyA9_Path", "count: 5, path: cross, offset: 0.65"},
};
INSTANTIATE_TEST_SUITE_P(Basic, EveryEnemyJourney, testing::ValuesIn(kBasic), EnemyCase::NameOf);

using BasicEnemiesJourney = LoneEnemyTest;

// The first shot is due at 1 s, so the two looks fall at 0.9 s and 1.05 s. With 100 percent the
// flare is lit at the first look and one bullet flies at the second. With 0 percent neither
// happens, and the integer division gives 0 expected bullets.
TEST_F(BasicEnemiesJourney, AShooterAnnouncesOnlyTheVolleysThatFollow) {
  for (const int percent : {0, 100}) {
    EnemyController& wasp = ReleaseOne(fmt::format("{{enemy: A1, y: -2, firstShot: 1, shootPercent: {}}}", percent));
    Watch(0.9f);
    EXPECT_EQ(wasp.GetNode()->Find("flare")->IsActive(), percent == 100);
    EXPECT_EQ(EnemyBulletCount(), 0);
    Watch(0.15f);
    EXPECT_EQ(EnemyBulletCount(), percent / 100);
    Kill(wasp);
  }
}

TEST_F(BasicEnemiesJourney, ABombKillsWhatIsOnTheScreenAndPodsBurst) {
  EnemyController& bomb = ReleaseOne("{enemy: B1, y: -4}");
  Release("{enemy: [A6, B2, B1], formation: row3, y: -3}");
  EnemyController& above = ReleaseOne("{enemy: A1, y: 2}");
  // Four kills are the bomb and the row of three below the upper enemy. No frame runs in between,
  // so the whole chain must resolve inside this call.
  Kill(bomb);
  EXPECT_EQ(Kills(), 4);
  EXPECT_FALSE(above.isDie);
  EXPECT_EQ(EnemyBulletCount(), 16);
}

TEST_F(BasicEnemiesJourney, AnOpenedChestFallsOnAndCountsOnce) {
  EnemyController& chest = ReleaseOne("{enemy: Box, y: -10}");
  Kill(chest);
  Watch(1);
  // Hitting an opened chest again, even by force, must neither remove it early nor count a second
  // kill.
  Kill(chest);
  chest.ForceDie();
  EXPECT_TRUE(chest.IsActive());
  EXPECT_TRUE(chest.GetNode()->Find("lid-open")->IsActive());
  Watch(5);
  EXPECT_FALSE(chest.IsActive());
  EXPECT_EQ(Kills(), 1);
}

TEST_F(BasicEnemiesJourney, AStingerDropsStraightAndThenDivesAtTheDragon) {
  EnemyController& stinger = ReleaseOne("{enemy: A5_AI, x: 3}");
  Watch(0.4f);
  EXPECT_EQ(stinger.Position().x, 3);
  Watch(1.5f);
  // The dive has already moved it, so the heading is taken from the point where it turned, (3,
  // 5.7). The vector runs from the dragon to that point, because the node's angle is opposite to
  // the direction of flight.
  EXPECT_NEAR(DeltaAngle(stinger.GetNode()->Angle(), HeadingOf(Vec2(3, 5.7f) - Dragon().Position())), 0, 2);
}

}  // namespace
}  // namespace pyre
