/*
 * Plays the wyrm bosses through in a running battle: each test starts a sandbox or a wave list,
 * brings on the giant, kills its parts by name and checks at set times which targets are open. The
 * helpers read the shared giant, so it must be set first, by Meet or by hand from the battle's
 * list. WyrmsJourney adds a reach check and access to a head's beam, and SireJourney adds the
 * neck. Tests of two lives wait for the first body to go, or remove it, before they meet the
 * second.
 */
#include "battle/flow/GameController.h"
#include "bosses/laser/LaserBulletBossInfo.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "foundation/managers/GameManager.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Only VyBoss6 leaves a wreck that stays, which is why its own two-life test has to remove the
// body by hand.
const EnemyCase kWyrms[] = {
    {"VyTR1", "", EnemyCase::kStays},
    {"VyTR2", "", EnemyCase::kStays},
    {"VyBoss6", "", EnemyCase::kStays | EnemyCase::kWreckStays},
};
INSTANTIATE_TEST_SUITE_P(Wyrms, EveryEnemyJourney, testing::ValuesIn(kWyrms), EnemyCase::NameOf);

const std::vector<std::string> kFirstBeasts = {"eel-l", "eel-r", "crab-l", "crab-r", "imp-l", "imp-r"};

class WyrmsJourney : public GiantTest {
 protected:
  /// Whether a line up the whole field, under the middle of its collider, crosses that collider.
  static bool CanBeReachedFromTheField(const EnemyController& target) {
    // The offset lies in the node's own space, so it is scaled and then turned before it is added
    // to the node's position. Only x matters, because the line runs straight up.
    const Collider* collider = target.componentData->colTakeDamage;
    const Node& node = *collider->GetNode();
    const float x = node.Position().x + Rotated(collider->Offset() * node.Scale(), node.Angle()).x;
    const auto hits = Physics::LinecastAll({x, GameManager::tranSideBottom.y}, {x, GameManager::tranSideTop.y},
                                           Layers::Mask({"EnemySky"}));
    // The line reports everything it crosses, so a target that lies behind another one still
    // counts as reached.
    return std::ranges::any_of(hits, [&](const CastHit& hit) { return hit.collider.Get() == collider; });
  }

  /// Every part and body that can be hit now can be reached.
  void ExpectEveryTargetInReach() const {
    // An empty list passes without a check, so the tests first establish which targets are open.
    for (const EnemyController* target : giant->GetListEnemyCanAttack())
      EXPECT_TRUE(CanBeReachedFromTheField(*target)) << target->GetNode()->Name() << " lies out of the field's reach";
  }

  // Needs a head whose node has a "laser" child carrying this component.
  LaserBulletBossInfo& Beam(const std::string& head) const {
    return *Part(head).GetNode()->Find("laser")->Get<LaserBulletBossInfo>();
  }
};

