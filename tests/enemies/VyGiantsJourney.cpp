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
};
INSTANTIATE_TEST_SUITE_P(VyGiants, EveryEnemyJourney, testing::ValuesIn(kVyGiants), EnemyCase::NameOf);

class VyGiantsJourney : public GiantTest {
 protected:
  VyGiantsJourney() { StartSandbox(); }

  /// How many of the eye's beams burn now.
  int BurningBeams() const {
    int burning = 0;
    for (const auto& laser : giant->GetNode()->Find("laserParticles")->Children())
      burning += laser->Get<DirectionLaser>()->IsAttacking() ? 1 : 0;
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

TEST_F(VyGiantsJourney, AForceKilledGiantFiresNoMore) {
  for (const char* kind : {"VyC5_AI"}) {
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
