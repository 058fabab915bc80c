#include "combat/bullets/lasers/DirectionLasers.h"
#include "enemies/EveryEnemyJourney.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const EnemyCase kVyGiants[] = {
    {"VyC5_AI", "y: 2", EnemyCase::kStays},
    {"VyMT1", "y: 2", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(VyGiants, EveryEnemyJourney, testing::ValuesIn(kVyGiants), EnemyCase::NameOf);

class VyGiantsJourney : public GiantTest {
 protected:
  VyGiantsJourney() { StartSandbox(); }

  /// How many of the eye's beams burn now.
  int BurningBeams() const {
    int burning = 0;
    Node* lasers = giant->GetNode()->Find("laserParticles");
    if (!lasers) return 0;
    for (const auto& laser : lasers->Children()) burning += laser->Get<DirectionLaser>()->IsAttacking() ? 1 : 0;
    return burning;
  }
};

TEST_F(VyGiantsJourney, TheReefTyrantOpensByPhasesInEachLife) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: VyC5_AI, y: 2}");
    EXPECT_THAT(Targets(), IsEmpty());
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_THAT(Targets(), UnorderedElementsAre("eye", "sting-l"));
    // The eye alone keeps the first phase, and the left tail fights on.
    Kill({"eye"});
    EXPECT_THAT(Targets(), ElementsAre("sting-l"));
    Kill({"sting-l"});
    EXPECT_THAT(Targets(), UnorderedElementsAre("sting-r", "pincer-l", "pincer-r"));
    Kill({"sting-r", "pincer-l"});
    EXPECT_FALSE(giant->IsCanAttack());
    Kill({"pincer-r"});
    EXPECT_TRUE(giant->IsCanAttack());
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); }, 40);
  }
}

TEST_F(VyGiantsJourney, TheEyesBeamsBurnInTurnAndGoOutWithIt) {
  Meet("{enemy: VyC5_AI, y: 2, firstShot: 0.1}");
  WatchUntil([&] { return BurningBeams() > 0; });
  Watch(1.4f);
  EXPECT_GE(BurningBeams(), 5);
  Kill({"eye"});
  EXPECT_EQ(BurningBeams(), 0);
  Watch(3);
  EXPECT_EQ(BurningBeams(), 0);
}

TEST_F(VyGiantsJourney, TheRubyStriderOpensItsHeadAndTailOnceItsScythesAndRubyAreGone) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet("{enemy: VyMT1, y: 2}");
    WatchUntil([&] { return !Targets().empty(); });
    EXPECT_THAT(Targets(), UnorderedElementsAre("pincer-l", "pincer-r"));
    EXPECT_FALSE(Part("head").IsActive());
    Watch(3.1f);
    EXPECT_THAT(Targets(), UnorderedElementsAre("pincer-l", "pincer-r", "ruby"));
    // The ruby first leaves the phase running until the last scythe dies.
    Kill({"ruby", "pincer-l"});
    EXPECT_FALSE(Part("head").IsActive());
    Kill({"pincer-r"});
    WatchUntil([&] { return Part("head").IsActive(); }, 1);
    EXPECT_THAT(Targets(), ElementsAre("head"));
    Watch(1.1f);
    EXPECT_THAT(Targets(), UnorderedElementsAre("head", "backeye"));
    Kill({"head", "backeye"});
    EXPECT_TRUE(giant->IsCanAttack());
    giant->HP(giant->hpMax);
    EXPECT_TRUE(giant->isDie);
    WatchUntil([&] { return !giant->IsActive(); }, 40);
  }
}

TEST_F(VyGiantsJourney, TheStridersRubyStopsItsBurstWhenItDies) {
  Meet("{enemy: VyMT1, y: 2}");
  WatchUntil([&] { return !Targets().empty(); });
  Kill({"pincer-l", "pincer-r"});
  Part("ruby").StartPartActionByPhase(0.2f, 100);
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  WatchUntil([] { return EnemyBulletCount() > 0; }, 3);
  Kill({"ruby"});
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
  Watch(0.8f);
  EXPECT_EQ(EnemyBulletCount(), 0);
}

TEST_F(VyGiantsJourney, IsBeatenInItsLevelAtEveryDifficulty) {
  const std::tuple<const char*, TypeEnemy, int> kinds[] = {{"VyC5_AI", TypeEnemy::Enemy_VyC5_AI, 30},
                                                           {"VyMT1", TypeEnemy::Enemy_VyMT1, 40}};
  for (const auto& [kind, type, level] : kinds) {
    for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
      SCOPED_TRACE(std::string(kind) + " " + NameOf(difficulty));
      StartWaves(fmt::format("[{{at: 0, enemy: Warning_Normal}}, {{at: 3, enemy: {}, y: 2}}]", kind), level,
                 difficulty);
      WatchUntil([type] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == type; },
                 10);
      giant = Battle().listEnemy.front();
      while (!giant->isDie) {
        WatchUntil([&] { return !Targets().empty(); });
        Kill(Targets());
        if (giant->IsCanAttack()) giant->HP(giant->hpMax);
      }
      game->UntilScreen("UiVictory");
    }
  }
}

TEST_F(VyGiantsJourney, AForceKilledGiantFiresNoMore) {
  for (const char* kind : {"VyC5_AI", "VyMT1"}) {
    SCOPED_TRACE(kind);
    Meet(std::string("{enemy: ") + kind + ", y: 2, firstShot: 0.1}");
    WatchUntil([&] { return EnemyBulletCount() > 0 || BurningBeams() > 0; });
    giant->ForceDie();
    SkornBulletManager::Instance().RemoveAllBulletEnemy();
    for (int look = 0; look < 32; ++look) {
      Watch(0.25f);
      ASSERT_EQ(EnemyBulletCount(), 0);
      ASSERT_EQ(BurningBeams(), 0);
      ASSERT_THAT(Targets(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace pyre
