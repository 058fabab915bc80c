/*
 * Follows the VyB3 carrier with its two escorts and bomb, and the VyEgg that the dragon rescues by
 * staying near it. The carrier journeys find the riders in the battle's enemy list and tell riding
 * from launched by whether a rider's node is still inside the carrier's. The egg journeys move egg
 * or dragon in and out of reach and read the link and progress from the egg's own nodes. The last
 * journey plays a whole level, from the random egg drop to the level's end.
 */
#include <algorithm>

#include "battle/items/BaseItem.h"
#include "battle/items/ItemController.h"
#include "battle/level/MapController.h"
#include "battle/level/WaveSpawner.h"
#include "combat/CombatRules.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/Image.h"
#include "player/PlayerInput.h"

namespace pyre {
namespace {

const EnemyCase kVyCarriers[] = {
    {"VyB3", "x: 1.5", EnemyCase::kUncounted},
    {"VyEgg", "x: 1", EnemyCase::kHarmless | EnemyCase::kUncounted},
    {"VyEgg_Creep", "y: -10", EnemyCase::kHarmless | EnemyCase::kUnkillable},
};
INSTANTIATE_TEST_SUITE_P(VyCarriers, EveryEnemyJourney, testing::ValuesIn(kVyCarriers), EnemyCase::NameOf);

class VyHaulerJourney : public LoneEnemyTest {
 protected:
  void SetUp() override {
    LoneEnemyTest::SetUp();
    // Both current and maximum health are raised, after the base has set up the battle, so that
    // the dragon outlasts the long watches.
    Dragon().Hp = Dragon().HpMax = 1e6f;
  }

  /// The listed enemies of a kind, in list order.
  static std::vector<EnemyController*> Listed(TypeEnemy kind) {
    // The result is a separate list of pointers, so a test can go on using it while kills shrink
    // the battle's own list.
    std::vector<EnemyController*> found;
    for (EnemyController* enemy : Battle().listEnemy) {
      if (enemy->typeEnemy == kind) found.push_back(enemy);
    }
    return found;
  }
  static bool IsListed(EnemyController* enemy) {
    // Only addresses are compared, so this also works for an enemy that has already left the
    // battle.
    return std::ranges::any_of(Battle().listEnemy, [enemy](EnemyController* listed) { return listed == enemy; });
  }

  // Patience is in seconds: 20 allows 1200 frames. The condition is asked once more after the
  // loop, so one with side effects must add nothing when repeated in the same frame. The fatal
  // assertion leaves only this helper; the calling test goes on.
  void WatchUntil(const std::function<bool()>& done, float patience = 20) {
    for (int frame = 0; frame < RoundToInt(patience * 60) && !done(); ++frame) Watch(1.0f / 60);
    ASSERT_TRUE(done());
  }

