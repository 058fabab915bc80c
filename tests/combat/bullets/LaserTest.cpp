/*
 * Fires beams from an enemy at one dummy and reads the hits it records. Start builds the beam on
 * the enemy's node, binds it with Init and only then attacks; the link comes from the pool
 * instead. Tests clear the dummy's hits between stages, so that each count covers one stage.
 */
#include "battle/pools/PoolController.h"
#include "combat/bullets/lasers/BulletLinkedLaserLineRenderer.h"
#include "combat/bullets/lasers/DirectionLasers.h"
#include "combat/shots/ShotTest.h"

namespace pyre {
namespace {

class LaserTest : public ShotTest {
 protected:
  template <class Beam>
  Beam& Start(const std::string& yaml) {
    Beam& beam = *Make(yaml, enemy->GetNode())->Get<Beam>();
    beam.Init(enemy);
    beam.StartAttack();
    return beam;
  }

  HitCounter& target = DummyAt({0, -3});
};

TEST_F(LaserTest, BeamsWarnAndThenHurtInTicks) {
  // Expects silence for the given time, a first tick within 0.15 s and 20 hits after 3 s more. The
  // second beam's silence also shows that the first has ended.
  const auto expectTicksFrom = [&](float seconds) {
    RunSeconds(seconds);
    EXPECT_TRUE(target.hits.empty());
    RunSeconds(0.15f);
    EXPECT_THAT(target.hits, Near({3}));
    RunSeconds(3);
    EXPECT_EQ(target.hits.size(), 20u);
    target.hits.clear();
  };
  Start<BulletDirectionLaserLineRenderer>("use: lasers/line");
  expectTicksFrom(2.25f);
  Start<BulletDirectionLaserParticle>("use: lasers/ray");
  expectTicksFrom(2.65f);
}

TEST_F(LaserTest, AOneHitBeamHurtsEveryFrameButNotWhilePaused) {
  Start<BulletDirectionLaserLineRenderer>(
      "{use: lasers/line, BulletDirectionLaserLineRenderer: {oneHit: true, warns: false}}");
  RunSeconds(0.5f);
  target.hits.clear();
  RunFrames(2);
  // Two frames give two hits; the ten frames at zero time scale must add none.
  Time::SetScale(0);
  RunFrames(10);
  EXPECT_THAT(target.hits, Near({30, 30}));
}

TEST_F(LaserTest, ABeamDoesNotOutliveItsOwnersLife) {
  auto& beam = Start<BulletDirectionLaserParticle>("use: lasers/ray");
  RunSeconds(3);
  // Switching the enemy off and on begins a new life, which must not inherit the running beam.
  enemy->SetActive(false);
  enemy->SetActive(true);
  target.hits.clear();
  RunSeconds(1);
  EXPECT_TRUE(target.hits.empty());
  EXPECT_FALSE(beam.GetNode()->Find("beam")->IsActive());
}

TEST_F(LaserTest, ALinkKeepsItsLastLineWhenThePartnerDies) {
  auto* partner = Make("at: [0, -5]")->Add<EnemyController>();
  using Link = BulletLinkedLaserLineRenderer;
  Link& link = *PoolController::Instance().Spawn<Link>(Link::Source(), {0, 0});
  link.InitLinkPartner(enemy, partner, enemy->GetNode(), partner->GetNode());
  partner->isDie = true;
  // A line that followed the dead partner here would miss the dummy, so two hits prove that it
  // stayed where it was.
  partner->SetPosition({4, 4});
  RunSeconds(0.25f);
  EXPECT_THAT(target.hits, Near({3, 3}));
  link.ActiveLaser(false, true);
  EXPECT_TRUE(PoolController::IsStored(*link.GetNode()));
}

}  // namespace
}  // namespace pyre
