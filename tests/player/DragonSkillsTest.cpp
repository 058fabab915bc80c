/*
 * Uses each dragon's active skill on a wide dummy and counts the hits that carry exactly the
 * skill's damage, against the bounds in kSkills. The parameterised test uses a skill, kills the
 * dragon during a second use, revives it and uses the skill once more, so one helper judges both a
 * fresh and a recycled skill. The plain tests after it cover the tagged kamikaze, the chained
 * strikes, the rockets' launch points and the beam's bounce. All of them disarm the dragon first,
 * so that its normal fire does not mix with the skill's hits.
 */
#include <set>

#include "battle/pools/PoolController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/LineRenderer.h"
#include "foundation/tables/GameData.h"
#include "player/DragonTest.h"
#include "player/beams/DSkillLighting.h"
#include "player/skills/LaserLightDragon12.h"
#include "player/skills/SkillActiveDragonController.h"
#include "player/skills/SkillBullets.h"
#include "player/skills/SkillShow.h"

namespace pyre {
namespace {

using enum TypeDragon;

/// What one use of a skill does to a wall across the field.
struct SkillCase {
  TypeDragon dragon;
  const char* sound;
  // Both bounds are inclusive, and count only the hits whose damage is the skill's.
  int fewestHits;
  int mostHits;
  /// Of the skill's attack, in each hit.
  float share = 1;
};

// Wildfire may land 450 to 456 hits and refraction 263 to 283, while procession has the same sum
// on both sides and must land exactly 18. A share of 1.0f / 50 means that each counted hit carries
// a fiftieth of the skill's attack.
const SkillCase kSkills[] = {
    {Dragon01, "wildfire", 75 * 6, 76 * 6},
    {Dragon02, "snowbloom", 12 * 3, 13 * 9},  // a heart that hits takes the rest of its ring with it
    {Dragon03, "gale", 20 * 5, 21 * 5},
    {Dragon04, "rockslide", 6 * 15, 7 * 15},
    {Dragon05, "storm", 20, 21},
    {Dragon06, "breaker", 10 * 3, 11 * 3 * 2},  // a drop that swells inside the wall hits again as a wave
    {Dragon07, "daybreak", 6, 7},
    {Dragon08, "barrage", 50, 51},
    {Dragon09, "thornburst", 50 * 8, 51 * 8},
    {Dragon10, "refraction", 249 + 7 * 2, 251 + 8 * 4, 1.0f / 50},
    {Dragon11, "procession", 5 + 4 + 5 + 4, 5 + 4 + 5 + 4},
    {Dragon12, "pulsar", 50, 300, 0.1f},
    {Dragon13, "moonfall", 830, 900, 1.0f / 50},
};

class DragonSkillsJourney : public DragonTest {
 protected:
  /// Long enough for the last spirit of a procession to leave.
  static constexpr float kAftermath = 5;

  /// A dragon that holds its normal fire.
  ShipController& FlyUnarmed(TypeDragon type) {
    ShipController& dragon = Fly(type);
    Disarm(dragon);
    return dragon;
  }

  // Called again after a revival, so no test relies on the place or the firing interval that a
  // revived dragon comes back with.
  void Disarm(ShipController& dragon) {
    PlaceDragon({0, -4});
    // A million seconds between shots outlasts any test here. The wait that follows gives shots
    // already in the air time to leave.
    dragon.TimeShoot = 1e6f;
    game->Wait(2);
  }

  Dummy& AddWall() {
    Dummy& wall = *AddDummy({0, 0});
    wall.Get<Collider>()->SetBox({12, 2});
    return wall;
  }

  void TapSkill() { game->Tap("dragon0"); }

  static void ExpectNothingLeft() {
    EXPECT_EQ(FindInScene<BulletSkillActiveDragon>(), nullptr);
    EXPECT_EQ(FindInScene<SkillShow>(), nullptr);
    EXPECT_EQ(FindInScene<DSkillLighting>(), nullptr);
    EXPECT_EQ(FindInScene<LaserLightDragon12>(), nullptr);
    for (const auto* line : FindAllInScene<LineRenderer>()) EXPECT_FALSE(line->IsEnabled()) << line->Describe();
    // Colliders without an animator, or with an enemy controller beside it, are let through. Any
    // other animated one counts as something that the skill left behind.
    for (const auto* collider : FindAllInScene<Collider>()) {
      EXPECT_FALSE(collider->Get<Animator>() && !collider->Get<EnemyController>()) << collider->Describe();
    }
  }
};

class EverySkillJourney : public DragonSkillsJourney, public testing::WithParamInterface<SkillCase> {
 protected:
  // The skill must be ready when this is called. A failed ASSERT leaves only this helper, so the
  // calling test carries on after it.
  void ExpectOneUse(ShipController& dragon, Dummy& wall) {
    const SkillCase& skill = GetParam();
    // With a skill attack of 100 and a share of 1/50, only hits of 2 are counted.
    const float damage = Tables().playerData.GetAtkSkill(ToInt(skill.dragon)) * skill.share;
    wall.hits.clear();
    TapSkill();
    ASSERT_TRUE(dragon.skillActive->IsUsingSkill);
    game->Wait(dragon.TimeLiveSkill + kAftermath);

    EXPECT_FALSE(dragon.skillActive->IsUsingSkill);
    // Dragons that start with more stars have their passives firing too.
    const auto hits = std::ranges::count_if(wall.hits, [=](float hit) { return std::abs(hit - damage) < 1e-3f; });
    EXPECT_GE(hits, skill.fewestHits);
    EXPECT_LE(hits, skill.mostHits);
    ExpectNothingLeft();
  }

