/*
 * Tests two weapons in simulated time: a beam that burns in ticks, and a sweep that fires its
 * bullets one after another across an arc. The beam needs two switches, shown by ActiveLase() and
 * armed by isAttacking, and the tests set them apart to prove that neither is enough alone.
 */
#include "bosses/intro/WaveBullet1BossIntro.h"
#include "bosses/laser/LaserBulletBossInfo.h"
#include "combat/shots/ShotTest.h"

namespace pyre {
namespace {

using testing::IsEmpty;

class BossBeamTest : public ShotTest {
 protected:
  LaserBulletBossInfo& Beam() {
    auto& beam = *Make("use: lasers/boss", enemy->GetNode())->Get<LaserBulletBossInfo>();
    beam.InitInfo(50);
    return beam;
  }

  HitCounter& target = DummyAt({0, -3});
};

TEST_F(BossBeamTest, OnlyAShownBurningBeamHurtsInTicksOfATenth) {
  LaserBulletBossInfo& beam = Beam();
  beam.isAttacking = true;
  RunSeconds(1);
  EXPECT_THAT(target.hits, IsEmpty()) << "a hidden beam burned";
  beam.isAttacking = false;
  beam.ActiveLase(true);
  RunSeconds(1);
  EXPECT_THAT(target.hits, IsEmpty()) << "a harmless beam burned";

  beam.isAttacking = true;
  RunFrames(5);
  EXPECT_THAT(target.hits, IsEmpty());
  RunFrames(1);
  // The sixth frame completes a tenth of a second at 60 frames a second, and the hit of 5 is a
  // tenth of the 50 given to InitInfo().
  EXPECT_THAT(target.hits, Near({5}));
  RunSeconds(1);
  // The first tick and ten more in the second that followed.
  EXPECT_EQ(target.hits.size(), 11u);
}

TEST_F(BossBeamTest, ATickLeftArmedHitsWhoeverEntersTheBeamAtOnce) {
  LaserBulletBossInfo& beam = Beam();
  beam.ActiveLase(true);
  beam.isAttacking = true;
  // At x = 3 the dummy is beside the beam. The tick falls due meanwhile and waits, so a single
  // frame inside is enough for a hit.
  target.GetNode()->SetPosition({3, -3});
  RunSeconds(0.5f);
  EXPECT_THAT(target.hits, IsEmpty());
  target.GetNode()->SetPosition({0.3f, -3});
  RunFrames(1);
  EXPECT_EQ(target.hits.size(), 1u);
  // Along its line, and no further than its reach.
  target.hits.clear();
  target.GetNode()->SetPosition({0, 4 - LaserBulletBossInfo::kReach - 0.8f});
  RunSeconds(0.5f);
  EXPECT_THAT(target.hits, IsEmpty());
}

using SweepTest = ShotTest;

TEST_F(SweepTest, ASweepFiresOneBulletAStepAtATimeFromEitherSide) {
  DummyAt({4, 4});
  // Headings are 10 degrees apart. Rising sweeps are centred on 180: five bullets start at 180 - 2
  // * 10 = 160. Falling ones start at 210 and end at 170, so the two directions do not mirror each
  // other.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"count: 5", {210, 200, 190, 180, 170}},
      {"count: 5, leftToRight: false", {160, 170, 180, 190, 200}},
      {"count: 4", {205, 195, 185, 175}},
      {"count: 4, leftToRight: false", {165, 175, 185, 195}},
  };
  for (const auto& [keys, headings] : cases) {
    SkornBaseShot& shot = Gun(std::string("shot: sweep, bullet: bullets/orb, ") + keys);
    std::string events;
    shot.m_shotFiredCallbackEvents.Add(Life(), [&] { events += 'f'; });
    shot.m_shotFinishedCallbackEvents.Add(Life(), [&] { events += 'F'; });
    shot.Shot();
    // A second order during a sweep must change nothing: still one bullet after a frame, and one
    // start and one finish in events.
    shot.Shot();
    RunFrames(1);
    EXPECT_EQ(Flying().size(), 1u) << keys;
    RunSeconds(0.6f);
    EXPECT_THAT(Headings(), Near(headings)) << keys;
    EXPECT_EQ(events, "fF") << keys;
    EXPECT_FALSE(shot.shooting()) << keys;
    SkornBulletManager::Instance().RemoveAllBulletAppear();
  }
}

TEST_F(SweepTest, ASweepWithoutBulletsFiresNothing) {
  SkornBaseShot& shot = Gun("shot: sweep, bullet: bullets/orb, count: 0");
  shot.Shot();
  RunSeconds(0.5f);
  EXPECT_THAT(Flying(), IsEmpty());
  // With no last bullet to finish on, the shot must still not be left marked as shooting.
  EXPECT_FALSE(shot.shooting());
}

}  // namespace
}  // namespace pyre
