/*
 * Flies a dragon with pets and rune stones against dummies and counts the hits that each companion
 * lands. Dummies record the damage of each hit, and HitsOf picks out one source by its exact
 * amount, so the attack figures have to be right before the counts mean anything. Two
 * parameterized journeys take every pet and every listed stone through a first life, a death and a
 * second life, looking for effects that were left behind. The remaining tests each take one rule
 * of a single companion.
 */
#include "battle/hud/SkillButtons.h"
#include "combat/shots/SkornBaseShot.h"
#include "foundation/events/GameEvents.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "player/DragonTest.h"
#include "player/beams/LineLaze.h"
#include "player/pets/PetController.h"
#include "player/runes/RuneBullets.h"
#include "player/runes/RuneSummons.h"
#include "player/runes/SSController.h"

namespace pyre {
namespace {

constexpr int kAllStars = 10;
constexpr Vec2 kPerch{0, -4};
constexpr int kGlim = ToInt(TypePet::Pet05);
/// A laser deals this share of the attack each frame.
constexpr float kLaserShare = 1 / 50.0f;

// Tells sources apart by damage alone: hits from others on the same dummy are left out as long as
// their amount differs by a thousandth or more.
int HitsOf(const Dummy& dummy, float damage) {
  return static_cast<int>(std::ranges::count_if(dummy.hits, [&](float hit) { return std::abs(hit - damage) < 1e-3f; }));
}

template <class T>
int CountOf() {
  return static_cast<int>(FindAllInScene<T>().size());
}

class CompanionJourney : public DragonTest {
 protected:
  /// A sturdy enemy that fills the sky ahead of the dragon and its pets.
  Dummy& AddWall(float y = 1) {
    PlaceDragon(kPerch);
    // Gives the pets time to follow the dragon to its perch before the wall appears.
    game->Wait(0.5f);
    Dummy& wall = *AddDummy({0, y}, 3);
    wall.hp = 1;
    return wall;
  }

  static void Dismiss(Dummy& dummy) {
    // Goes off the battle's list before its node is destroyed, so that the list does not keep an
    // enemy that is gone. The next wall then stands alone.
    std::erase_if(Battle().listEnemy, [&](const EnemyController* enemy) { return enemy == &dummy; });
    dummy.GetNode()->Destroy();
  }