  void WaitForCooldown(const ShipController& dragon) { game->Wait(dragon.TimeCountDownSkill); }
};

TEST_P(EverySkillJourney, DealsItsDamageAndEndsCleanlyAlsoAfterADeathInMidUse) {
  ShipController& dragon = FlyUnarmed(GetParam().dragon);
  // Held separately, because the dragon's own pointer is null after its death while the stored
  // object still has to be checked.
  const Ref<SkillActiveDragonController> skill = dragon.skillActive;
  Dummy& wall = AddWall();
  ExpectOneUse(dragon, wall);
  // Checked before the second use, which would play the sound again.
  EXPECT_EQ(Service<Audio>().TimesPlayed(std::string("skills/") + GetParam().sound), 1);

  WaitForCooldown(dragon);
  TapSkill();
  game->Wait(1.5f);
  KillDragon();
  // Death has to part the skill from the dragon, store its node and clear its flag, or the next
  // use would begin with a skill that still counts as running.
  EXPECT_EQ(dragon.skillActive, nullptr);
  EXPECT_TRUE(PoolController::IsStored(*skill->GetNode()));
  EXPECT_FALSE(skill->IsUsingSkill);

  // The revival must return the same object, since the reference taken at the start is used to the
  // end.
  ASSERT_EQ(&Revive(), &dragon);
  EXPECT_EQ(dragon.skillActive, skill);
  Disarm(dragon);
  WaitForCooldown(dragon);
  ExpectNothingLeft();
  ExpectOneUse(dragon, wall);

  // Had it been stored twice, the pool would hand it out again now.
  EXPECT_NE(PoolController::Instance().Spawn(IngameData::GetSkillActive(skill->TypeSkill), {}), skill->GetNode());
}

INSTANTIATE_TEST_SUITE_P(, EverySkillJourney, testing::ValuesIn(kSkills),
                         [](const auto& test) { return NameOf(test.param.dragon); });

TEST_F(DragonSkillsJourney, AllButWildfireAndChainStormKillTheKamikazeOutright) {
  for (const SkillCase& skill : kSkills) {
    FlyUnarmed(skill.dragon);
    Dummy& kamikaze = AddWall();
    // Only the tag sets this dummy apart from the wall of the other tests.
    kamikaze.GetNode()->SetTag("Enemy_R1");
    const Ref<Dummy> watched = &kamikaze;
    TapSkill();
    game->Wait(3);
    const bool isSpared = skill.dragon == Dragon01 || skill.dragon == Dragon05;
    // An enemy counts as killed when it is destroyed, switched off or marked as dying, so the
    // reference is tested before it is followed.
    EXPECT_EQ(watched && watched->IsActive() && !watched->isDie, isSpared) << NameOf(skill.dragon);
  }
}

TEST_F(DragonSkillsJourney, ChainStormStrikesTheFirstFiveAndALentSkillDealsItsCarriersAttack) {
  ShipController& dragon = FlyUnarmed(Dragon01);
  // Dragon01 carries the fifth dragon's skill here, and the strikes are measured against
  // Dragon01's own AtkSkill.
  dragon.SetupSkillActive(TypeSkillActiveDragon::Skill_Active_Dragon_5, 0);
  std::vector<Dummy*> foes;
  // The foes stand one unit apart from x -3 to 2. The one added last, at x 2, is the sixth and
  // must stay unhurt.
  for (int index = 0; index < 6; ++index) foes.push_back(AddDummy({index - 3, 4}, 0.3f));
  dragon.ActiveSkill();
  game->RunFrames(2);
  for (int index = 0; index < 6; ++index) EXPECT_FLOAT_EQ(foes[index]->Total(), index < 5 ? dragon.AtkSkill : 0);
}

TEST_F(DragonSkillsJourney, FiveRocketsLeaveFromFiveLaunchPoints) {
  ShipController& dragon = FlyUnarmed(Dragon08);
  dragon.ActiveSkill();
  game->Until([] { return FindAllInScene<BulletSkillActiveDragon>().size() == 5; }, "five rockets");
  std::set<int> columns;
  for (const auto* rocket : FindAllInScene<BulletSkillActiveDragon>()) {
    // Launch points lie 1.35 apart, so a rocket at x -2.7 falls into column -2. Two rockets from
    // one point would share a column and leave the set short.
    columns.insert(RoundToInt(rocket->Position().x / 1.35f));
  }
  EXPECT_THAT(columns, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST_F(DragonSkillsJourney, ARefractedBeamHitsWhatLiesBeyondItsBounce) {
  ShipController& dragon = FlyUnarmed(Dragon10);
  // From (0.7, -3.1) at 50 degrees the right beam meets the side at a height of 0.89.
  Dummy* onTheWay = AddDummy({2.05f, 3.27f}, 0.2f);
  // The beam meets the side at x 4.05 and turns back, and by a height of 3.27 it has come 2 units
  // inward, onto the first dummy at 2.05. This one stands a full unit off that line.
  Dummy* beside = AddDummy({3.05f, 3.27f}, 0.2f);
  // The dummies stay in the scene, but whatever picks its targets from this list no longer finds
  // them.
  Battle().listEnemy.clear();
  dragon.ActiveSkill();
  game->Wait(1);
  const auto tick = testing::FloatEq(dragon.AtkSkill / 50);
  EXPECT_THAT(onTheWay->hits, testing::Contains(tick));
  EXPECT_THAT(beside->hits, testing::Not(testing::Contains(tick)));
}

}  // namespace
}  // namespace pyre
