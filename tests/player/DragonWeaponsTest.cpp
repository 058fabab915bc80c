/*
 * Lets dragons fire at dummies and compares the damage, the number and the timing of their shots
 * with the game's tables. The parameterised test gives a dragon all its passives, sorts eight
 * seconds of hits by weapon, and repeats this after a death and a revival to show that a reused
 * dragon is fully reset. The second fixture looks at single rules, such as pauses during a skill,
 * speedups, locked passives, homing and bolts. It times volleys by clearing the player's bullets
 * and counting frames until the next one appears.
 */
#include <set>

#include "combat/bullets/BulletController.h"
#include "engine/render/effects/LineRenderer.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "player/DragonTest.h"
#include "player/beams/DSkillLighting.h"
#include "player/bullets/BulletDragon.h"

namespace pyre {
namespace {

using enum TypeDragon;

class EveryDragonJourney : public DragonTest, public testing::WithParamInterface<TypeDragon> {
 protected:
  /// Lets the dragon fire at a target that nothing can miss, and sorts the hits by their damage.
  void ExpectEveryWeaponToHit(ShipController& dragon, Dummy& target) {
    constexpr float kSeconds = 8;
    // Replaces the attack from the table, so that normal fire can be told from the passives, whose
    // damage still comes from the tables.
    constexpr float kMarkedAtk = 7;
    const PlayerData& table = Tables().playerData;
    const int id = ToInt(GetParam());
    // This has to come before the attack is overwritten. On the second call it also shows that the
    // revival has put the table's value back.
    EXPECT_FLOAT_EQ(dragon.Atk, table.GetATKReal(id));
    dragon.Atk = kMarkedAtk;
    // Bullets fired with the old attack get two seconds to land before the list is cleared, as
    // their damage would match no weapon.
    game->Wait(2);
    target.hits.clear();
    game->Wait(kSeconds);

    std::size_t sorted = 0;
    // Turns the hits of one damage value into volleys and checks them against the interval. At 0.4
    // seconds, eight seconds hold 20 volleys, so at most 21 pass, and with a frame lost on each
    // the lower bound is 19.2 - 1 = 18.2.
    const auto expectHits = [&](const char* weapon, float damage, int perVolley, float interval) {
      const auto hits = std::ranges::count_if(target.hits, [=](float hit) { return std::abs(hit - damage) < 1e-3f; });
      const float volleys = static_cast<float>(hits) / static_cast<float>(perVolley);
      // A timer drops its remainder, so a volley comes up to a frame late.
      EXPECT_GE(volleys, kSeconds / (interval + 1.0f / 60) - 1) << weapon;
      EXPECT_LE(volleys, kSeconds / interval + 1) << weapon;
      sorted += hits;
    };
    const InfoPlayerData& row = table.dataPlayers[id];
    const DataSkillPassive& wing = table.listConfigWingAttack[id];
    const DataSkillPassive& breath = table.listConfigBreath[id];
    expectHits("normal fire", kMarkedAtk, row.bulletPlayer, row.timeShoot);
    expectHits("wing attack", table.GetAtkSkillPassiveWingAttack(id), wing.numberBullet, wing.timeShoot);
    // This dragon's breath is a laser that hits once a frame for a fiftieth of the damage, so 19
    // hits make up one volley.
    if (GetParam() == Dragon08) {
      constexpr int kLaserFrames = 19;
      expectHits("laser", table.GetAtkSkillPassiveBreath(id) / 50, kLaserFrames, breath.timeShoot);
    } else {
      expectHits("breath", table.GetAtkSkillPassiveBreath(id), breath.numberBullet, breath.timeShoot);
    }
    // A hit that matches no weapon, or one that matches two, makes the sums differ.
    EXPECT_EQ(sorted, target.hits.size());
  }
};

TEST_P(EveryDragonJourney, FiresItsWeaponsByTheTableDiesCleanlyAndFliesAgain) {
  ShipController& dragon = Fly(GetParam(), kStarsForAllPassives);
  Dummy& target = *AddDummy({0, 1}, 2.8f);
  ExpectEveryWeaponToHit(dragon, target);

  KillDragon();
  EXPECT_FALSE(dragon.IsActive());
  // Cleared after the death, so that only damage dealt by a dead dragon's leftovers would show.
  target.hits.clear();
  game->Wait(0.5f);
  EXPECT_EQ(BulletCount(), 0);
  EXPECT_THAT(target.hits, testing::IsEmpty());
  EXPECT_EQ(FindInScene<DSkillLighting>(), nullptr);

  ASSERT_EQ(&Revive(), &dragon);
  EXPECT_EQ(dragon.Hp, dragon.HpMax);
  ExpectEveryWeaponToHit(dragon, target);

  // With nothing left to hit, and the guns silent, every bullet leaves the field.
  target.SetActive(false);
  dragon.DisablePlayer();
  game->Wait(4);
  EXPECT_EQ(BulletCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryDragonJourney, testing::ValuesIn(ValuesOf<TypeDragon>()),
                         [](const auto& test) { return NameOf(test.param); });

class DragonWeaponsJourney : public DragonTest {
 protected:
  /// The frames until the dragon next fires; -1 when it does not within a second.
  int FramesToNextVolley() {
    // With the old bullets gone, any bullet counted below belongs to a new volley.
    SkornBulletManager::Instance().RemoveAllBulletPlayer();
    for (int frame = 1; frame <= 60; ++frame) {
      game->RunFrames(1);
      if (BulletCount() > 0) return frame;
    }
    return -1;
  }

  static float BulletSpeed(const ShipController& dragon, int wave = 0) {
    // The dragon must be one whose controller is a MultiBulletController, because the cast is
    // followed directly.
    return dragon.bulletController.As<MultiBulletController>()->Wave(wave).m_bulletSpeed;
  }
};

TEST_F(DragonWeaponsJourney, EachKindResumesItsFireAfterTheSkillInItsOwnWay) {
  // With a volley every 25 frames and a skill of 60 that starts right after one.
  const std::pair<TypeDragon, int> resumesAfter[] = {{Dragon01, 15}, {Dragon02, 1}, {Dragon03, 25}};
  for (const auto& [type, frames] : resumesAfter) {
    ShipController& dragon = Fly(type);
    // Half a frame short of 25 frames, so the timer runs out on the 25th whichever way the sum of
    // frame times rounds.
    dragon.TimeShoot = 24.5f / 60;
    // Lines the count up with a volley, so the silence below starts right after one.
    FramesToNextVolley();
    dragon.isUsingSkill = true;
    EXPECT_EQ(FramesToNextVolley(), -1) << NameOf(type);
    dragon.DisActiveSkill();
    // Dragon01's timer runs on through the 60 silent frames, past 25 and 50, so the volley due at
    // 75 comes 15 frames later. Dragon02 fires on the first frame, and Dragon03 starts a whole
    // interval anew.
    EXPECT_EQ(FramesToNextVolley(), frames) << NameOf(type);
  }
  // This kind keeps firing while its skill is in use.
  Fly(Dragon05).isUsingSkill = true;
  EXPECT_GT(FramesToNextVolley(), 0);
}

TEST_F(DragonWeaponsJourney, ABagOfWavesIsEmptiedBeforeAnyComesAgain) {
  Fly(Dragon06);
  KillDragon();
  Battle().DropPendingState();
  // The two seconds in Fly have already drawn from the bag, so the dragon is spawned again to line
  // each round of five up with a full one.
  Battle().SpawnPlayer(Dragon06, {0, -4}, true);
  for (int round = 0; round < 3; ++round) {
    std::set<float> headings;
    for (int volley = 0; volley < 5; ++volley) {
      FramesToNextVolley();
      // One bullet stands for its whole wave. A heading that came twice in a round would leave
      // fewer than five in the set.
      headings.insert(FindInScene<BulletDragon06>()->m_angle);
    }
    EXPECT_EQ(headings.size(), 5u);
  }
}

TEST_F(DragonWeaponsJourney, TheItemsSpeedupOutlastsTheRuneStonesAndOnlyTwoKindsStackIt) {
  const auto [bulletRatio, rateRatio] = Tables().playerData.ratioItemSpeed;
  for (const auto& [type, stacks] : {std::pair{Dragon01, 1.0f}, {Dragon07, 2.0f}, {Dragon08, 2.0f}, {Dragon13, 1.0f}}) {
    SCOPED_TRACE(NameOf(type));
    ShipController& dragon = Fly(type);
    const float speed = BulletSpeed(dragon);
    EXPECT_EQ(speed, dragon.SpeedBullet - (type == Dragon13 ? 0.5f : 0));
    for (int item = 0; item < 2; ++item) {
      dragon.SpeedupBullet(bulletRatio, rateRatio);
      dragon.shipData->IsSpeedup = true;
    }
    // The exponent is how often the item counts. With a ratio of 1.2, two items divide the
    // interval by 1.2 for Dragon01 but by 1.44 for Dragon07.
    EXPECT_FLOAT_EQ(dragon.TimeShoot, dragon.BaseTimeShoot / std::pow(rateRatio, stacks));

    dragon.ResetSpeedBullet();
    EXPECT_EQ(BulletSpeed(dragon), speed);
    // Once the bullets are back at their first speed, the item's flag brings its speedup back a
    // single time, also for the two kinds that had stacked it.
    dragon.GetSpeedBulletNext();
    EXPECT_TRUE(dragon.shipData->IsSpeedup);
    EXPECT_FLOAT_EQ(dragon.TimeShoot, dragon.BaseTimeShoot / rateRatio);
    EXPECT_FLOAT_EQ(BulletSpeed(dragon), speed * bulletRatio);
  }
}

TEST_F(DragonWeaponsJourney, PassivesAreLockedBelowTheirStarsEvenOnAReusedDragon) {
  ShipController& dragon = Fly(Dragon01, kStarsForAllPassives);
  dragon.HP(100);
  EXPECT_FLOAT_EQ(dragon.HpMax - dragon.Hp, 100 - Tables().playerData.listConfigDragonForce[0]);

  KillDragon();
  // The stars change while the dragon is down, so the revival has to read them again instead of
  // keeping the passives it had.
  PlayerDataManager::SetStarDragon(0, 1);
  ASSERT_EQ(&Revive(), &dragon);
  dragon.HP(100);
  EXPECT_FLOAT_EQ(dragon.HpMax - dragon.Hp, 100);
  const Dummy& target = *AddDummy({0, 1}, 2.8f);
  game->Wait(3);
  // Wing attack and breath deal damage of their own, so hits equal to Atk come from normal fire
  // alone.
  EXPECT_THAT(target.hits, testing::Each(dragon.Atk));
}

TEST_F(DragonWeaponsJourney, HomingBulletsFindAnEnemyAsideButNoneOffTheScreen) {
  Fly(Dragon01, 2);
  // With a radius of 0.4 its nearest edge is at x -4.2, still outside the field.
  const Dummy& outside = *AddDummy({-4.6f, 0}, 0.4f);
  game->Wait(4);
  EXPECT_THAT(outside.hits, testing::IsEmpty());
  const Dummy& aside = *AddDummy({3.2f, -3}, 0.4f);
  game->Wait(4);
  EXPECT_GE(aside.hits.size(), 8u);
}

TEST_F(DragonWeaponsJourney, ABoltJoinsTheDragonToItsTargetAndStaysWhenThatGoes) {
  const ShipController& dragon = Fly(Dragon12, kStarsForAllPassives);
  Dummy& target = *AddDummy({3, 3});
  game->Until([] { return FindInScene<DSkillLighting>() != nullptr; }, "a bolt");
  // A reference to the renderer's live points, which change as the bolt does; the copy below keeps
  // the first shape for comparison.
  const auto& points = FindInScene<DSkillLighting>()->Get<LineRenderer>()->points;
  const std::vector<Vec2> first = points;
  target.GetNode()->Destroy();
  game->Wait(0.1f);
  // The bolt outlives its target: one end stays on the dragon, the other where the target stood,
  // and the points between them keep moving.
  ASSERT_EQ(points.size(), 65u);
  EXPECT_EQ(points.front(), dragon.Position());
  EXPECT_EQ(points.back(), Vec2(3, 3));
  EXPECT_NE(points, first);
}

}  // namespace
}  // namespace pyre
