/*
 * Flies the bullets that stand, fall, burst, stop short or home, and checks their speed, place or
 * remains after set waits. Guns hang on the enemy at (0, 4) and their bullets are read back from
 * the flying list, while the homing and splitting bullets come from PoolController through Spawn
 * and are set up by hand. Headings run counter-clockwise from straight up, so 90 points left and
 * 180 down.
 */
#include "battle/pools/PoolController.h"
#include "combat/bullets/BulletFollowLimitedTime.h"
#include "combat/bullets/SplitBullets.h"
#include "combat/shots/Quarry.h"
#include "combat/shots/ShotTest.h"

namespace pyre {
namespace {

class SpecialBulletTest : public ShotTest {
 protected:
  // The enemy is handed over here, before the caller's own Init with the numbers of that kind of
  // bullet. The object belongs to the pool, so a later Spawn may return one that has flown before.
  template <class Bullet>
  Bullet& Spawn(const std::string& name, Vec2 position) {
    auto* bullet = PoolController::Instance().Spawn<Bullet>(Template::Load("bullets/" + name), position);
    bullet->Init(enemy);
    return *bullet;
  }

  BulletFollowLimitedTime& Launch(float followSeconds) {
    auto& rocket = Spawn<BulletFollowLimitedTime>("homing-rocket", {3, 6});
    rocket.SetupInfoBullet(10, followSeconds, 1);
    rocket.Init(3, 6);
    return rocket;
  }
};

TEST_F(SpecialBulletTest, ASlowingBulletStandsAndGoesWhileASpeedingOneFliesOn) {
  DummyAt({0, -20});
  const std::string keys = "shot: waving-aimed, bullet: bullets/slowing, ways: 1, speed: 2, standTime: 1, endSpeed: ";
  Gun(keys + "0").Shot();
  Gun(keys + "3").Shot();
  RunSeconds(2.5f);
  EXPECT_EQ(Flying().at(0)->m_speed, 0);
  RunSeconds(0.6f);
  // The bullet with endSpeed 0 is gone by 3.1 seconds. Flying() skips its empty slot, so index 0
  // now means the second gun's bullet.
  ASSERT_EQ(Flying().size(), 1u);
  EXPECT_EQ(Flying()[0]->m_speed, 3);
}

TEST_F(SpecialBulletTest, LobbedBulletsEndUpFalling) {
  Gun("shot: curve, bullet: bullets/curving, count: 1, angle: 40, speed: 3").Shot();
  Gun("shot: linear, bullet: bullets/popping, count: 1, angle: 90").Shot();
  RunSeconds(0.25f);
  for (const SkornBullet* bullet : Flying()) EXPECT_GT(bullet->Position().y, 4.4f);
  RunSeconds(1.5f);
  for (const SkornBullet* bullet : Flying()) EXPECT_LT(bullet->Position().y, 2);
}

TEST_F(SpecialBulletTest, ANetStopsShortOfTheDragon) {
  Gun("shot: linear, bullet: bullets/spider-net, count: 1, speed: 8").Shot();
  RunSeconds(1.5f);
  const float share = Distance(Flying().at(0)->Position(), enemy->Position()) / 8;
  // The bounds stand for 4 to 6.8 units from the enemy; 1.5 seconds at an unbroken speed of 8
  // would cover 12.
  EXPECT_THAT(share, testing::AllOf(testing::Ge(0.5f), testing::Le(0.85f)));
}

TEST_F(SpecialBulletTest, ARocketBurstsAtTheSideIntoABallThatLastsFiveSeconds) {
  Gun("shot: linear, bullet: bullets/electric-rocket, count: 1, angle: 90, speed: 8, damage: 12").Shot();
  RunSeconds(5);
  const auto* ball = FindInScene<Boss1ElectricBall>();
  ASSERT_TRUE(ball && Flying().empty());
  EXPECT_EQ(ball->atk, 12);
  EXPECT_NEAR(ball->Position().x, -3.6f, 0.1f);
  // At speed 8 the rocket needs about 0.45 seconds to x = -3.6, so the ball is some 4.55 seconds
  // old above and 5.15 after this wait.
  RunSeconds(0.6f);
  EXPECT_FALSE(ball->IsActive());
}

TEST_F(SpecialBulletTest, AHomingRocketFollowsForItsOwnTimeAndNotItsLastLifes) {
  Launch(0.1f);
  RunFrames(2);
  // Two frames leave the first life's 0.1 seconds unfinished. If they carried over, the second
  // rocket would stop following long before its own 3 seconds.
  PoolController::Instance().RestoreAllBullet();
  Node& rocket = *Launch(3).GetNode();
  RunSeconds(3.1f);
  const float heading = rocket.Angle();
  EXPECT_NEAR(heading, HeadingOf(rocket.Position() - Quarry::Position()), 1);
  // The shift changes the direction to the quarry, so an unchanged angle shows that the following
  // has ended.
  rocket.Translate({-5, 0});
  RunSeconds(0.5f);
  EXPECT_EQ(rocket.Angle(), heading);
}

TEST_F(SpecialBulletTest, SplitBulletsBurstTowardTheirTargetButNotOffTheScreen) {
  HitCounter& target = DummyAt({2, -2});
  Spawn<BulletTargetTowardSplit>("split-timed", {0, 4}).Init(10, 10, 36, 1, target.GetNode());
  Spawn<BulletSplitTowardTarget>("split-near", {9, 4}).Init(10, 3, 5, 1, target.GetNode());
  RunSeconds(4);
  EXPECT_EQ(target.hits.size(), 1u);
  // One hit and nine pieces left make ten; the bullet that starts at x = 9 adds none.
  EXPECT_EQ(FindAllInScene<BulletNotSkorn>().size(), 9u);
}

}  // namespace
}  // namespace pyre
