/*
 * Follows Boss_Intro from its entrance to its death and checks when it can be hurt and when its
 * beam burns. The beam counts as burning only while it is both active and attacking. BurnsWithin()
 * looks for that by running the battle on, so each question also uses up fight time.
 */
#include "bosses/laser/LaserBulletBossInfo.h"
#include "enemies/EveryEnemyJourney.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

const EnemyCase kIntroBoss[] = {
    {"Boss_Intro", "", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(IntroBoss, EveryEnemyJourney, testing::ValuesIn(kIntroBoss), EnemyCase::NameOf);

class BossIntroJourney : public GiantTest {
 protected:
  LaserBulletBossInfo& Beam() const { return *giant->GetNode()->Find("laser")->Get<LaserBulletBossInfo>(); }
  bool Burns() const { return Beam().IsActive() && Beam().isAttacking; }

  /// Whether its beam burns within that many seconds.
  bool BurnsWithin(float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
      Watch(0.1f);
      // Stops at the first sample that burns, which leaves the fight at that moment with the beam
      // still lit.
      if (Burns()) return true;
    }
    return false;
  }
};

TEST_F(BossIntroJourney, CannotBeHurtUntilItHasComeInAndTurnsToItsBeamBelowTwoThirdsInEachLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: Boss_Intro}");
    // The two waits bracket the end of the entrance: closed at 5.3 s, open by 5.7 s.
    Watch(5.3f);
    EXPECT_FALSE(giant->IsCanAttack()) << "it could be hit while it came in";
    Watch(0.4f);
    EXPECT_TRUE(giant->IsCanAttack());
    // The first order, 2 1 3 1, has no beam.
    EXPECT_FALSE(BurnsWithin(14));
    // Leaves 60 percent of its health, just under the two thirds at which the beam comes into use.
    giant->HP(giant->hpMax * 0.4f);
    EXPECT_TRUE(BurnsWithin(12));
    // Takes exactly what is left, while the beam found above is still burning; otherwise the check
    // that it goes out would prove nothing.
    giant->HP(giant->hp);
    EXPECT_TRUE(giant->isDie);
    EXPECT_FALSE(Burns()) << "its beam outlived it";
    WatchUntil([&] { return !giant->IsActive(); });
  }
}

TEST_F(BossIntroJourney, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: Boss_Intro}]", 20, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::Boss_Intro; },
        10);
    giant = Battle().listEnemy.front();
    WatchUntil([&] { return giant->IsCanAttack(); });
    while (!giant->isDie) {
      giant->HP(giant->hpMax / 8);
      Watch(1);
    }
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
