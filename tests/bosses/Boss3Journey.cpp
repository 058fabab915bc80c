/*
 * Fights the third boss in two halves, each opened by the death of the parts before it, and ends
 * with its bare body. Other tests order single volleys from a part's emitter and follow the
 * bullets over time to check how they stop, burst, pulse, weave and home. Those tests first wait
 * until the boss is in place and clear the field, so that stray bullets do not mix with the ones
 * under test. Stomps from its footsteps come from a pool, which has a test of its own.
 */
#include "battle/effects/FXStomping.h"
#include "bosses/boss3/Boss3Controller.h"
#include "bosses/boss3/Boss3Parts.h"
#include "combat/bullets/BulletController.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

const EnemyCase kBosses[] = {
    {"Boss3", "y: 4", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(Boss3, EveryEnemyJourney, testing::ValuesIn(kBosses), EnemyCase::NameOf);

// The parts that can be hit together in the first half. All of them must die before those of the
// second open.
const std::vector<std::string> kFirstHalf = {"gun1-1", "gun1-2", "gun1-3", "gun1-4", "jaw", "gun3-l", "gun3-r"};
const std::vector<std::string> kSecondHalf = {"gun4-l", "gun4-r", "magma-core"};

class Boss3Journey : public GiantTest {
 protected:
  // Releases the boss and keeps a typed reference beside the fixture's general one, for the calls
  // that only its own controller has.
  void Meet() {
    GiantTest::Meet("{enemy: Boss3, y: 4}");
    boss = dynamic_cast<Boss3Controller*>(giant.Get());
  }

  Ref<Boss3Controller> boss;
};

TEST_F(Boss3Journey, IsFoughtHalfByHalfInEveryLife) {
  StartSandbox();
  // The second life shows that nothing is left over from the first: the guns start shut again and
  // open in the same order.
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    EXPECT_TRUE(Targets().empty());
    WatchUntil([&] { return !Targets().empty(); }, 20);
    EXPECT_THAT(Targets(), UnorderedElementsAreArray(kFirstHalf));
    Kill(kFirstHalf);
    // It walks further down, and its last guns open once it has braced.
    const float height = giant->Position().y;
    WatchUntil([&] { return !Targets().empty(); }, 20);
    EXPECT_LT(giant->Position().y, height - 2);
    EXPECT_THAT(Targets(), UnorderedElementsAreArray(kSecondHalf));
    Kill(kSecondHalf);
    EXPECT_THAT(Targets(), UnorderedElementsAre("Boss3"));
    // The body can be hit only now that every gun is gone. HP takes an amount of damage, so the
    // full hpMax kills at once.
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    // The wreck drifts out below the field, and goes back to its pool.
    WatchUntil([&] { return !giant->IsActive(); }, 40);
  }
}

TEST_F(Boss3Journey, ItsStompsGoBackToItsPoolAndAreUsedAgain) {
  StartSandbox();
  Meet();
  Watch(4);
  // Two for each footstep, each gone after 2 s.
  EXPECT_GT(boss->poolFXStomping.Count(), 0);
  Node* foot = giant->GetNode()->Find("foot-fl");
  // The pool is known to hold a stomp by now, so this call should take one out rather than make
  // another.
  FXStomping* reused = boss->SpawnFXStomping(foot);
  EXPECT_FALSE(boss->poolFXStomping.Holds(reused));
  Watch(0.05f);
  // A stomp waits a moment before it shows: still hidden after 0.05 s, visible by 0.15 s.
  EXPECT_FALSE(reused->IsActive());
  Watch(0.1f);
  EXPECT_TRUE(reused->IsActive());
  EXPECT_LT(Distance(reused->Position(), foot->Position()), 0.5f);
}

TEST_F(Boss3Journey, AVolleyOrderedBeforeItsDeathNeverFires) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return !Targets().empty(); }, 20);
  boss->Gun1Shot();
  giant->ForceDie();
  // Cleared after the death, so that any bullet counted later must come from the volley that was
  // still pending.
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(1.5f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(Boss3Journey, TheFlankGunsFireTheirWavesByTurnsAndDeadGunsNothing) {
  StartSandbox();
  Meet();
  auto& gun = dynamic_cast<PartGun4Boss3&>(Part("gun4-l"));
  std::vector<int> waves;
  for (int volley = 0; volley < 4; ++volley) {
    // Read before each shot, so the list holds the wave about to be fired: 0, 1, 0, 1.
    waves.push_back(gun.num);
    dynamic_cast<Boss3Gun&>(gun).PartDoShoot();
  }
  EXPECT_EQ(waves, (std::vector<int>{0, 1, 0, 1}));
  Kill({"gun1-1"});
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  // Orders the dead gun to fire directly, without going through the boss, so the gun itself must
  // refuse.
  dynamic_cast<Boss3Gun&>(Part("gun1-1")).PartDoShoot();
  Watch(0.5f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

// Collects the bullets of one type that are in flight. Those that are not shooting are skipped, so
// spent ones do not count.
template <class Bullet>
std::vector<Bullet*> Flying() {
  std::vector<Bullet*> flying;
  for (Bullet* bullet : FindAllInScene<Bullet>()) {
    if (bullet->shooting()) flying.push_back(bullet);
  }
  return flying;
}

TEST_F(Boss3Journey, ItsBulletsStopAndGoBurstOnceAndPulseWithoutGoingBack) {
  StartSandbox();
  Meet();
  // In its place, before its first volley, so that only these fly.
  WatchUntil([&] { return !Targets().empty(); }, 20);
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Part("gun1-1").Emitter().Wave(0).Shot();
  Watch(0.05f);
  ASSERT_FALSE(Flying<BulletGun2Boss3>().empty());
  BulletGun2Boss3& stopGo = *Flying<BulletGun2Boss3>().front();
  // Lets time pass and returns how far the bullet got. Calls whose result is dropped step over a
  // change between flying and resting, so the measured spans lie wholly within one or the other:
  // 0.05 to 0.35 s flying, 0.45 to 0.6 s at rest.
  const auto travel = [&](float seconds) {
    const Vec2 from = stopGo.Position();
    Watch(seconds);
    return Distance(from, stopGo.Position());
  };
  EXPECT_GT(travel(0.3f), 0.2f);  // flies 0.4 s
  travel(0.1f);
  EXPECT_LT(travel(0.15f), 0.01f);  // holds still until 0.6 s
  EXPECT_GT(travel(0.15f), 0.1f);   // then goes 0.2 s
  travel(0.1f);
  EXPECT_LT(travel(0.12f), 0.01f);  // and stops 0.2 s

  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Part("magma-core").Emitter().Wave(0).Shot();
  Watch(0.5f);
  // At 0.5 s the three bombs are still whole; by 0.65 s they must have burst.
  EXPECT_EQ(Flying<BulletGun5Boss3>().size(), 3u);
  EXPECT_TRUE(Flying<BulletSupportGun5Boss3>().empty());
  Watch(0.15f);
  // Each bomb burst once, into one of the two support patterns.
  EXPECT_TRUE(Flying<BulletGun5Boss3>().empty());
  ASSERT_FALSE(Flying<BulletSupportGun5Boss3>().empty());
  BulletSupportGun5Boss3& pulse = *Flying<BulletSupportGun5Boss3>().front();
  // Taken at launch, because the pulse changes m_speed itself.
  const float launch = pulse.m_speed;
  Watch(0.7f);
  EXPECT_NEAR(pulse.m_speed, launch / 1.5f, launch * 0.2f);
  // Follows the pulse for at most 240 frames, or 4 s, and stops early if the bullet ends. A speed
  // below zero would send it backward.
  for (int frame = 0; frame < 240 && pulse.shooting(); ++frame) {
    Watch(1.0f / 60);
    EXPECT_GE(pulse.m_speed, 0);
  }
}

TEST_F(Boss3Journey, ItsFlankGunsWeaveMirroredAndItsJawDartsSwingTowardTheDragon) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return !Targets().empty(); }, 20);
  // Each flank wave's first fan, 0.2 s out, as turns from straight down.
  const auto weave = [&](int wave) {
    // Stops the wave before as well as clearing its bullets, or its later fans would mix with this
    // one.
    Part("gun4-l").Emitter().ForceStopShooting();
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    Part("gun4-l").Emitter().Wave(wave).Shot();
    Watch(0.2f);
    std::vector<float> turns;
    for (const BulletGun4Boss3* bullet : Flying<BulletGun4Boss3>())
      turns.push_back(DeltaAngle(180, bullet->GetNode()->Angle()));
    // The scene gives the bullets in no promised order, so sorting makes the two waves comparable.
    std::ranges::sort(turns);
    return turns;
  };
  const std::vector<float> plain = weave(0);
  std::vector<float> mirrored = weave(1);
  ASSERT_EQ(plain.size(), 3u);
  ASSERT_EQ(mirrored.size(), plain.size());
  // Mirroring turns the order round. Turns of -20, 5 and 30 mirror to -30, -5 and 20, and read
  // backward each is the negative of its partner.
  std::ranges::reverse(mirrored);
  for (std::size_t way = 0; way < plain.size(); ++way) EXPECT_NEAR(plain[way], -mirrored[way], 0.5f);
  // If the middle bullet flew straight, its turn would be near zero and would match its mirror
  // without any weaving.
  EXPECT_GT(std::abs(plain[1]), 1) << "the middle one weaves";

  // A swinging dart leaves straight down, and then bends toward a dragon far to the left.
  PlaceDragon({-3.5f, -6});
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Part("jaw").Emitter().Wave(0).Shot();
  Watch(1.0f / 60);
  ASSERT_FALSE(Flying<BulletGun1Boss3>().empty());
  BulletGun1Boss3& dart = *Flying<BulletGun1Boss3>().front();
  const float launch = dart.GetNode()->Angle();
  Watch(0.05f);
  // For its first moments the dart keeps its launch angle; the homing comes later.
  EXPECT_NEAR(DeltaAngle(launch, dart.GetNode()->Angle()), 0, 0.01f);
  Watch(0.6f);
  // Compares the angle still left to the target now and at launch: the dart must have come at
  // least 5 degrees nearer, without having to reach it.
  EXPECT_LT(std::abs(DeltaAngle(dart.GetNode()->Angle(), dart.angleTarget)),
            std::abs(DeltaAngle(launch, dart.angleTarget)) - 5);
}

TEST_F(Boss3Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: Boss3, y: 4}]", 30, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::Boss3; }, 10);
    giant = Battle().listEnemy.front();
    // Each pass waits for a round of parts and kills it. When the last part has died, the body can
    // be hit in the same pass, so the loop ends without waiting for targets again.
    while (!giant->isDie) {
      WatchUntil([&] { return !Targets().empty(); }, 30);
      Kill(Targets());
      if (giant->IsCanAttack()) giant->HP(giant->hpMax);
    }
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
