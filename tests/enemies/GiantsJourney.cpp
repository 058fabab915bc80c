/*
 * Runs the largest enemies through the shared suite and then follows how their parts open, die and
 * leave. Meet brings a giant in, Targets names the parts that can be hit at that moment, and Kill
 * by name moves the fight to its next phase. The tests share the `giant` pointer, so a wave has to
 * be met before anything else is asked. Exact lists of targets make the order of phases part of
 * what is checked.
 */
#include "battle/level/MapController.h"
#include "combat/bullets/BulletController.h"
#include "combat/shots/patterns/LinearShots.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/carriers/CarrierGuns.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kScorpion = "{enemy: VyC8_PathLoop, path: giant-enter, loop: giant-sway}";

const EnemyCase kGiants[] = {
    {"MT1_AI", "y: 2", EnemyCase::kStays},
    {"VyC7", "y: 1", EnemyCase::kStays | EnemyCase::kWreckStays},
    {"VyC8_PathLoop", "path: giant-enter, loop: giant-sway", EnemyCase::kStays},
    {"TR1", "", EnemyCase::kStays},
    {"TR2", "", EnemyCase::kStays},
    {"Boss1", "y: 2.5", EnemyCase::kStays},
    {"Boss1_Creep"},
};
INSTANTIATE_TEST_SUITE_P(Giants, EveryEnemyJourney, testing::ValuesIn(kGiants), EnemyCase::NameOf);

class GiantsJourney : public GiantTest {
 protected:
  // The constructor runs before the test body, so the battle is already there for the first Meet.
  GiantsJourney() { StartSandbox(); }
};

// The arms open first, the spinneret follows within 3.1 s of their death, and the fangs open in
// the same call that kills the spinneret. The second round must go through all of this again on a
// new life.
TEST_F(GiantsJourney, TheStalkerOpensPhaseByPhaseInEachLife) {
  for (int life = 0; life < 2; ++life) {
    Meet("{enemy: MT1_AI}");
    // Smoke is lit at the end of each life, so on the second round this shows that it was put out.
    EXPECT_FALSE(giant->GetNode()->Find("goBodySmoke")->IsActive());
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_TRUE(giant->GetNode()->Find("soundVoice")->IsActive());
    EXPECT_THAT(Targets(), ElementsAre("arm-l", "arm-r"));
    Kill(Targets());
    Watch(3.1f);
    EXPECT_THAT(Targets(), ElementsAre("spinneret"));
    Kill(Targets());
    EXPECT_THAT(Targets(), ElementsAre("fang-l", "fang-r"));
    Watch(1.1f);
    Kill({"fang-l", "fang-r", "crest"});
    EXPECT_TRUE(giant->isDie && giant->GetNode()->Find("goBodySmoke")->IsActive());
    WatchUntil([&] { return !giant->IsActive(); });
  }
}

TEST_F(GiantsJourney, AForceKilledGiantFiresNoMore) {
  for (const char* kind : {"MT1_AI", "TR1", "TR2", "Boss1", "VyC7"}) {
    SCOPED_TRACE(kind);
    Meet(std::string("{enemy: ") + kind + "}");
    // Before all its guns have started.
    WatchUntil([] { return EnemyBulletCount() > 0; });
    // The giant dies as soon as its first bullet is seen, with other guns still waiting to start.
    // The bullets in flight are then removed, so whatever is counted during the next 8 s (32 looks
    // of 0.25 s) was fired after its death.
    giant->ForceDie();
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    for (int look = 0; look < 32; ++look) {
      Watch(0.25f);
      ASSERT_EQ(EnemyBulletCount(), 0);
      ASSERT_THAT(Targets(), IsEmpty());
    }
  }
}

TEST_F(GiantsJourney, TheBastionStopsTheGroundAndItsGunsOpenAsTheyFire) {
  Meet("{enemy: VyC7}");
  WatchUntil([] { return !Battle().mapController->isRunUpdateBackground; });
  // Time is measured from the moment the background stops: nothing can be hit after 2.4 s, and the
  // first guns are open at 2.6 s.
  Watch(2.4f);
  EXPECT_THAT(Targets(), IsEmpty());
  Watch(0.2f);
  EXPECT_THAT(Targets(), ElementsAre("cannon1-l", "cannon1-r", testing::StartsWith("cobra")));
  // With five guns gone the core must still be closed. The death of the last cobra opens it.
  Kill({"cannon1-l", "cannon1-r", "cannon2-l", "cannon2-r", "cobra-l"});
  EXPECT_FALSE(Part("core").IsCanAttack());
  Kill({"cobra-r"});
  EXPECT_THAT(Targets(), ElementsAre("core"));
}

