/*
 * Plays the fight with VyBoss1: seven guns, a descent, then the kraken, whose part is named
 * "monster". The tests kill guns in chosen orders and read the results from the boss's status, its
 * two wing flags, the wave that a gun fires and the hornets on the battle's list. The sandbox
 * tests begin with Meet(), which returns only when something can be hit.
 */
#include "bosses/vyboss1/BossVy1Parts.h"
#include "combat/bullets/BulletController.h"
#include "combat/shots/SkornBaseShot.h"
#include "enemies/EveryEnemyJourney.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const EnemyCase kLeviathan[] = {
    {"VyBoss1", "", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(VyBoss1, EveryEnemyJourney, testing::ValuesIn(kLeviathan), EnemyCase::NameOf);

const std::vector<std::string> kGuns = {"head", "horn-l1", "horn-l2", "horn-l3", "horn-r1", "horn-r2", "horn-r3"};

class VyBoss1Journey : public GiantTest {
 protected:
  /// Until its guns can be hit.
  void Meet() {
    GiantTest::Meet("{enemy: VyBoss1}");
    WatchUntil([&] { return !Targets().empty(); }, 20);
  }

  // A cast to a reference throws when the giant is of another class, so a wrong boss cannot go
  // unnoticed.
  BossVy1Controller& Leviathan() const { return dynamic_cast<BossVy1Controller&>(*giant); }

  /// The wave of a gun's next volley, once it has ended.
  int NextVolleyOf(const std::string& gun) {
    // The index of the first wave now shooting, or -1 between volleys.
    const auto firing = [&] {
      const auto& waves = Part(gun).Emitter().listWave;
      const auto wave = std::ranges::find_if(waves, [](const auto& each) { return each->shooting(); });
      return wave == waves.end() ? -1 : static_cast<int>(wave - waves.begin());
    };
    // Lets a volley already under way run out first. After a kill that volley may have been chosen
    // while the dead gun still lived, and its wave would be the old one.
    WatchUntil([&] { return firing() < 0; }, 5);
    WatchUntil([&] { return firing() >= 0; }, 10);
    return firing();
  }

  // Called hornets and those of the waves are of one kind and differ here only in isSpawnByEnemy.
  // The list can hold null entries, so each is tested before use.
  static std::vector<EnemyController*> Hornets(bool isCalled) {
    std::vector<EnemyController*> found;
    for (EnemyController* enemy : Battle().listEnemy) {
      if (enemy && enemy->typeEnemy == TypeEnemy::Enemy_VyA1 && enemy->isSpawnByEnemy == isCalled)
        found.push_back(enemy);
    }
    return found;
  }
};

TEST_F(VyBoss1Journey, ItsGunsComeFirstThenItsKrakenInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    EXPECT_EQ(Leviathan().statusBossVy1, StatusBossVy1::ATTACK1);
    EXPECT_THAT(Targets(), UnorderedElementsAreArray(kGuns));
    EXPECT_FALSE(Leviathan().isSwingLeftBreak || Leviathan().isSwingRightBreak);
    // Six of the seven guns, out of order. The phase must not turn until the last one falls,
    // whichever that is.
    Kill({"horn-l3", "head", "horn-r1", "horn-l1", "horn-r3", "horn-r2"});
    EXPECT_EQ(Leviathan().statusBossVy1, StatusBossVy1::ATTACK1);
    Kill({"horn-l2"});
    EXPECT_EQ(Leviathan().statusBossVy1, StatusBossVy1::ATTACK2);
    EXPECT_TRUE(Leviathan().isSwingLeftBreak && Leviathan().isSwingRightBreak);
    // It sinks, and the kraken is out of reach until two seconds after it gets there.
    const float height = giant->Position().y;
    EXPECT_THAT(Targets(), IsEmpty());
    WatchUntil([&] { return !Targets().empty(); }, 20);
    EXPECT_LT(giant->Position().y, height - 1);
    EXPECT_THAT(Targets(), testing::ElementsAre("monster"));
    Kill({"monster"});
    EXPECT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); }, 40);
  }
}

TEST_F(VyBoss1Journey, AWingBreaksOnceItsThreeGunsAreGoneInAnyOrder) {
  StartSandbox();
  Meet();
  // The middle horn falls last on this wing and the inner one last on the other, so no single horn
  // can decide when a wing breaks.
  Kill({"horn-r3", "horn-r1"});
  EXPECT_FALSE(Leviathan().isSwingRightBreak);
  Kill({"horn-r2"});
  EXPECT_TRUE(Leviathan().isSwingRightBreak);
  EXPECT_FALSE(Leviathan().isSwingLeftBreak);
  Kill({"horn-l2", "horn-l3", "horn-l1"});
  EXPECT_TRUE(Leviathan().isSwingLeftBreak);
}

// A horn gun at a wing's root fires heavier as the guns outward of it fall.
TEST_F(VyBoss1Journey, AnInnerHornGunFiresHeavierAsTheOuterOnesFall) {
  StartSandbox();
  Meet();
  EXPECT_EQ(NextVolleyOf("horn-l1"), 0);
  EXPECT_EQ(NextVolleyOf("horn-l2"), 0);
  Kill({"horn-l3"});
  // The fallen gun was outward of both, so each goes up by one wave, from 0 to 1.
  EXPECT_EQ(NextVolleyOf("horn-l1"), 1);
  EXPECT_EQ(NextVolleyOf("horn-l2"), 1);
  Kill({"horn-l2"});
  // Two guns outward of this one are now gone, so it fires wave 2.
  EXPECT_EQ(NextVolleyOf("horn-l1"), 2);
  // The other wing's are as they were.
  EXPECT_EQ(NextVolleyOf("horn-r1"), 0);
}

TEST_F(VyBoss1Journey, TheHornetsThatItsKrakenCallsAreNoPartOfTheLevelAndDieWithItWhileThoseOfTheWavesFlyOn) {
  StartSandbox();
  Meet();
  Kill(kGuns);
  const int total = Battle().data.numEnemy;
  // The kraken fires first, and calls its swarms next.
  WatchUntil([] { return Hornets(true).size() >= 5; }, 30);
  EXPECT_EQ(Battle().data.numEnemy, total) << "the called hornets sink the share destroyed";
  // A hornet that the kraken did not call, to show that the boss's death takes only its own.
  EnemyController* passer = Release("{enemy: VyA1, x: 0, y: 4}").front();
  const std::vector<EnemyController*> hornets = Hornets(true);
  // Held as Ref because the battle runs on through the kill; one that has become empty counts as
  // dead in the check below.
  const std::vector<Ref<EnemyController>> called(hornets.begin(), hornets.end());
  Kill({"monster"});
  ASSERT_TRUE(giant->isDie);
  for (const Ref<EnemyController>& hornet : called) EXPECT_TRUE(!hornet || hornet->isDie);
  EXPECT_FALSE(passer->isDie);
}

TEST_F(VyBoss1Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: VyBoss1}]", 50, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::VyBoss1; },
        10);
    giant = Battle().listEnemy.front();
    while (!giant->isDie) {
      WatchUntil([&] { return !Targets().empty(); });
      // Kills whatever is open without naming parts, so the loop goes through the guns and then
      // the kraken.
      Kill(Targets());
    }
    for (EnemyController* hornet : Hornets(true)) EXPECT_TRUE(hornet->isDie);
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
