/*
 * Plays the fight with Boss6 by killing whatever can be hit and checking what opens next.
 * Targets() shows the stage reached: four parts at first, then the heart, then three more guns
 * after a descent, and at last the giant itself. The order of kills matters, as each stage opens
 * only when the one before it is finished.
 */
#include "combat/bullets/lasers/DirectionLasers.h"
#include "enemies/EveryEnemyJourney.h"
#include "engine/physics/Collider.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const EnemyCase kBosses[] = {
    {"Boss6", "", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(Bosses, EveryEnemyJourney, testing::ValuesIn(kBosses), EnemyCase::NameOf);

const std::vector<std::string> kFirstHalf = {"sweeper-l", "sweeper-r", "turret", "beak"};
const std::vector<std::string> kSecondHalf = {"minigun-l", "minigun-r", "mortar"};

class Boss6Journey : public GiantTest {
 protected:
  void Meet() {
    GiantTest::Meet("{enemy: Boss6}");
    WatchUntil([&] { return !Targets().empty(); });
  }

  bool CanBeHit(const std::string& part) const { return Part(part).componentData->colTakeDamage->IsEnabled(); }
};

TEST_F(Boss6Journey, IsFoughtHalfByHalfInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    EXPECT_THAT(Targets(), UnorderedElementsAre("sweeper-l", "sweeper-r", "turret", "beak"));
    // The beam takes the rockets with it; the heart waits for every gun.
    Kill({"beak"});
    EXPECT_TRUE(Part("racks").isDie);
    Kill({"sweeper-l", "sweeper-r"});
    EXPECT_THAT(Targets(), ElementsAre("turret"));
    Kill({"turret"});
    EXPECT_THAT(Targets(), ElementsAre("heart"));
    // Taken before the heart dies, because that death starts the descent measured below.
    const float height = giant->Position().y;
    Kill({"heart"});
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_LT(giant->Position().y, height - 1);
    EXPECT_THAT(Targets(), UnorderedElementsAre("minigun-l", "minigun-r", "mortar"));
    Kill(kSecondHalf);
    EXPECT_TRUE(giant->IsCanAttack());
    // HP() takes an amount of damage, so hpMax is enough to kill from any health.
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); });
  }
}

// The beak's death must not open a cannon that is already dead. The left sweeper falls before it
// and stays closed, the right one lives and is open, and the heart stays closed because that one
// gun remains.
TEST_F(Boss6Journey, OnceTheBeamIsGoneOnlyLivingCannonsCanBeHit) {
  StartSandbox();
  Meet();
  Kill({"sweeper-l"});
  Kill({"beak"});
  Kill({"turret"});
  EXPECT_FALSE(CanBeHit("sweeper-l"));
  EXPECT_TRUE(CanBeHit("sweeper-r"));
  EXPECT_FALSE(CanBeHit("heart"));
}

TEST_F(Boss6Journey, TheMortarsVolleyEndsWithTheMortar) {
  StartSandbox();
  Meet();
  Kill(kFirstHalf);
  Kill({"heart"});
  WatchUntil([&] { return !Targets().empty(); });
  Kill({"minigun-l", "minigun-r"});
  // Clears the shots fired so far, so the wait below sees a new one, with the mortar the only gun
  // of this half still alive.
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  WatchUntil([] { return EnemyBulletCount() > 0; }, 8);
  Kill({"mortar"});
  // Shots already in flight go too, so a bullet found 4 s later must have been fired after the
  // mortar's death.
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(4);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(Boss6Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: Boss6}]", 30, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::Boss6; }, 10);
    giant = Battle().listEnemy.front();
    while (!giant->isDie) {
      WatchUntil([&] { return !Targets().empty(); });
      Kill(Targets());
      // The body opens when the last guns fall, so it is struck in the same pass that killed them.
      if (giant->IsCanAttack()) giant->HP(giant->hpMax);
    }
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
