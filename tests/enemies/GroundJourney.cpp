/*
 * Runs the ground kinds through the shared suite, then checks how their deaths count and when they
 * can be hit. The scenes watch an enemy up to a phase, kill it there and look at what remains:
 * bullets, smoke, a scrolling wreck or a beam.
 */
#include "battle/level/MapController.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"

namespace pyre {
namespace {

const EnemyCase kGround[] = {
    {"T1_Path", "count: 3, path: ford, offset: 1.8"},
    {"T2_Path", "path: berth"},
    {"S1_Path", "count: 2, path: meander, offset: 1.4"},
    {"K1_AI", "firstShot: 0.6", EnemyCase::kStays},
    {"P1", "x: 1"},
    {"P1_2", "x: 1"},
    {"P1_3", "x: -2.6"},
    {"P1_4", "x: 2.6"},
    {"P1_5", "x: 1"},
    {"P1_6", "x: 1"},
    {"P1_7", "x: 1"},
    {"P1_8", "x: 1"},
    {"P2", "x: 1"},
    {"P3", "x: 1"},
    {"P4", "x: 1"},
    {"P5", "x: 1", EnemyCase::kHarmless},
    {"P5_3", "x: -2.4", EnemyCase::kHarmless},
    {"P5_7", "x: 2.4", EnemyCase::kHarmless},
};
INSTANTIATE_TEST_SUITE_P(Ground, EveryEnemyJourney, testing::ValuesIn(kGround), EnemyCase::NameOf);

using GroundJourney = LoneEnemyTest;

TEST_F(GroundJourney, TheLastKillIsCountedBeforeTheLevelIsJudged) {
  // Some entries carry a path, because the text is pasted into the braces of a wave.
  for (const std::string kind : {"T1_Path, path: ford", "T2_Path, path: berth", "S1_Path, path: meander",
                                 "U1_Path, path: survey", "K1_AI", "P1", "P2", "P5"}) {
    // Each kind gets a new battle, so a victory won by the one before cannot be read as its own.
    StartSandbox();
    EnemyController& last = ReleaseOne("{enemy: " + kind + "}");
    Battle().data.TotalEnemy = 1;
    Battle().mapController->IsWaveEnd = true;
    // With a total of one, the level is won only if this kill is counted before the result is
    // decided. No frame runs afterwards, so both must happen inside ForceDie.
    last.ForceDie();
    EXPECT_TRUE(Battle().isVictory) << kind;
  }
}

TEST_F(GroundJourney, TheStriderIsSafeUntilItStandsAndItsWreckIsSilentAndScrolls) {
  EnemyController& strider = ReleaseOne("{enemy: K1_AI, firstShot: 0.1}");
  Watch(2.5f);
  EXPECT_TRUE(strider.IsEnemyInScreen());
  EXPECT_FALSE(strider.IsCanAttack());
  Watch(2);
  ASSERT_TRUE(strider.IsCanAttack());
  Kill(strider);
  // Shots fired while it lived are cleared, so a bullet seen two seconds later would come from the
  // wreck.
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(2);
  EXPECT_EQ(EnemyBulletCount(), 0);
  // The wreck starts at the standing height of 3.6 and sinks with the ground: at a moveSpeed of
  // 0.5 it would be near 2.6.
  EXPECT_NEAR(strider.Position().y, 3.6f - 2 * Battle().mapController->moveSpeed, 0.1f);

  strider.RemoveEnemyToPool();
  ASSERT_EQ(&ReleaseOne("{enemy: K1_AI}"), &strider);
  EXPECT_FALSE(strider.GetNode()->Find("goBodySmoke")->IsActive());
  EXPECT_TRUE(strider.GetNode()->Find("goTrailSmoke")->IsActive());
}

TEST_F(GroundJourney, TheGazerIsSafeWhileItSproutsAndItsBeamDiesWithIt) {
  EnemyController& gazer = ReleaseOne("{enemy: P5, y: -2}");
  const DirectionLaser& beam = *gazer.GetNode()->GetInChildren<DirectionLaser>();
  Watch(3.3f);
  EXPECT_FALSE(gazer.IsCanAttack());
  Watch(4);
  ASSERT_TRUE(beam.IsAttacking());
  Kill(gazer);
  // Nothing is stepped after the kill, so the beam must stop within the same call.
  EXPECT_FALSE(beam.IsAttacking());
}

}  // namespace
}  // namespace pyre