  EnemyController& ReleaseCarrier(const std::string& wave = "{enemy: VyB3, x: 1.5}") {
    EnemyController& carrier = ReleaseOne(wave);
    // Returning only once the carrier is on screen gives the tests a common zero for their
    // timings, since the launch is counted from that moment.
    WatchUntil([&] { return carrier.IsEnemyInScreen(); });
    return carrier;
  }
};

TEST_F(VyHaulerJourney, TheCarrierLetsItsEscortsAndBombGoTwoSecondsAfterItComesIntoView) {
  EnemyController& carrier = ReleaseCarrier();
  const auto escorts = Listed(TypeEnemy::Enemy_VyB3_Enemy);
  const auto bombs = Listed(TypeEnemy::Enemy_VyB3_Bomb);
  ASSERT_EQ(escorts.size(), 2u);
  ASSERT_EQ(bombs.size(), 1u);
  Watch(1.9f);
  for (EnemyController* rider : {escorts[0], escorts[1], bombs[0]})
    EXPECT_TRUE(rider->GetNode()->IsInside(carrier.GetNode()));
  // This brings the watch to 2.1 seconds, just past the launch, after 1.9 seconds in which all
  // three had to be still aboard.
  Watch(0.2f);
  const Vec2 bombAt = bombs[0]->Position();
  EXPECT_FALSE(bombs[0]->GetNode()->IsInside(carrier.GetNode()));
  // The angle is that of the line from the dragon to the bomb, within one degree.
  EXPECT_NEAR(bombs[0]->GetNode()->Angle(), WrapAngle(HeadingOf(bombAt - Dragon().Position())), 1);
  Watch(0.6f);
  for (EnemyController* escort : escorts) {
    const float heading = WrapAngle(escort->GetNode()->Angle());
    // Escort headings are whole degrees from 160 to 199, both ends included, so forty values are
    // possible.
    EXPECT_GE(heading, 160);
    EXPECT_LE(heading, 199);
    EXPECT_EQ(heading, std::round(heading));
  }
  // The escorts climb back up the field and the bomb closes on the dragon.
  const float escortHeight = escorts[0]->Position().y;
  const float bombDistance = Distance(bombs[0]->Position(), Dragon().Position());
  Watch(0.5f);
  EXPECT_GT(escorts[0]->Position().y, escortHeight);
  EXPECT_LT(Distance(bombs[0]->Position(), Dragon().Position()), bombDistance);
}

TEST_F(VyHaulerJourney, ABombWithoutEscortsRidesOnAndLeavesTheBattleWithItsCarrier) {
  // Once by flying out of the field, once taken away at once.
  for (const bool isTakenAway : {false, true}) {
    SCOPED_TRACE(isTakenAway);
    EnemyController& carrier = ReleaseCarrier();
    EnemyController* bomb = Listed(TypeEnemy::Enemy_VyB3_Bomb).front();
    const auto escorts = Listed(TypeEnemy::Enemy_VyB3_Enemy);
    // The escorts are killed as soon as both can be hit, while they should still be aboard.
    WatchUntil([&] { return escorts[0]->IsCanAttack() && escorts[1]->IsCanAttack(); });
    for (EnemyController* escort : escorts) Kill(*escort);
    ASSERT_THAT(Listed(TypeEnemy::Enemy_VyB3_Enemy), testing::IsEmpty());
    // Three seconds is well past the two-second launch, so a bomb still aboard shows that the
    // launch did not take place without the escorts.
    Watch(3);
    EXPECT_TRUE(bomb->GetNode()->IsInside(carrier.GetNode()));
    if (isTakenAway) carrier.RemoveEnemyToPool();
    // Longer patience than usual, because in the first round the carrier has to fly the whole way
    // out.
    WatchUntil([&] { return !IsListed(&carrier); }, 30);
    EXPECT_FALSE(IsListed(bomb));
    EXPECT_TRUE(Battle().listEnemy.empty());
    EXPECT_FALSE(bomb->IsActive());
  }
  Battle().mapController->IsWaveEnd = true;
  // With the waves marked as over and nobody listed, a removal that names no enemy must be enough
  // to end the level. It would not end if a rider were still counted.
  Battle().RemoveEnemy(nullptr, false);
  EXPECT_TRUE(Battle().IsEndGameLevel);
}

TEST_F(VyHaulerJourney, KillingTheCarrierKillsWhatItStillHasLaunchedOrNot) {
  // Half a second is before the launch and 2.5 seconds after it, so the riders are killed once
  // aboard and once in flight.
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

TEST_F(VyHaulerJourney, AnEscortThatFlewAwayIsNotKilledByItsOldCarrierInItsNextLife) {
  EnemyController& first = ReleaseCarrier("{enemy: VyB3, x: -1}");
  // Standing still keeps the first carrier in the battle while its escorts fly off and return to
  // the pool.
  first.speed = 0;
  const auto escorts = Listed(TypeEnemy::Enemy_VyB3_Enemy);
  WatchUntil([&] { return !IsListed(escorts[0]) && !IsListed(escorts[1]); });
  EnemyController& second = ReleaseCarrier("{enemy: VyB3, x: 2.5}");
  ASSERT_NE(&second, &first);
  const auto reused = Listed(TypeEnemy::Enemy_VyB3_Enemy);
  ASSERT_EQ(reused.size(), 2u);
  // At least one old escort must ride with the second carrier; otherwise killing the first would
  // prove nothing about reuse.
  EXPECT_TRUE(std::ranges::count(reused, escorts[0]) + std::ranges::count(reused, escorts[1]) > 0)
      << "the pool did not hand the escorts on";
  // The old carrier must no longer reach escorts that now belong to another. They are still inside
  // the second carrier, as its launch has not come yet.
  Kill(first);
  for (EnemyController* escort : reused) {
    EXPECT_FALSE(escort->isDie);
    EXPECT_TRUE(escort->GetNode()->IsInside(second.GetNode()));
  }
}

/// An egg held still beside the dragon, which the test moves in and out of its reach.
class VyEggJourney : public VyHaulerJourney {
 protected:
  static constexpr float kReach = 1.6f;
  static constexpr float kRescueSeconds = 2.5f;

  void SetUp() override {
    VyHaulerJourney::SetUp();
    egg = &ReleaseOne("{enemy: VyEgg, x: 0}");
    // With no speed of its own, the egg stays exactly where the tests put it.
    egg->speed = 0;
    dynamic_cast<IVyEgg&>(*egg).SetEggColor(VyEggColor::GOLD);
    // One unit is inside the reach of 1.6, so the rescue runs from the first watched frame.
    Beside(1);
  }

  /// Puts the egg that far above the dragon.
  void Beside(float distance) const { egg->SetPosition(Dragon().Position() + Vec2{0, distance}); }

  float Progress() const { return egg->GetNode()->Find("imgProgress")->Get<Image>()->GetFill(); }
  bool IsLinked() const { return egg->GetNode()->Find("lineConnector")->Get<LineRenderer>()->IsEnabled(); }
  /// The egg coins that lie on the field now.
  static std::set<BaseItem*> Coins() {
    std::set<BaseItem*> coins;
    for (BaseItem* item : Battle().itemController->ListItems()) {
      if (item->type == TypeItem::Coin_VyEgg && item->IsActive()) coins.insert(item);
    }
    return coins;
  }

  EnemyController* egg = nullptr;
};

TEST_F(VyEggJourney, OneFrameOutOfReachLosesAllProgress) {
  Watch(kRescueSeconds - 0.2f);
  EXPECT_TRUE(IsLinked());
  // After 2.3 of 2.5 seconds the ring should be about 0.92 full.
  EXPECT_NEAR(Progress(), (kRescueSeconds - 0.2f) / kRescueSeconds, 0.02f);
  Beside(kReach + 0.1f);
  // A single frame at 1.7 units is enough to break the link and empty the ring.
  Watch(1.0f / 60);
  EXPECT_FALSE(IsLinked());
  EXPECT_EQ(Progress(), 0);
  Beside(kReach - 0.1f);
  // Another 2.3 seconds makes 4.6 in reach altogether, more than a rescue needs, yet the egg must
  // not hatch because the first stretch was lost.
  Watch(kRescueSeconds - 0.2f);
  EXPECT_FALSE(egg->isDie);
  EXPECT_THAT(Listed(TypeEnemy::Enemy_VyEgg_Creep), testing::IsEmpty());
}

TEST_F(VyEggJourney, ARescuedEggHatchesOneCreepOfItsColourWhichShedsTenCoinsOnItsWayOut) {
  Watch(kRescueSeconds + 0.1f);
  // The egg may be caught either dying or already gone, and both count as hatched.
  EXPECT_TRUE(egg->isDie || !egg->IsActive());
  const auto creeps = Listed(TypeEnemy::Enemy_VyEgg_Creep);
  ASSERT_EQ(creeps.size(), 1u);
  EnemyController* creep = creeps.front();
  EXPECT_TRUE(creep->GetNode()->Find("gold")->IsActiveSelf());
  EXPECT_FALSE(creep->GetNode()->Find("green")->IsActiveSelf());
  EXPECT_TRUE(creep->GetListEnemyCanAttack().empty());
  // The coins fall as it climbs; each is counted as it appears.
  int dropped = 0;
  std::set<BaseItem*> lying = Coins();
  WatchUntil([&] {
    const std::set<BaseItem*> now = Coins();
    // Only coins absent in the frame before are added. If three lie there and two more appear, the
    // total grows by two. Updating the remembered set in the same call makes the repeated final
    // evaluation add zero.
    dropped += static_cast<int>(std::ranges::count_if(now, [&](BaseItem* coin) { return !lying.contains(coin); }));
    lying = now;
    return !IsListed(creep);
  });
  EXPECT_EQ(dropped, 10);
  EXPECT_TRUE(Battle().listEnemy.empty());
  EXPECT_EQ(Kills(), 0);
}

TEST_F(VyEggJourney, AShotEggGivesNothing) {
  // At 2.6 units the egg is out of reach, so no rescue can mix with the kill.
  Beside(kReach + 1);
  const auto itemsBefore = Battle().itemController->ListItems().size();
  Kill(*egg);
  Watch(0.5f);
  EXPECT_TRUE(Battle().listEnemy.empty());
  EXPECT_EQ(Battle().itemController->ListItems().size(), itemsBefore);
}

TEST_F(VyEggJourney, CanBeLinkedUntilHalfAUnitBelowTheField) {
  Beside(kReach + 1);
  PlaceDragon({-3.4f, GameManager::tranSideBottom.y + 0.6f});
  // Clear of the dragon's body, which would break it.
  const std::pair<float, bool> heights[] = {{0.3f, true}, {-0.3f, true}, {-0.7f, false}};
  // With the dragon 0.6 above the bottom edge and 0.8 to the side, the distances are about 0.85,
  // 1.20 and 1.53. Even the last is within 1.6, so it is the height below the field that breaks
  // the link, not the reach.
  for (const auto& [aboveBottom, isLinked] : heights) {
    SCOPED_TRACE(aboveBottom);
    egg->SetPosition({Dragon().Position().x + 0.8f, GameManager::tranSideBottom.y + aboveBottom});
    if (isLinked) {
      ASSERT_LT(Distance(egg->Position(), Dragon().Position()), kReach);
    }
    Watch(1.0f / 30);
    EXPECT_EQ(IsLinked(), isLinked);
    EXPECT_EQ(egg->IsEnemyInScreen(), isLinked);
  }
}

/// A level that drops a rescue egg soon after it begins.
class VyEggLevelJourney : public BattleTest {
 protected:
  // The only listed wave comes at 14 seconds, which leaves the time before it to the random egg.
  static constexpr const char* kLevel =
      "[{at: 14, enemy: A1, x: 2}], isRandomVyEggIngame: true, "
      "configRandomVyEggs: {Number: 1, TimeDelayPath: 1, RateAppear: 100, TimeCooldown: 2, TimeIntervalCheckAppear: 1}";

  /// Keeps the dragon, and where it steers to, just off the egg's side and below it, clear of its body.
  static void FlyBeside(const EnemyController& egg) {
    // The offset is about 1.08 units long, inside the egg's reach of 1.6.
    const Vec2 at = egg.Position() + Vec2{0.9f, -0.6f};
    Battle().shipController->SetPosition(at);
    // Under touch control the steering target has to move too, or the dragon would head back to
    // the old one.
    if (Battle().shipController->typeControl == TypeControl::TOUCH) Battle().playerInput->v3Output = at;
  }
};

TEST_F(VyEggLevelJourney, ADragonThatStaysBesideTheDroppedEggHatchesItAndTheLevelGoesOnToItsEnd) {
  StartWaves(kLevel);
  PlaceDragon({-3, -5});
  // The patience of 12 seconds ends before the wave at 14, so the first enemy listed has to be the
  // egg.
  game->Until([] { return !Battle().listEnemy.empty(); }, "the egg to drop", 12);
  EnemyController& egg = *Battle().listEnemy.front();
  ASSERT_EQ(egg.typeEnemy, TypeEnemy::Enemy_VyEgg);
  game->Until(
      [&] {
        // The dragon is placed anew in each frame because the egg moves, and is left alone once
        // the egg has died or gone.
        if (egg.IsActive() && !egg.isDie) FlyBeside(egg);
        return std::ranges::any_of(Battle().listEnemy, [](EnemyController* enemy) {
          return enemy->typeEnemy == TypeEnemy::Enemy_VyEgg_Creep;
        });
      },
      "the egg to hatch", 12);
  EXPECT_FALSE(egg.IsActive());
  game->Until([] { return Battle().listEnemy.empty(); }, "the creep to leave", 10);
  // Then the level's own wave, which the dragon shoots down.
  game->Until([] { return !Battle().listEnemy.empty(); }, "the last wave", 14);
  game->Until(
      [] {
        // Whatever can be hit takes its full health in damage, frame after frame, until the level
        // ends.
        for (EnemyController* target : Helper::GetListEnemyCanAttack(10)) target->HP(target->hpMax);
        return Battle().IsEndGameLevel;
      },
      "the level to end", 20);
}

}  // namespace
}  // namespace pyre