  // Returns the dragon of the new life; its pets and stone are to be read from this one and not
  // from a reference taken before the death.
  ShipController& DieAndRevive() {
    KillDragon();
    game->RunFrames(2);
    return Revive();
  }
};

class EveryPetJourney : public CompanionJourney, public testing::WithParamInterface<int> {
 protected:
  // Counts hits for twelve seconds and compares them with the rate in the table. It runs once in
  // each life, so it dismisses its wall at the end.
  void ExpectTheTablesDamage(const ShipController& dragon) {
    constexpr float kSeconds = 12;
    const int kind = GetParam();
    const float attack = Tables().petData.GetAtkReal(kind);
    const InfoPetData& row = Tables().petData.listInfoPet[kind];
    // Ends the measurement here if the attack is off, since the hits are picked out by that very
    // amount.
    ASSERT_FLOAT_EQ(dragon.ListPets[0]->Atk, attack);

    Dummy& wall = AddWall();
    game->Wait(1);
    // The first second is thrown away, so that the count starts with fire already reaching the
    // wall.
    wall.hits.clear();
    game->Wait(kSeconds);
    // Glim's laser is on for half of the time.
    const float hitsPerSecond = kind == kGlim ? 30 : static_cast<float>(row.bulletPlayer) / row.timeShoot;
    // The 2 stands for the pair of pets. For Glim that is 2 * 30 * 12 = 720 hits, where 30 is half
    // of 60 frames a second.
    const float expected = 2 * hitsPerSecond * kSeconds;
    // An interval lasts up to a frame longer than the table's.
    EXPECT_NEAR(HitsOf(wall, kind == kGlim ? attack * kLaserShare : attack), expected, expected * 0.16f);
    Dismiss(wall);
  }
};

TEST_P(EveryPetJourney, DealsItsDamageInEachLifeAndLeavesNothingBehind) {
  ExpectTheTablesDamage(Fly({.pet = GetParam(), .stars = kAllStars}));

  // A speed-up is running when the dragon dies. The second measurement expects the plain rate of
  // the table again, so the speed-up must not reach the next life.
  Battle().shipController->SpeedupBullet(2, 2);
  KillDragon();
  game->RunFrames(2);
  EXPECT_EQ(CountOf<PetController>(), 0);
  ExpectTheTablesDamage(Revive());
}

INSTANTIATE_TEST_SUITE_P(, EveryPetJourney, testing::Range(0, kPetCount));

/// What one use of a stone does to a wall at `wallY`: so many hits, each of that share of its attack.
struct StoneCase {
  TypeSS stone;
  int fewestHits;
  int mostHits;
  // Hits of any other size are not counted. For SS06 the share is 0.02 / 0.25 = 0.08 of the
  // attack.
  float share = 1;
  float wallY = 1;
};

const StoneCase kStoneCases[] = {
    {TypeSS::SS01, 56, 64},                  // eight volleys of eight
    {TypeSS::SS02, 54, 66},                  // two Flurries, five bullets a second each
    {TypeSS::SS03, 7, 9},                    // a strike each 0.6 s once it is in sight
    {TypeSS::SS04, 1, 1},                    // one contact
    {TypeSS::SS05, 50, 60},                  // ten ticks a second
    {TypeSS::SS06, 85, 100, 0.02f / 0.25f},  // every other frame while it passes
    {TypeSS::SS07, 10, 40},                  // the outer rings graze it, and then all leave
    {TypeSS::SS08, 0, 0},
    {TypeSS::SS09, 2, 2, 1, 0.4f},  // a contact and the burst
    {TypeSS::SS10, 0, 0},
};

class EveryStoneJourney : public CompanionJourney, public testing::WithParamInterface<StoneCase> {
 protected:
  // Uses the stone once from start to end, with a look just before the skill should be over and
  // another well after it. The wall is dismissed at the end, so that a second use starts afresh.
  void ExpectOneUse(const ShipController& dragon) {
    const StoneCase& use = GetParam();
    SSController& stone = *dragon.ss;
    ASSERT_FLOAT_EQ(stone.Atk, Tables().ssData.GetATKReal(ToInt(use.stone)));
    // The skill has to be over more than a second before it can be used again.
    EXPECT_LT(stone.TimeDuration, stone.TimeCountDownSkill - 1);

    Dummy& wall = AddWall(use.wallY);
    stone.ActiveSkill();
    game->Wait(stone.TimeDuration - 0.1f);
    EXPECT_TRUE(stone.IsUsingSkill);
    game->Wait(4);
    EXPECT_FALSE(stone.IsUsingSkill);
    const int hits = HitsOf(wall, stone.Atk * use.share);
    EXPECT_GE(hits, use.fewestHits);
    EXPECT_LE(hits, use.mostHits);

    game->Wait(1);
    // One second more must not add a hit: a bullet or a timer that outlived the skill would show
    // here.
    EXPECT_EQ(HitsOf(wall, stone.Atk * use.share), hits);
    ExpectNoLeftovers();
    Dismiss(wall);
  }

