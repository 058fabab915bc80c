/*
 * Follows the carrier VyB3, which comes into battle with two escorts and a bomb inside its node,
 * through launch, death, departure and reuse. Each test releases a carrier, waits until it is in
 * view and then picks its riders out of the battle's list by kind. Whether a rider is still
 * carried is read from the node tree, and whether it is still in battle from the list.
 */
#include <algorithm>

#include "battle/level/MapController.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"

namespace pyre {
namespace {

const EnemyCase kVySwarm[] = {
    {"VyB3", "x: 1.5", EnemyCase::kUncounted},
};
INSTANTIATE_TEST_SUITE_P(VySwarm, EveryEnemyJourney, testing::ValuesIn(kVySwarm), EnemyCase::NameOf);

class VySwarmJourney : public LoneEnemyTest {
 protected:
  void SetUp() override {
    LoneEnemyTest::SetUp();
    // With a million health the dragon can take hits through watches of up to 30 seconds.
    Dragon().Hp = Dragon().HpMax = 1e6f;
  }

  /// The listed enemies of a kind, in list order.
  static std::vector<EnemyController*> Listed(TypeEnemy kind) {
    // The result is a copy, so a caller can kill the enemies in it while the battle's own list
    // changes.
    std::vector<EnemyController*> found;
    for (EnemyController* enemy : Battle().listEnemy) {
      if (enemy->typeEnemy == kind) found.push_back(enemy);
    }
    return found;
  }
  static bool IsListed(EnemyController* enemy) {
    // Only addresses are compared, so a pooled enemy that is given out again counts as listed once
    // more.
    return std::ranges::any_of(Battle().listEnemy, [enemy](EnemyController* listed) { return listed == enemy; });
  }

  void WatchUntil(const std::function<bool()>& done, float patience = 20) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // default patience allows 20 * 60 = 1200 frames.
    for (int frame = 0; frame < RoundToInt(patience * 60) && !done(); ++frame) Watch(1.0f / 60);
    ASSERT_TRUE(done());
  }