TEST_F(WyrmsJourney, TheArkWakesSixBeastsInTurnAndTheDeepPairOnlyAfterTwoDeathsInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: VyTR1}");
    // A second of stillness and a glide of three before the first beast wakes.
    Watch(4.1f);
    // The first beast wakes between 4.1 and 4.4 s, and by 6.4 s all six are open.
    EXPECT_THAT(Targets(), IsEmpty());
    Watch(0.3f);
    EXPECT_THAT(Targets(), UnorderedElementsAre("eel-l"));
    Watch(2);
    EXPECT_THAT(Targets(), UnorderedElementsAre("eel-l", "eel-r", "crab-l", "crab-r", "imp-l", "imp-r"));
    EXPECT_NEAR(giant->Position().y, 7, 0.01f);
    ExpectEveryTargetInReach();

    // A full second after one death rules out a late wake. The second death opens deep-l with no
    // further wait, and deep-r follows within 0.4 s.
    Kill({"eel-l"});
    Watch(1);
    EXPECT_FALSE(Part("deep-l").IsCanAttack()) << "one death woke the deep ones";
    Kill({"imp-r"});
    EXPECT_TRUE(Part("deep-l").IsCanAttack());
    Watch(0.4f);
    EXPECT_TRUE(Part("deep-r").IsCanAttack());
    ExpectEveryTargetInReach();

    // The two beasts killed above are left out. With these six gone the body is the only target,
    // listed under its node's name.
    Kill({"eel-r", "crab-l", "crab-r", "imp-l", "deep-l", "deep-r"});
    EXPECT_THAT(Targets(), UnorderedElementsAre("Enemy_VyTR1"));
    ExpectEveryTargetInReach();
    // HP takes damage, not a new value, so a hit of hpMax empties a full bar at once.
    giant->HP(giant->hpMax);
    ASSERT_TRUE(giant->isDie);
    Watch(1);
    EXPECT_TRUE(std::ranges::count(Battle().listEnemy, giant)) << "its wreck left the battle before its flight";
    // It rested at 7, so a greater height shows that the wreck flies off upward.
    EXPECT_GT(giant->Position().y, 7);
    WatchUntil([&] { return !giant->IsActive(); }, 6);
  }
}

TEST_F(WyrmsJourney, TheDeepBeastsSporeFiresFansAsItFlies) {
  StartSandbox();
  Meet("{enemy: VyTR1}");
  Watch(6.5f);
  Kill({"eel-l", "eel-r", "crab-l", "crab-r", "imp-l", "imp-r"});
  // Clears what the first six beasts fired, so the count of zero below speaks for the deep pair
  // alone.
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  // The first deep one gapes 2 s after it wakes; its spores then shed fans.
  Watch(1.5f);
  EXPECT_EQ(EnemyBulletCount(), 0);
  // Together with the wait above, this lets the first spores come between 1.5 and 3.5 s after the
  // deep pair wakes.
  WatchUntil([] { return EnemyBulletCount() > 0; }, 2);
  const int spores = EnemyBulletCount();
  Watch(2.5f);
  EXPECT_GT(EnemyBulletCount(), spores) << "its spores shed no fans";
}

TEST_F(WyrmsJourney, TheTwinWyrmsHeadsWakeAtFourSecondsAndItsBreastOpensHalfASecondAfterTheLast) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: VyTR2}");
    Watch(3.9f);
    EXPECT_THAT(Targets(), IsEmpty());
    Watch(0.2f);
    EXPECT_THAT(Targets(), UnorderedElementsAre("head-l", "head-r"));
    EXPECT_NEAR(giant->Position().y, 11, 0.01f);
    ExpectEveryTargetInReach();

    Kill({"head-l"});
    EXPECT_FALSE(giant->IsCanAttack());
    // This hit would empty the bar if the breast took it, so survival proves that one living head
    // is enough to shield it.
    giant->HP(giant->hpMax);
    EXPECT_FALSE(giant->isDie) << "its breast took hits while a head lived";
    Kill({"head-r"});
    // The breast must still be shut 0.4 s after the last head dies and open at 0.6 s, which
    // brackets the half second.
    Watch(0.4f);
    EXPECT_FALSE(giant->IsCanAttack());
    Watch(0.2f);
    EXPECT_TRUE(giant->IsCanAttack());
    EXPECT_EQ(giant->hp, giant->hpMax) << "its bar did not start again full";
    ExpectEveryTargetInReach();

    giant->HP(giant->hpMax);
    ASSERT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); }, 6);
    EXPECT_TRUE(std::ranges::none_of(Battle().listEnemy, [](const auto& enemy) {
      return enemy->typeEnemy == TypeEnemy::VyBoss6;
    })) << "the plain wyrm brought on its sire";
  }
}

