/*
 * Runs the machine kinds through the shared suite and then looks closely at their lasers, flames
 * and phases. Many scenes sample the game in steps of a tenth of a second, because they look for a
 * change of state rather than a fixed moment. Lasers and beams are read from their own components,
 * while damage is read from the dragon's health.
 */
#include "combat/bullets/lasers/BulletLinkedLaserLineRenderer.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "enemies/EveryEnemyJourney.h"
#include "enemies/LoneEnemyTest.h"
#include "engine/render/effects/LineRenderer.h"

namespace pyre {
namespace {

const EnemyCase kMachines[] = {
    {"H1_PathLoop", "path: enter, loop: ring", EnemyCase::kStays},
    {"H1_2_PathLoop", "path: enter, loop: ring", EnemyCase::kStays},
    {"VyGP1_Path_Loop", "path: enter-side, loop: eight", EnemyCase::kStays},
    {"H1_3", "formation: pair"},
    {"H2_PathLoop", "path: enter-side, loop: eight", EnemyCase::kStays},
    {"H3_PathLoop", "path: enter, loop: ring", EnemyCase::kStays},
    {"H4_PathLoop", "path: enter-side, loop: eight", EnemyCase::kStays},
    {"H5_PathLoop", "path: enter, loop: ring", EnemyCase::kStays},
    {"H6_PathLoop", "path: enter-side, loop: eight", EnemyCase::kStays},
    {"I1_PathLoop", "path: enter, loop: ring", EnemyCase::kStays},
    {"U1_Path", "path: survey", EnemyCase::kHarmless},
    {"U2", "formation: fence, links: {0: [1]}", EnemyCase::kHarmless},
    {"U3", "formation: wedge, links: {1: [2]}", EnemyCase::kHarmless},
    {"U4", "formation: row3", EnemyCase::kHarmless},
    {"U4_2", "x: 1", EnemyCase::kHarmless},
};
INSTANTIATE_TEST_SUITE_P(Machines, EveryEnemyJourney, testing::ValuesIn(kMachines), EnemyCase::NameOf);

using MachinesJourney = LoneEnemyTest;

TEST_F(MachinesJourney, APylonTakesItsOwnLasersWithItAndTheLastOneTheManager) {
  const auto lasers = [] { return FindAllInScene<BulletLinkedLaserLineRenderer>().size(); };
  const auto pylons = Release("{enemy: U2, formation: row4, links: {0: [1], 1: [2], 2: [3]}}");
  Watch(2);
  EXPECT_EQ(lasers(), 3u);
  // The links form the chain 0-1-2-3 with three lasers. Without pylon 1 the links 0-1 and 1-2 go,
  // and 2-3 remains.
  Kill(*pylons[1]);
  EXPECT_EQ(lasers(), 1u);
  Watch(0.1f);
  // The manager must outlive this one death, since other pylons still need it, and go once the
  // last has left.
  EXPECT_TRUE(SceneRoot().Find("LinkedEnemyManager"));
  Watch(12);
  EXPECT_EQ(lasers(), 0u);
  EXPECT_FALSE(SceneRoot().Find("LinkedEnemyManager"));
}

TEST_F(MachinesJourney, FencesAndFlamesHurt) {
  for (const char* wave : {"{enemy: U2, formation: fence, x: -1, y: -13, links: {0: [1]}}",
                           "{enemy: U4, x: -3.4, y: -11}", "{enemy: U4_2, x: -1.6, y: -13.5}"}) {
    // Health is not refilled between the waves, so each is compared with what the dragon had just
    // before it. The members are killed at the end so that they cannot hurt it during the next
    // round.
    const float before = Dragon().Hp;
    const auto members = Release(wave);
    Watch(0.9f);
    EXPECT_LT(Dragon().Hp, before) << wave;
    for (EnemyController* member : members) member->ForceDie();
  }
}

TEST_F(MachinesJourney, TheCompassAlternatesPlusAndCross) {
  const auto rays = ReleaseOne("{enemy: U1_Path, path: survey}").GetNode()->GetAllInChildren<DirectionLaser>();
  std::string attacks;
  for (int tenth = 0; tenth < 130; ++tenth) {
    Watch(0.1f);
    const char now = rays[0]->IsAttacking() ? '+' : rays[4]->IsAttacking() ? 'x' : ' ';
    // A state is added only when it differs from the last one, so samples such as two blanks,
    // three plus and one blank shrink to " + ". The leading blank in the expected text means that
    // no ray is attacking at first.
    if (!attacks.ends_with(now)) attacks += now;
  }
  EXPECT_TRUE(attacks.starts_with(" + x +")) << attacks;
}

TEST_F(MachinesJourney, ARaiderKilledOnItsWayOutStaysItsFullTimeNextLife) {
  EnemyController& raider = ReleaseOne("{enemy: H1_3, shootPercent: 0}");
  // The dragon needs enough health to outlast 8.5 s under fire.
  Dragon().Hp = 1e6f;
  Watch(8.5f);
  Kill(raider);
  ASSERT_TRUE(raider.isDie);
  ASSERT_EQ(&ReleaseOne("{enemy: H1_3, shootPercent: 0}"), &raider);
  // A departure left over from the first life would make the raider unreachable by now.
  Watch(2.3f);
  EXPECT_TRUE(raider.IsCanAttack());
  EXPECT_GT(EnemyBulletCount(), 0);
}

TEST_F(MachinesJourney, TheMarksmanDropsItsBeadAndSpraysOnceBreached) {
  EnemyController& marksman = ReleaseOne("{enemy: H6_PathLoop, path: enter, loop: ring}");
  const LineRenderer& bead = *marksman.GetNode()->Find("bead-l")->Get<LineRenderer>();
  // Waits up to 5 s for the aiming line, whose far end must lie on the dragon.
  for (int tenth = 0; tenth < 50 && !bead.IsEnabled(); ++tenth) Watch(0.1f);
  ASSERT_TRUE(bead.IsEnabled());
  EXPECT_EQ(bead.points.back(), Dragon().Position());
  // One blow of 60 percent breaches it without killing it. The line must then be off, with eight
  // bullets in flight 1.1 s later.
  marksman.HP(marksman.hpMax * 0.6f);
  Watch(1.1f);
  EXPECT_FALSE(bead.IsEnabled());
  EXPECT_EQ(EnemyBulletCount(), 8);
}

TEST_F(MachinesJourney, TheBellIsInReachOnlyAtFullSize) {
  EnemyController& bell = ReleaseOne("{enemy: I1_PathLoop, path: enter, loop: ring, shootPercent: 0}");
  int surfacings = 0;
  for (int tenth = 0; tenth < 160; ++tenth) {
    const bool wasInReach = bell.IsCanAttack();
    Watch(0.1f);
    // Adds one whenever the bell goes from out of reach to within reach between two samples; over
    // 16 s this must happen at least twice.
    surfacings += bell.IsCanAttack() && !wasInReach;
    // Says that being in reach implies full size; at full size it may still be out of reach.
    EXPECT_TRUE(!bell.IsCanAttack() || bell.GetNode()->LocalScale() == Vec2(1));
  }
  EXPECT_GE(surfacings, 2);
}

}  // namespace
}  // namespace pyre