  EnemyController& ReleaseCarrier(const std::string& wave = "{enemy: VyB3, x: 1.5}") {
    EnemyController& carrier = ReleaseOne(wave);
    // The launch delay counts from the moment of coming into view, so every time a test measures
    // starts here.
    WatchUntil([&] { return carrier.IsEnemyInScreen(); });
    return carrier;
  }
};

TEST_F(VySwarmJourney, TheCarrierLetsItsEscortsAndBombGoTwoSecondsAfterItComesIntoView) {
  EnemyController& carrier = ReleaseCarrier();
  const auto escorts = Listed(TypeEnemy::Enemy_VyB3_Enemy);
  const auto bombs = Listed(TypeEnemy::Enemy_VyB3_Bomb);
  ASSERT_EQ(escorts.size(), 2u);
  ASSERT_EQ(bombs.size(), 1u);
  // The checks at 1.9 and 2.1 seconds enclose the launch at two.
  Watch(1.9f);
  for (EnemyController* rider : {escorts[0], escorts[1], bombs[0]})
    EXPECT_TRUE(rider->GetNode()->IsInside(carrier.GetNode()));
  Watch(0.2f);
  const Vec2 bombAt = bombs[0]->Position();
  EXPECT_FALSE(bombs[0]->GetNode()->IsInside(carrier.GetNode()));
  // The expected angle is the heading from the dragon to the bomb, the reverse of the way it
  // flies.
  EXPECT_NEAR(bombs[0]->GetNode()->Angle(), WrapAngle(HeadingOf(bombAt - Dragon().Position())), 1);
  Watch(0.6f);
  for (EnemyController* escort : escorts) {
    const float heading = WrapAngle(escort->GetNode()->Angle());
    EXPECT_GE(heading, 160);
    EXPECT_LE(heading, 199);
    // An escort's heading is a whole number of degrees from 160 to 199, on either side of straight
    // back.
    EXPECT_EQ(heading, std::round(heading));
  }
  // The escorts climb back up the field and the bomb closes on the dragon.
  const float escortHeight = escorts[0]->Position().y;
  const float bombDistance = Distance(bombs[0]->Position(), Dragon().Position());
  Watch(0.5f);
  EXPECT_GT(escorts[0]->Position().y, escortHeight);
  EXPECT_LT(Distance(bombs[0]->Position(), Dragon().Position()), bombDistance);
}

TEST_F(VySwarmJourney, ABombWithoutEscortsRidesOnAndLeavesTheBattleWithItsCarrier) {
  // Once by flying out of the field, once taken away at once.
  for (const bool isTakenAway : {false, true}) {
    SCOPED_TRACE(isTakenAway);
    EnemyController& carrier = ReleaseCarrier();
    EnemyController* bomb = Listed(TypeEnemy::Enemy_VyB3_Bomb).front();
    const auto escorts = Listed(TypeEnemy::Enemy_VyB3_Enemy);
    WatchUntil([&] { return escorts[0]->IsCanAttack() && escorts[1]->IsCanAttack(); });
    for (EnemyController* escort : escorts) Kill(*escort);
    ASSERT_THAT(Listed(TypeEnemy::Enemy_VyB3_Enemy), testing::IsEmpty());
    // Three seconds is longer than the launch delay, so a bomb that needed no escorts to launch
    // would be gone by now.
    Watch(3);
    EXPECT_TRUE(bomb->GetNode()->IsInside(carrier.GetNode()));
    if (isTakenAway) carrier.RemoveEnemyToPool();
    WatchUntil([&] { return !IsListed(&carrier); }, 30);
    EXPECT_FALSE(IsListed(bomb));
    EXPECT_TRUE(Battle().listEnemy.empty());
    EXPECT_FALSE(bomb->IsActive());
  }
  Battle().mapController->IsWaveEnd = true;
  // With no enemy to remove, the call only lets the battle see that the last wave is over and its
  // list is empty.
  Battle().RemoveEnemy(nullptr, false);
  EXPECT_TRUE(Battle().IsEndGameLevel);
}

TEST_F(VySwarmJourney, KillingTheCarrierKillsWhatItStillHasLaunchedOrNot) {
  // Half a second is before the launch and two and a half are after it.
  for (const float seconds : {0.5f, 2.5f}) {
    SCOPED_TRACE(seconds);
    EnemyController& carrier = ReleaseCarrier();
    Watch(seconds);
    Kill(carrier);
    EXPECT_TRUE(Battle().listEnemy.empty());
    // Neither the carrier nor what it carries is any of the level's progress.
    EXPECT_EQ(Kills(), 0);
  }
}

TEST_F(VySwarmJourney, AnEscortThatFlewAwayIsNotKilledByItsOldCarrierInItsNextLife) {
  EnemyController& first = ReleaseCarrier("{enemy: VyB3, x: -1}");
  // A carrier that stands still stays in the battle while its escorts fly off and return to the
  // pool.
  first.speed = 0;
  const auto escorts = Listed(TypeEnemy::Enemy_VyB3_Enemy);
  WatchUntil([&] { return !IsListed(escorts[0]) && !IsListed(escorts[1]); });
  EnemyController& second = ReleaseCarrier("{enemy: VyB3, x: 2.5}");
  ASSERT_NE(&second, &first);
  const auto reused = Listed(TypeEnemy::Enemy_VyB3_Enemy);
  ASSERT_EQ(reused.size(), 2u);
  // Unless at least one escort is the same object as before, the test would prove nothing.
  EXPECT_TRUE(std::ranges::count(reused, escorts[0]) + std::ranges::count(reused, escorts[1]) > 0)
      << "the pool did not hand the escorts on";
  Kill(first);
  for (EnemyController* escort : reused) {
    EXPECT_FALSE(escort->isDie);
    EXPECT_TRUE(escort->GetNode()->IsInside(second.GetNode()));
  }
}

}  // namespace
}  // namespace pyre