TEST_F(WyrmsJourney, AHeadsBeamHoldsItsAimAndEndsWithIt) {
  StartSandbox();
  PlaceDragon({-3, -5});
  Meet("{enemy: VyTR2}");
  // Each strike draws one of three weapons, so within a few strikes one head breathes its beam.
  std::string head;
  // Looks at both heads on each check and keeps the name of the one whose beam is out; if both
  // are, head-r wins.
  WatchUntil(
      [&] {
        for (const char* each : {"head-l", "head-r"}) {
          if (Beam(each).IsActive()) head = each;
        }
        return !head.empty();
      },
      40);
  // The local angle leaves out any turn of the body, so only the head's own movement is compared.
  const float aim = Part(head).GetNode()->LocalAngle();
  PlaceDragon({3, -5});
  Watch(1);
  EXPECT_NEAR(Part(head).GetNode()->LocalAngle(), aim, 0.01f) << "the head turned while its beam was out";
  Kill({head});
  EXPECT_FALSE(Beam(head).IsActive());
  EXPECT_FALSE(Beam(head).isAttacking);
}

/// The elder wyrm's sire comes on only after its 5 s flight: an enemy killed meanwhile must not end the level, and the
/// sire is in the level's total, so that killing everything comes to exactly 100%.
TEST_F(WyrmsJourney, TheElderWyrmsSireHoldsTheLevelOpenAndCountsInItsTotal) {
  StartWaves("[{at: 0, enemy: VyTR2_Boss}, {at: 6, enemy: A1}]", 151);
  const IngameData& data = Battle().data;
  // Two waves are listed, yet the total is three: the elder wyrm, the scout and the sire that is
  // still to come.
  EXPECT_EQ(data.TotalEnemy, 3);
  WatchUntil([] { return !Battle().listEnemy.empty(); }, 1);
  // The scout is not due until 6 s, so the elder wyrm is the first in the list here.
  giant = Battle().listEnemy.front();
  Watch(4.2f);
  Kill({"head-l", "head-r"});
  Watch(0.6f);
  giant->HP(giant->hpMax);
  ASSERT_TRUE(giant->isDie);
  const auto scout = [] {
    const auto found =
        std::ranges::find(Battle().listEnemy, TypeEnemy::Enemy_A1, [](const auto& enemy) { return enemy->typeEnemy; });
    return found == Battle().listEnemy.end() ? nullptr : found->Get();
  };
  // A hit on an enemy off the screen does nothing, so the scout must be in view before it is
  // struck.
  WatchUntil([&] { return scout() && scout()->IsEnemyInScreen(); }, 3);
  scout()->HP(scout()->hpMax);
  // Two of three are dead. If the sire were not counted, the level could end here.
  EXPECT_EQ(data.numEnemyDie, 2);
  Watch(0.5f);
  EXPECT_FALSE(Battle().IsEndGameLevel) << "the level ended before the sire came";

  WatchUntil([&] { return Battle().listEnemy.back()->typeEnemy == TypeEnemy::VyBoss6; }, 4);
  giant = Battle().listEnemy.back();
  WatchUntil([&] { return !Targets().empty(); }, 5);
  Kill({"eye-l", "eye-r", "jaw"});
  giant->HP(giant->hpMax);
  ASSERT_TRUE(giant->isDie);
  EXPECT_EQ(data.percentCompleted, 100);
  game->UntilScreen("UiVictory");
}

// Its Meet takes no argument and hides the inherited one, so tests in this fixture can bring on
// only the sire through it.
class SireJourney : public WyrmsJourney {
 protected:
  void Meet() { GiantTest::Meet("{enemy: VyBoss6}"); }
  Node& Neck() const { return *giant->GetNode()->Find("neck"); }
  /// Its neck's turn from straight down.
  float NeckTurn() const { return DeltaAngle(0, Neck().LocalAngle()); }
  // The beam's node may be on before it attacks, so both conditions are asked for.
  bool Burns() const { return Beam("jaw").IsActive() && Beam("jaw").isAttacking; }
};