  static void ExpectNoLeftovers() {
    EXPECT_EQ(CountOf<BulletSS>() + CountOf<DragonSS03>() + CountOf<BulletSS06>() + CountOf<RuneShield>(), 0);
    // The pair that the dragon came with has to be there still, and no third one beside it.
    EXPECT_EQ(CountOf<PetController>(), 2);
    EXPECT_FALSE(Battle().shipController->shipData->IsSpeedupRS8);
  }
};

TEST_P(EveryStoneJourney, DealsItsDamageAndEndsCleanlyAlsoAfterADeathInMidSkill) {
  ShipController& dragon = Fly({.pet = 0, .stone = ToInt(GetParam().stone), .stars = kAllStars});
  ExpectOneUse(dragon);

  dragon.ss->ActiveSkill();
  // Dies one second into the skill, while its effects are out.
  game->Wait(1);
  const ShipController& revived = DieAndRevive();
  game->Wait(3);
  // Looks before the stone is used again, as a new use would hide what the old life left.
  ExpectNoLeftovers();
  ExpectOneUse(revived);
  // Counts over the whole scene after two lives, so shields that pile up with each life would be
  // found.
  EXPECT_LE(SceneRoot().GetAllInChildren<DragonShield>(true).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, EveryStoneJourney, testing::ValuesIn(kStoneCases),
                         [](const auto& test) { return NameOf(test.param.stone); });

TEST_F(CompanionJourney, BoostersReachTheShotsOfAPetThatAims) {
  RunningProfile().IsSelectedAdvancedTech.fill(true);
  const int zephyr = ToInt(TypePet::Pet06);
  const PetController& pet = *Fly({.pet = zephyr, .stars = 1}).ListPets[0];
  // The table's figure has no boosters in it, so the pet's own must be higher.
  EXPECT_GT(pet.Atk, Tables().petData.GetAtkReal(zephyr));
  EXPECT_GT(pet.SpeedBullet, pet.SpeedBulletBase);
  // Each wave carries its own damage and speed, which must follow the pet's boosted figures;
  // raising the pet's alone would not change the shots.
  for (const auto* wave : pet.GetNode()->GetAllInChildren<SkornBaseShot>()) {
    EXPECT_EQ(wave->dmg, pet.Atk);
    EXPECT_EQ(wave->m_bulletSpeed, pet.SpeedBullet);
  }
}

TEST_F(CompanionJourney, ZephyrAimsOnlyWhileSpedUp) {
  ShipController& dragon = Fly({.pet = ToInt(TypePet::Pet06)});
  PlaceDragon({-2, -4});
  const float attack = dragon.ListPets[0]->Atk;
  game->Wait(1);
  // Stands far to the side of the dragon, at x 3.5 against -2, where shots that fly straight ahead
  // do not come.
  const Dummy& aside = *AddDummy({3.5f, -2});
  game->Wait(2);
  EXPECT_EQ(HitsOf(aside, attack), 0);
  dragon.SpeedupBullet(1.5f, 1.5f);
  game->Wait(2);
  EXPECT_GT(HitsOf(aside, attack), 10);
}

TEST_F(CompanionJourney, EchoCopiesOfGlimBurnWithTheStonesAttack) {
  const ShipController& dragon = Fly({.pet = kGlim, .stone = ToInt(TypeSS::SS02), .stars = kAllStars});
  const Dummy& wall = AddWall();
  dragon.ss->ActiveSkill();
  game->Wait(7);
  // Two copies with three seconds of laser each at 60 frames a second make 360 hits, give or take
  // 70. The pets' own lasers burn with the pet's attack and so are not counted.
  EXPECT_NEAR(HitsOf(wall, dragon.ss->Atk * kLaserShare), 2 * 3 * 60, 70);
}

TEST_F(CompanionJourney, GlimsLaserRestsWithTheClockBurnsOnBetweenLevelsAndIsOutForTheFlyOff) {
  ShipController& dragon = Fly({.pet = kGlim, .stone = ToInt(TypeSS::SS02)});
  Dummy& wall = AddWall();
  dragon.ss->ActiveSkill();
  // Waits until all four burn at once, two of the pets and two of the copies, so that the pause
  // catches them lit.
  game->Until([] { return CountOf<LineLazePet05>() == 4; }, "the lasers of the pets and their copies");

  Time::SetScale(0);
  // Cleared after the clock has stopped, so whatever is recorded from here on was dealt during the
  // pause.
  wall.hits.clear();
  game->RunFrames(30);
  EXPECT_THAT(wall.hits, testing::IsEmpty());
  Time::SetScale(1);

  dragon.UpdateMovePet();
  // No frame runs between these calls, so the lasers must stay or go within the call itself.
  EXPECT_EQ(CountOf<LineLazePet05>(), 4);
  dragon.MoveFinished({});
  EXPECT_EQ(CountOf<LineLazePet05>(), 0);
}

TEST_F(CompanionJourney, QuicksilverSpeedsFireUpAndLeavesARunningItemOn) {
  ShipController& dragon = Fly({.pet = 0, .stone = ToInt(TypeSS::SS08)});
  const PetController& pet = *dragon.ListPets[0];
  dragon.ss->ActiveSkill();
  // The figure is the time between shots, so faster fire divides it: 0.3 s would become 0.2 s.
  EXPECT_FLOAT_EQ(dragon.TimeShoot, dragon.BaseTimeShoot / 1.5f);
  EXPECT_FLOAT_EQ(pet.TimeShoot, pet.TimeShootSave / 1.5f);

  // Stands for an item picked up while the stone runs. When the stone ends, the rate must fall
  // back to the item's and not to the base.
  dragon.shipData->IsSpeedup = true;
  game->Wait(dragon.ss->TimeDuration + 0.1f);
  const float itemRatio = Tables().playerData.ratioItemSpeed[1];
  EXPECT_FLOAT_EQ(dragon.TimeShoot, dragon.BaseTimeShoot / itemRatio);
  EXPECT_FLOAT_EQ(pet.TimeShoot, pet.TimeShootSave / itemRatio);
}

TEST_F(CompanionJourney, StarburstDoesNotBurstWhenTheDragonDies) {
  const ShipController& dragon = Fly({.stone = ToInt(TypeSS::SS09)});
  // Stands away from the dragon, so that a contact cannot be taken for the burst.
  const Dummy& afar = *AddDummy({3, 5});
  const float attack = dragon.ss->Atk;
  dragon.ss->ActiveSkill();
  // The death comes before any frame has run since the skill began, and the wait after it is long
  // enough for a late burst to show.
  DieAndRevive();
  game->Wait(6);
  EXPECT_EQ(HitsOf(afar, attack), 0);
}

TEST_F(CompanionJourney, InfernoKillsTheKamikazeOutright) {
  const ShipController& dragon = Fly({.stone = ToInt(TypeSS::SS05)});
  PlaceDragon({0, -2});
  const EnemyController& kamikaze = *Release("{enemy: R1, x: 0}").front();
  game->Wait(1);
  // Living through the first second shows that nothing else kills it, so the death below is the
  // skill's doing.
  ASSERT_FALSE(kamikaze.isDie);
  dragon.ss->ActiveSkill();
  game->Wait(0.3f);
  EXPECT_TRUE(kamikaze.isDie);
}

TEST_F(CompanionJourney, TheButtonStartsTheSkillOnlyWhileTheDragonLives) {
  SSController& stone = *Fly({.stone = ToInt(TypeSS::SS01)}).ss;
  // Found once and used in both lives, so the button has to reach the stone of the dragon that
  // flies now.
  ElementBtnSkillSS& button = *FindInScene<ElementBtnSkillSS>();
  KillDragon();
  button.OnClickBtnSkill();
  EXPECT_FALSE(stone.IsUsingSkill);

  game->RunFrames(2);
  const ShipController& dragon = Revive();
  button.OnClickBtnSkill();
  EXPECT_TRUE(dragon.ss->IsUsingSkill);
}

TEST_F(CompanionJourney, HeartmoonHealsOncePerHitAndOnlyWhileItRuns) {
  ShipController& dragon = Fly({.stone = ToInt(TypeSS::SS10)});
  // Sets the health to 1 before each hit, so that the gain is not cut off at the maximum and calls
  // do not add up.
  const auto healingOfOneHit = [&dragon] {
    dragon.Hp = 1;
    EventManager::Instance().Raise(EventHpSS10{});
    return dragon.Hp - 1;
  };
  EXPECT_EQ(healingOfOneHit(), 0);
  dragon.ss->ActiveSkill();
  // Starting a skill that already runs must not make it listen twice, or one hit would heal 4% of
  // the attack instead of 2%.
  dragon.ss->ActiveSkill();
  EXPECT_FLOAT_EQ(healingOfOneHit(), dragon.ss->Atk * 0.02f);
  dragon.ss->DisableSkill();
  EXPECT_EQ(healingOfOneHit(), 0);
  dragon.ss->ActiveSkill();
  // The stone goes while its skill still runs, without DisableSkill, and must stop listening all
  // the same; otherwise the event would reach an object that is gone.
  dragon.ss->GetNode()->Destroy();
  EXPECT_EQ(healingOfOneHit(), 0);
}

}  // namespace
}  // namespace pyre