TEST_F(GiantsJourney, TheScorpionTakesItsDronesAlongWhenItLeavesAlive) {
  // An open path lets the scorpion leave alive, whereas the looping one would keep it on the
  // field.
  Meet("{enemy: VyC8_PathLoop, path: giant-enter, loop: cross, closed: false}");
  EXPECT_FALSE(giant->GetNode()->Find("drone0"));
  WatchUntil([&] { return !giant->IsActive(); }, 60);
  // The drones are not its children on arrival, yet all ten parts hang below it once it has gone.
  // A drone left behind would still be found in the scene.
  EXPECT_THAT(giant->GetNode()->GetAllInChildren<PartEnemy>(true), SizeIs(10));
  EXPECT_THAT(FindAllInScene<PartEnemy>(), IsEmpty());
}

TEST_F(GiantsJourney, TheScorpionSpeedsUpAndBurnsUntilItsStingDies) {
  Meet(kScorpion);
  Watch(8);
  const float speed = giant->speed;
  // Killing the drones brings on the faster, burning phase, in which the speed is twice the one
  // noted before.
  for (PartEnemy* part : FindAllInScene<PartEnemy>()) {
    if (part->GetNode()->Name().starts_with("drone")) part->ForceDie();
  }
  Watch(0.6f);
  const Node* flame = giant->GetNode()->Find("sting/fire");
  EXPECT_TRUE(flame->IsActive());
  EXPECT_EQ(giant->speed, 2 * speed);
  Kill({"sting"});
  EXPECT_FALSE(flame->IsActive());
}

TEST_F(GiantsJourney, ASkeletonsTurretFollowsOnlyOnceItHasAppearedAndThenFiresAtTheDragon) {
  Meet("{enemy: VyC7, y: 30}");
  // The turret is built from inline data rather than taken from a giant, so the test does by hand
  // what joins it to the battle: both init calls and the entry in listEnemy.
  Node* mount = Instantiate(Data::Parse(R"(
    base: bases/enemy/part
    GunTopFollow: { typeEnemy: Enemy_VyC7 }
    emitter: [{ shot: linear, bullet: bullets/dart, count: 1 }]
    skeleton: { clips: { idle: pulse ., appear: pulse ., attack: pulse ., die: pulse . } }
    children: { socket: { angle: 90, children: { rotationEnemy: {} } } })",
                                        "test"),
                            &SceneRoot());
  GunTopFollow& gun = *mount->Get<GunTopFollow>();
  gun.SetPosition({3, 2});
  gun.InitInfor(nullptr);
  gun.InitPartEnemy(giant);
  Battle().listEnemy.emplace_back(&gun);
  Watch(1);
  // The socket is turned by 90 degrees, but the barrel itself must not have turned at all before
  // the appear animation has played.
  EXPECT_EQ(mount->Find("rotationEnemy")->LocalAngle(), 0);

  gun.SetAnimation("appear", false);
  Watch(5);
  gun.PartDoShoot();
  Watch(0.95f);
  EXPECT_TRUE(gun.IsCanAttack());
  EXPECT_EQ(EnemyBulletCount(), 5);
  const float toDragon = HeadingOf(Battle().shipController->Position() - gun.Position());
  EXPECT_NEAR(DeltaAngle(gun.Emitter().Wave<SkornLinearShot>(0).m_angle, toDragon), 0, 11);
}

TEST_F(GiantsJourney, TheEnginesRacksDieWithItsSkullAndItsWreckBacksOut) {
  Meet("{enemy: TR2, x: 3}");
  WatchUntil([&] { return !Targets().empty(); });
  // Although released at x 3, the engine must have settled in the middle by the time its first
  // parts open.
  EXPECT_LT(Distance(giant->Position(), {0, 5.2f}), 0.01f);
  EXPECT_THAT(Targets(), testing::UnorderedElementsAre("turret", "skull"));
  Kill({"skull"});
  // The racks are never hit directly; they fall with the skull. The lantern opens once both the
  // turret and the skull are dead.
  EXPECT_TRUE(Part("racks").isDie);
  EXPECT_THAT(Targets(), ElementsAre("turret"));
  Kill({"turret"});
  ASSERT_THAT(Targets(), ElementsAre("lantern"));
  Kill({"lantern"});
  // The wreck must still be there after 2 s and gone after 2.5 s.
  Watch(2);
  EXPECT_TRUE(giant->IsActive());
  Watch(0.5f);
  EXPECT_FALSE(giant->IsActive());
}

}  // namespace
}  // namespace pyre