TEST_F(SireJourney, ComesOnInThreeAndAHalfSecondsAndBendsItsNeckOnlyWithinItsConeInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    PlaceDragon({-3.8f, -7});
    Meet();
    // The checks fall at 0.4, 0.6, 3.4 and 3.6 s, on either side of the half second and of the
    // three and a half.
    Watch(0.4f);
    EXPECT_FALSE(giant->GetNode()->Find("figure")->IsActive()) << "it showed itself before its half second";
    Watch(0.2f);
    EXPECT_TRUE(giant->GetNode()->Find("figure")->IsActive());
    EXPECT_EQ(giant->Position(), Vec2(0, 1));
    Watch(2.8f);
    EXPECT_THAT(Targets(), IsEmpty());
    Watch(0.2f);
    // Its body's collider comes on with its parts, as armour: no target before they are gone.
    EXPECT_THAT(Targets(), UnorderedElementsAre("eye-l", "eye-r", "jaw"));
    EXPECT_TRUE(giant->componentData->colTakeDamage->IsLive());
    ExpectEveryTargetInReach();
    Watch(8);
    // The cone is 20 degrees to each side, with a little room for rounding. A turn to the left is
    // negative, hence the test for less than -10.
    EXPECT_LE(std::abs(NeckTurn()), 20.01f);
    EXPECT_LT(NeckTurn(), -10) << "its neck did not bend toward a dragon low on the left";

    Kill({"eye-l", "eye-r", "jaw"});
    EXPECT_THAT(Targets(), UnorderedElementsAre("VyBoss6"));
    ExpectEveryTargetInReach();
    giant->HP(giant->hpMax);
    ASSERT_TRUE(giant->isDie);
    Watch(8);
    EXPECT_NEAR(NeckTurn(), 0, 1) << "its dead neck did not sink back";
    // The wreck does not leave by itself, so it is taken out here before the next life begins.
    Battle().RemoveEnemy(giant, true);
  }
}

TEST_F(SireJourney, KillingTheJawDuringItsBeamEndsTheBeamAndFreesTheNeck) {
  StartSandbox();
  PlaceDragon({3.8f, -7});
  Meet();
  // Its attacks come in pairs, one of each kind, so the beam comes within its first two.
  WatchUntil([&] { return Burns(); }, 20);
  const float held = NeckTurn();
  PlaceDragon({-3.8f, -7});
  Watch(1);
  EXPECT_NEAR(NeckTurn(), held, 0.01f) << "its neck moved during its beam";
  Kill({"jaw"});
  EXPECT_FALSE(Beam("jaw").IsActive());
  Watch(2);
  // The dragon has moved to the left, so a freed neck must turn to a smaller angle than the one it
  // held.
  EXPECT_LT(NeckTurn(), held - 5) << "its neck stayed still after its jaw died";
}

TEST_F(SireJourney, TheElderWyrmAndItsSireAreBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: VyTR2_Boss}]", 160, difficulty);
    bool sireCame = false;
    for (float waited = 0; !Battle().IsEndGameLevel && waited < 120; waited += 0.5f) {
      // Works on a copy of the list, since a hit can kill and so change the list while it is being
      // walked.
      for (EnemyController* enemy :
           std::vector<EnemyController*>(Battle().listEnemy.begin(), Battle().listEnemy.end())) {
        sireCame |= enemy->typeEnemy == TypeEnemy::VyBoss6;
        // A sixth of full health every half second brings a target down in about six hits, or
        // three seconds, leaving the fight time to run its course.
        for (EnemyController* target : enemy->GetListEnemyCanAttack()) target->HP(target->hpMax / 6);
      }
      Watch(0.5f);
    }
    EXPECT_TRUE(sireCame);
    game->UntilScreen("UiVictory");
    EXPECT_EQ(Battle().data.percentCompleted, 100);
  }
}

}  // namespace
}  // namespace pyre
