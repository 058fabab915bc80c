// How the small kinds of the second series leave, hide and come back.

#include <memory>

#include "battle/pools/PoolController.h"
#include "combat/movers/SplineAnimator.h"
#include "enemies/LoneEnemyTest.h"
#include "enemies/vy/VyShooter.h"
#include "engine/scene/Layers.h"

namespace pyre {
namespace {

using VySmallJourney = LoneEnemyTest;

bool IsListed(const EnemyController& enemy) {
  return std::ranges::any_of(Battle().listEnemy, [&](const auto& each) { return each.Get() == &enemy; });
}

struct EdgeCase {
  std::string wave;
  Vec2 beyond;
};

// A flyer that has been seen leaves by whatever edge it goes out through, so that the level can end.
TEST_F(VySmallJourney, AFlyerThatHasBeenSeenLeavesByAnyEdge) {
  const EdgeCase cases[] = {
      {"{enemy: VyF2, x: -1}", {-7, 0}},      {"{enemy: VyF2, x: 1}", {0, 10}},
      {"{enemy: VyF5, x: 1, y: -6}", {7, 0}}, {"{enemy: VyF5, x: -1, y: -6}", {0, 10}},
      {"{enemy: VyBA1, y: -4}", {-7, 2}},     {"{enemy: VyBA1, y: -4}", {1, 10}},
  };
  for (const EdgeCase& each : cases) {
    SCOPED_TRACE(each.wave);
    EnemyController& enemy = ReleaseOne(each.wave);
    for (int frame = 0; frame < 60 * 20 && !enemy.IsEnemyInScreen(); ++frame) Watch(1.0f / 60);
    Watch(0.5f);
    ASSERT_TRUE(IsListed(enemy)) << "it left before the test moved it";
    tween::KillInside(enemy.GetNode());
    enemy.SetPosition(each.beyond);
    Watch(0.1f);
    EXPECT_FALSE(IsListed(enemy));
  }
}

// A charge or a dive toward a dragon that sits on the enemy has no direction; it goes straight down.
TEST(FlightAlongTest, AZeroDirectionBecomesStraightDown) {
  EXPECT_EQ(FlightAlong(Vec2(0)), kDown);
  EXPECT_EQ(FlightAlong(Vec2(1, 0)), Vec2(1, 0));
}

// Its clock runs only on the screen, so a gun placed beyond it leaves when it would have fired.
TEST_F(VySmallJourney, AnAmbushGunPlacedOffTheScreenStillLeaves) {
  EnemyController& gun = ReleaseOne("{enemy: VyG2, x: 6, y: -5}");
  Watch(12);
  EXPECT_FALSE(IsListed(gun));
  EXPECT_FALSE(gun.isDie) << "leaving is no death";
}

// Moving one member's path down must not move those that fly the same path behind it.
TEST(SplineAnimatorTest, MovingAPathDownMovesOnlyTheMembersOwn) {
  const auto shared = std::make_shared<Spline>(std::vector<Vec2>{{0, 0}, {0, -4}});
  SplineAnimator first;
  SplineAnimator second;
  first.spline = second.spline = shared;
  first.AddPosLine(-0.5f);
  first.AddPosLine(-0.5f);
  EXPECT_EQ(second.spline->Origin(), Vec2(0, 0));
  EXPECT_EQ(first.spline->Origin(), Vec2(0, -2));
  EXPECT_EQ(shared->Origin(), Vec2(0, 0));
}

// A fish that the pool takes back and gives out again still leaps, and so can still be hit.
TEST_F(VySmallJourney, AReusedFishStillLeapsOutOfReachAndBack) {
  std::set<EnemyController*> pools;
  for (int life = 0; life < 3; ++life) {
    EnemyController& pool = ReleaseOne("{enemy: VyFL1, y: -4}");
    pools.insert(&pool);
    bool wasInReach = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      Watch(1.0f / 60);
      wasInReach |= pool.GetListEnemyCanAttack().size() > 0;
    }
    EXPECT_TRUE(wasInReach) << "life " << life;
    Battle().RemoveEnemy(&pool, true);
  }
  EXPECT_EQ(pools.size(), 1u) << "the pool did not reuse it";
}

// The spray keeps its own time, and goes back whatever became of its rammer.
TEST_F(VySmallJourney, TheSurfacingSprayGoesBackWhenTheRammerHasGoneFirst) {
  EnemyController& rammer = ReleaseOne("{enemy: VyR1, x: 1, y: -5}");
  Node* spray = Battle().poolController->SpawnFxFlyUpVyR1(Template::Load("bases/vy/splash"), rammer.Position(), 2);
  Battle().RemoveEnemy(&rammer, true);
  Watch(1.9f);
  EXPECT_FALSE(PoolController::IsStored(*spray));
  Watch(0.2f);
  EXPECT_TRUE(PoolController::IsStored(*spray));
}

// On the ground it is one of the ground's enemies; once it has taken off, one of the flyers.
TEST_F(VySmallJourney, TheWalkerIsOnTheGroundsLayerUntilItTakesOff) {
  EnemyController& walker = ReleaseOne("{enemy: VyF5, x: 1, y: -6}");
  Watch(1);
  EXPECT_EQ(walker.GetNode()->Layer(), Layers::Index("EnemyGround"));
  // It walks 12.8 units at 1.1 a second, and is in the air 1.1 s after it arrives.
  Watch(12);
  EXPECT_EQ(walker.GetNode()->Layer(), Layers::Index("EnemySky"));
}

}  // namespace
}  // namespace pyre
