/*
 * Runs lightning, rockets, rocks and ice through the shared suite, then checks whom they hurt,
 * what they leave behind and how they count. Most scenes place a hazard on or beside a target, run
 * a short time and compare health exactly. The rest deal with kills: several hazards ignore
 * ordinary damage, and they add nothing to the level's total or its tally.
 */
#include "combat/enemy/PartEnemy.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "player/DragonSupport.h"

namespace pyre {
namespace {

// Hazards do no harm to a dragon that keeps away and are not killed by damage, so the suite
// expects them to clear the field by leaving.
constexpr int kPassesBy = EnemyCase::kHarmless | EnemyCase::kUnkillable;

const EnemyCase kHazards[] = {
    {"L1", "x: 1", kPassesBy | EnemyCase::kStandsStill},
    {"R1", "x: 1", kPassesBy},
    {"R2", "x: 1", kPassesBy},
    {"Rock_Left_Normal", "", kPassesBy},
    {"Rock_Left_Fast", "", kPassesBy},
    {"Rock_Right_Normal", "", kPassesBy},
    {"Rock_Right_Fast", "", kPassesBy},
    {"2_Rock_Move_In", "", kPassesBy},
    {"2_Rock_Move_Together", "", kPassesBy},
    {"Ice_Left_Normal", "", kPassesBy},
    {"Ice_Left_Fast", "", kPassesBy},
    {"Ice_Right_Normal", "", kPassesBy},
    {"Ice_Right_Fast", "", kPassesBy},
    {"2_Ice_Move_In", "", kPassesBy},
    {"2_Ice_Move_Together", "", kPassesBy},
};
INSTANTIATE_TEST_SUITE_P(Hazards, EveryEnemyJourney, testing::ValuesIn(kHazards), EnemyCase::NameOf);

using HazardsJourney = LoneEnemyTest;

TEST_F(HazardsJourney, LightningHurtsOnceAndOnlyWhenItStrikes) {
  // The storm stands in the dragon's column. Nothing is lost by 2.7 s, exactly one atk by 4.4 s,
  // and at 4.7 s it is gone without counting as a kill.
  EnemyController& storm = ReleaseOne("{enemy: L1, x: -3.4}");
  Watch(2.7f);
  EXPECT_EQ(Dragon().Hp, Dragon().HpMax);
  Watch(1.7f);
  EXPECT_FLOAT_EQ(Dragon().Hp, Dragon().HpMax - storm.atk);
  Watch(0.3f);
  EXPECT_FALSE(storm.IsActive());
  EXPECT_EQ(Kills(), 0);
}

TEST_F(HazardsJourney, TheSkullFollowsAndFallsOnlyToAForcedKill) {
  EnemyController& skull = ReleaseOne("{enemy: R1}");
  Watch(2);
  Kill(skull);
  EXPECT_FALSE(skull.isDie);
  // It was released at x 1 and the dragon sits at x -3.4, so passing -1 shows that it follows.
  EXPECT_LT(skull.Position().x, -1);
  skull.ForceDie();
  EXPECT_FALSE(skull.IsActive());
}

TEST_F(HazardsJourney, ARocketStoppedEarlyLeavesNothingForItsNextLife) {
  // The marker is a child of the scene root rather than of the rocket, so it does not vanish
  // merely because the rocket is switched off.
  const auto hasMarker = [] {
    return std::ranges::any_of(SceneRoot().Children(),
                               [](const auto& node) { return node->Name() == "WarningRocket" && node->IsActive(); });
  };
  // One rocket is stopped after 1 s, while it still waits at y 11.2, and the next after 2.2 s. The
  // third life must then wait in full: it has not moved at 1.9 s, and by 4.4 s it has left the
  // field.
  for (const float seconds : {1.0f, 2.2f}) {
    EnemyController& rocket = ReleaseOne("{enemy: R2, x: 3}");
    Watch(1);
    EXPECT_TRUE(hasMarker());
    EXPECT_FLOAT_EQ(rocket.Position().y, 11.2f);
    Watch(seconds - 1);
    rocket.ForceDie();
    EXPECT_FALSE(hasMarker());
  }
  EnemyController& rocket = ReleaseOne("{enemy: R2, x: 3}");
  Watch(1.9f);
  EXPECT_FLOAT_EQ(rocket.Position().y, 11.2f);
  Watch(2.5f);
  EXPECT_TRUE(Battle().listEnemy.empty());
}

TEST_F(HazardsJourney, ACragGrindsWhoeverTouchesItAndNobodyElse) {
  EnemyController& gate = ReleaseOne("{enemy: 2_Rock_Move_In, y: -6}");
  // A gate at rest keeps the crag on top of the dummy for the whole watch.
  gate.speed = 0;
  const PartEnemy& crag = *gate.GetNode()->GetInChildren<PartEnemy>();
  Dummy* other = AddDummy(crag.Position());
  other->GetNode()->SetLayer(Layers::Index("Player"));
  Watch(0.4f);
  // Contact is charged in ticks of a tenth of atk, three of them in 0.4 s: an atk of 50 would give
  // three hits of 5. The dragon, which is not touching it, loses nothing.
  EXPECT_EQ(other->hits, std::vector<float>(3, crag.atk * 0.1f));
  EXPECT_EQ(Dragon().Hp, Dragon().HpMax);
  other->SetActive(false);
  Watch(0.4f);
  EXPECT_EQ(other->hits.size(), 3u);
}

TEST_F(HazardsJourney, ACragGrindsTheEscort) {
  EnemyController& gate = ReleaseOne("{enemy: 2_Rock_Move_In, y: -6}");
  gate.speed = 0;
  DragonSupport& escort = *Template::Load("00 Player/DragonSupport").Instantiate<DragonSupport>();
  escort.Init();
  escort.SetPosition(gate.GetNode()->GetInChildren<PartEnemy>()->Position());
  Watch(0.4f);
  EXPECT_EQ(escort.Hp, escort.HpBase - 4) << "the bump and three ticks";
  EXPECT_EQ(Dragon().Hp, Dragon().HpMax);
}

TEST_F(HazardsJourney, ABoulderBreaksOnlyInsideTheField) {
  EnemyController& rock = ReleaseOne("{enemy: Rock_Right_Fast}");
  PartEnemy& boulder = *rock.GetNode()->Find("stone")->Get<PartEnemy>();
  boulder.SetPosition({0, 6});
  // The same blow is ignored at y 6 and deadly at y 5, so the edge of the field lies between them.
  // Even the successful one adds no kill.
  Kill(boulder);
  EXPECT_EQ(boulder.hp, boulder.hpMax);
  boulder.SetPosition({0, 5});
  Kill(boulder);
  EXPECT_TRUE(boulder.isDie);
  EXPECT_EQ(Kills(), 0);
}

using ObstaclesJourney = BattleTest;

TEST_F(ObstaclesJourney, AreNoPartOfTheLevelsTotal) {
  StartWaves("[{at: 5, enemy: Rock_Left_Fast}, {at: 6, enemy: 2_Ice_Move_In}, {at: 7, enemy: A1}]");
  // Of the three waves only the A1 counts; with the obstacles included, a level could wait for
  // kills that never come.
  EXPECT_EQ(Battle().data.TotalEnemy, 1);
}

}  // namespace
}  // namespace pyre
