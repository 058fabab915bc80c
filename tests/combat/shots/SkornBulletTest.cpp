/*
 * Checks a single engine bullet's life: taken from the pool, listed in the manager's slots, flown,
 * and given back by contact, timer, clearing or catcher. The pool reuses its objects, so several
 * tests make sure that nothing of one life, such as a timer or a slot, reaches into the next.
 * Take() yields a bullet that holds a slot but stands still until Shot() is called on it. The last
 * test repeats this cycle with a full field and counts allocations.
 */
#include "combat/shots/ShotTest.h"
#include "dev/Allocations.h"
#include "engine/core/Random.h"
#include "engine/scene/Timers.h"
#include "foundation/events/GameEvents.h"

namespace pyre {
namespace {

class SkornBulletTest : public ShotTest {
 protected:
  SkornBullet* Take(Vec2 position = {1, 0}) { return pool.GetBullet(Template::Load("bullets/orb"), position, 0); }

  SkornObjectPool& pool = SkornObjectPool::Instance();
};

TEST_F(SkornBulletTest, TheLastMadeFreeBulletGoesIntoTheFirstEmptySlot) {
  const std::array made{Take(), Take(), Take(), Take()};
  // Bullet 2 is released twice, and the second release must not count, so one bullet of four stays
  // active.
  for (const int index : {2, 0, 2, 1}) made[index]->RecycleToPool();
  EXPECT_EQ(pool.GetActiveBulletsCount(), 1);
  for (int count = 0; count < 3; ++count) Take();
  // Free bullets return by the order in which they were made, newest first, not by the order of
  // release: 2, 1, 0 fill slots 0, 1 and 2, while 3 has kept its slot.
  EXPECT_THAT(Flying(), testing::ElementsAre(made[2], made[1], made[0], made[3]));
  // With none free any more, the pool has to make a new bullet.
  EXPECT_THAT(made, testing::Not(testing::Contains(Take())));
}

TEST_F(SkornBulletTest, HoweverABulletGoesItLeavesTheListAndItsTimersEnd) {
  SkornBullet* bullet = Take();
  Timers::After(bullet->ThisLife(), 0.1f, [] { ADD_FAILURE() << "a timer reached the bullet's next life"; });
  bullet->SetActive(false);
  // Getting the same object back is what gives the check its force: the old life's timer falls due
  // at 0.1 seconds, within this new life.
  EXPECT_EQ(Take(), bullet);
  RunSeconds(0.2f);
  // Here the bullet is destroyed instead of kept, so the pool must not hand it out again.
  pool.ReleaseBullet(bullet, true);
  EXPECT_EQ(SkornBulletManager::Instance().Count(), 0);
  EXPECT_FALSE(Take()->IsDestroyed());
}

TEST_F(SkornBulletTest, ItHoldsStillInItsWindowAndWhileTheGameIsPaused) {
  SkornBullet* bullet = Take();
  // It flies at speed 2 for one second, holds from 1 to 2, then flies on: y is -2 at 1.9 seconds
  // and -4 at 3.
  bullet->Shot({.speed = 2, .angle = 180, .pauseAndResume = true, .pauseTime = 1, .resumeTime = 2});
  bullet->ReleaseBullet(3.1f);
  RunSeconds(1.9f);
  EXPECT_NEAR(bullet->Position().y, -2, 0.05f);
  Time::SetScale(0);
  // No game time passes in these frames, so neither the flight nor the release due at 3.1 seconds
  // moves nearer.
  RunFrames(200);
  Time::SetScale(1);
  RunSeconds(1.1f);
  EXPECT_NEAR(bullet->Position().y, -4, 0.05f);
  RunSeconds(0.2f);
  EXPECT_TRUE(Flying().empty());
}

TEST_F(SkornBulletTest, ItHomesTheShortWayAtItsRate) {
  SkornBullet* bullet = Take({0, 0});
  Node* target = Make("at: [1, -6]");
  bullet->Shot({.steering = {.homing = true, .homingTarget = target, .homingAngleSpeed = 20}});
  RunSeconds(1);
  // The target lies at a heading of about 189.5. From 0 the way down through 360 is 170.5 degrees
  // and the way up 189.5, so one second at 20 gives 340, not 20.
  EXPECT_NEAR(bullet->GetNode()->Angle(), 340, 0.1f);
}

// Only the bullets built with a whirling picture or arms turn them, each at its own rate, whichever way they fly.
TEST_F(SkornBulletTest, WhirlingPicturesAndArmsTurnAtTheirRate) {
  const auto turnOf = [&](const char* path, const char* part) {
    SkornBullet* bullet = pool.GetBullet(Template::Load(path), {1, 0}, 0);
    bullet->Shot({.speed = 0.5f, .angle = 90});
    RunSeconds(0.5f);
    // Measured against the part's parent, so the bullet's own heading of 90 does not enter into
    // it.
    const float turn = bullet->GetNode()->Find(part)->LocalAngle();
    bullet->RecycleToPool();
    return turn;
  };
  EXPECT_NEAR(turnOf("bullets/star", "look"), 240 * 0.5f, 3);
  EXPECT_NEAR(turnOf("bullets/pinwheel", "Root"), 140 * 0.5f, 3);
  EXPECT_EQ(turnOf("bullets/orb", "look"), 0);
}

TEST_F(SkornBulletTest, ATurnBackBulletEndsAtItsTarget) {
  // Slowing by 40 from speed 20, the bullet stops after 0.5 seconds, 5 units out, and is back at
  // 1.0. The checks at 0.9 and 1.1 lie on either side. The path ".." leads from the gun to the
  // enemy.
  Gun("shot: nway, ways: 1, bullet: bullets/orb, speed: 20, accel: -40, returnTo: ..").Shot();
  RunSeconds(0.9f);
  EXPECT_EQ(Flying().size(), 1u);
  RunSeconds(0.2f);
  EXPECT_TRUE(Flying().empty());
}

TEST_F(SkornBulletTest, ContactsFollowTagsAndHealth) {
  int lifeSteals = 0;
  EventManager::Instance().AddListener<EventHpSS10>(Life(), [&](const EventHpSS10&) { ++lifeSteals; });
  HitCounter& target = DummyAt({0, 3});
  SkornBaseShot& shot = Gun("shot: linear, bullet: bullets/orb, count: 1, speed: 6");
  const auto hit = [&](const char* tag) {
    target.GetNode()->SetTag(tag);
    shot.Shot();
    // The target is 1 unit below the gun, about 0.17 seconds at speed 6.
    RunSeconds(0.3f);
    EXPECT_TRUE(Flying().empty()) << tag;
  };
  for (const char* tag : {"Rock", "Shield", "DestroyArea", "Player"}) hit(tag);
  target.impact = TypeEffectExploision::Effect_Explosion_Bullet_UnDestroyable;
  hit("Player");
  // Five shots land but only the two on the Player tag do damage. The event comes once in all,
  // though both of those hits count.
  EXPECT_THAT(target.hits, Near({30, 30}));
  EXPECT_EQ(lifeSteals, 1);
}

TEST_F(SkornBulletTest, ClearingOneSideLeavesTheOther) {
  SkornBullet* hostile = Take();
  Take()->isEnemyBullet = false;
  SkornBulletManager::Instance().RemoveAllBulletPlayer();
  EXPECT_THAT(Flying(), testing::ElementsAre(hostile));
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  EXPECT_TRUE(Flying().empty());
}

TEST_F(SkornBulletTest, TheCatchersTakeBackEveryKindOfBullet) {
  // The fixture has already made the timer and the manager, so the prefab's own are removed, as is
  // its bullets child.
  Make("{use: battle/shot-engine, SkornTimer: (remove), SkornBulletManager: (remove), children: {bullets: (remove)}}");
  for (const std::string& path : Template::List("bullets/")) {
    const bool isOfTheEngine = Template::Load(path).Prototype().Get<SkornBullet>();
    // The net is left out because it stops on its way, as its own test shows.
    if (!isOfTheEngine || path == "bullets/spider-net") continue;
    Gun("shot: circle, count: 4, speed: 12, bullet: " + path).Shot();
  }
  RunSeconds(4);
  for (const SkornBullet* bullet : Flying()) ADD_FAILURE() << bullet->Describe();
}

// Bullets that circle among targets, touching them and leaving, each fired anew on the same flight every two seconds
// (a hundred physics steps), as a long wave keeps the field full. The first rounds grow every pool and list to what
// the field needs; after them a frame takes no memory at all.
TEST_F(SkornBulletTest, AFullFieldTakesNoMemoryFrameAfterFrame) {
  constexpr int kBullets = 2000;
  constexpr int kRoundFrames = 120;
  for (int target = 0; target < 40; ++target) {
    // Five columns from -3 to 3 and eight rows from -5.25 to 5.25; the integer division target / 5
    // gives the row.
    Make("{layer: Player, collider: 0.3}")->SetPosition({target % 5 * 1.5f - 3, target / 5 * 1.5f - 5.25f});
  }
  struct Flight {
    Vec2 start;
    float angle;
  };
  std::vector<Flight> flights;
  for (int bullet = 0; bullet < kBullets; ++bullet) {
    flights.push_back({{Random::Range(-3.0f, 3.0f), Random::Range(-5.5f, 5.5f)}, Random::Range(0.0f, 360.0f)});
  }
  std::vector<Ref<SkornBullet>> bullets(kBullets);
  const auto flyRound = [&] {
    for (int frame = 0; frame < kRoundFrames; ++frame) {
      // Spreads the renewals over the round: frame 0 takes bullets 0, 120, 240 and so on, so each
      // bullet is renewed once a round and 16 or 17 in a frame.
      for (std::size_t index = frame; index < bullets.size(); index += kRoundFrames) {
        // Releasing first lets Take() reuse an object; the other order would need spare ones. In
        // the first round the references are still empty.
        if (bullets[index]) pool.ReleaseBullet(bullets[index]);
        bullets[index] = Take(flights[index].start);
        bullets[index]->Shot({.speed = 1.5f, .angle = flights[index].angle, .accelTurn = 180});
      }
      RunFrames(1);
    }
  };
  flyRound();
  flyRound();
  const std::int64_t before = AllocationCount();
  flyRound();
  EXPECT_EQ(AllocationCount() - before, 0);
  // Shows that the measured round really flew a full field.
  EXPECT_EQ(SkornBulletManager::Instance().Count(), kBullets);
}

}  // namespace
}  // namespace pyre
