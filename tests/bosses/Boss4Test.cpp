/*
 * Fires one bullet at a time from a shot described in text and checks how its speed changes as
 * simulated time passes. SpeedOfOne() clears the enemy bullets before it fires, so index 0 of
 * Flying() is the bullet just fired.
 */
#include "bosses/boss4/Boss4Bullets.h"
#include "combat/shots/ShotTest.h"

namespace pyre {
namespace {

class Boss4BulletTest : public ShotTest {
 protected:
  float SpeedOfOne(const std::string& bullet, float speed) {
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    Gun(fmt::format("shot: linear, bullet: bosses/kraken/{}, count: 1, speed: {}", bullet, speed)).Shot();
    return Flying().at(0)->m_speed;
  }
  static float Speed() { return Flying().at(0)->m_speed; }
};

TEST_F(Boss4BulletTest, TheShardSlowsEvenlyToItsEndSpeedAndKeepsIt) {
  // Its template: from the firing speed down to 1.6 over 2 s.
  SpeedOfOne("slowing", 6);
  RunSeconds(1);
  // Half of the 2 s has passed, so half of the drop: 6 - (6 - 1.6) / 2 = 3.8.
  EXPECT_NEAR(Speed(), 3.8f, 0.1f);
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(Speed(), 1.6f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Speed(), 1.6f);
}

TEST_F(Boss4BulletTest, AShardFiredSlowerThanItsEndSpeedTakesItAtOnce) {
  SpeedOfOne("slowing", 1);
  RunFrames(2);
  EXPECT_FLOAT_EQ(Speed(), 1.6f);
}

TEST_F(Boss4BulletTest, TheOrbLeavesSlowlyAndGathersItsFiringSpeed) {
  // Its template: from 0.8 up to the firing speed over 1.5 s.
  EXPECT_FLOAT_EQ(SpeedOfOne("gathering", 6), 0.8f);
  RunSeconds(0.75f);
  // Halfway through the 1.5 s: 0.8 + (6 - 0.8) / 2 = 3.4.
  EXPECT_NEAR(Speed(), 3.4f, 0.1f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Speed(), 6);
}

TEST_F(Boss4BulletTest, EachShotPlansAPooledBulletAfresh) {
  SpeedOfOne("gathering", 6);
  RunSeconds(2);
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  // The first bullet had reached 6. The next must start from 0.8 and stop at 4, so neither its age
  // nor its final speed may carry over.
  EXPECT_FLOAT_EQ(SpeedOfOne("gathering", 4), 0.8f);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Speed(), 4);
}

}  // namespace
}  // namespace pyre
