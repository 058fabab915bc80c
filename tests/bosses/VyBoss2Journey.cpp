/*
 * Watches how VyBoss2 flies, fires and falls. It has no parts to destroy first: once in reach, a
 * single blow of its full health ends it. Its path is read from sampled positions and its firing
 * rhythm from changes of statusPhase1, both by running the battle one frame at a time.
 */
#include "bosses/vyboss2/VyBoss2.h"
#include "enemies/EveryEnemyJourney.h"
#include "support/GiantTest.h"

namespace pyre {
namespace {

using testing::IsEmpty;

const EnemyCase kDrake[] = {
    {"VyBoss2", "", EnemyCase::kStays},
};
INSTANTIATE_TEST_SUITE_P(VyBoss2, EveryEnemyJourney, testing::ValuesIn(kDrake), EnemyCase::NameOf);

class VyBoss2Journey : public GiantTest {
 protected:
  void Meet() { GiantTest::Meet("{enemy: VyBoss2}"); }
  VyBoss2Controller& Drake() const { return dynamic_cast<VyBoss2Controller&>(*giant); }

  /// Where it flies over that long, a frame in ten.
  std::vector<Vec2> Flight(float seconds) {
    std::vector<Vec2> seen;
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      Watch(1.0f / 60);
      // The first frame counts, then every tenth: 20 s make 1200 frames and 120 positions.
      if (frame % 10 == 0) seen.push_back(giant->Position());
    }
    return seen;
  }
};

TEST_F(VyBoss2Journey, IsOutOfReachOnItsWayInAndThenCirclesBothSidesOfTheUpperFieldInEveryLife) {
  StartSandbox();
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Meet();
    // Each life begins its wing cycle afresh.
    EXPECT_EQ(Drake().statusPhase1, 0);
    WatchUntil([&] { return giant->IsEnemyInScreen(); }, 10);
    // Being seen is not enough to be hit. There is a stretch in which it is on the screen and
    // still closed.
    EXPECT_TRUE(Targets().empty()) << "in reach on its way in";
    WatchUntil([&] { return !Targets().empty(); }, 10);
    const std::vector<Vec2> flight = Flight(20);
    EXPECT_TRUE(std::ranges::any_of(flight, [](Vec2 at) { return at.x < -0.5f; }));
    EXPECT_TRUE(std::ranges::any_of(flight, [](Vec2 at) { return at.x > 0.5f; }));
    // The flight band runs from 1.25 to 4.5, with 0.3 allowed on either side, so heights from 0.95
    // to 4.8 pass.
    for (const Vec2 at : flight) {
      EXPECT_GE(at.y, 1.25f - 0.3f);
      EXPECT_LE(at.y, 4.5f + 0.3f);
    }
    giant->HP(giant->hpMax);
    ASSERT_TRUE(giant->isDie);
    const float height = giant->Position().y;
    Watch(1);
    EXPECT_LT(giant->Position().y, height - 0.4f) << "its wreck falls";
    WatchUntil([&] { return !giant->IsActive(); }, 5);
  }
}

// Both wings, then the left, then the right, after 3, 4.5 and 1.5 s, round and round.
TEST_F(VyBoss2Journey, ItsWingsFireInACycleOfThreeWaits) {
  StartSandbox();
  Meet();
  // The waits are counted from the moment it comes on the screen, which makes the first one a full
  // 3 s.
  WatchUntil([&] { return giant->IsEnemyInScreen(); }, 10);
  std::vector<float> waits;
  float since = 0;
  int status = Drake().statusPhase1;
  constexpr float kFrame = 1.0f / 60;
  // Six changes cover the cycle twice. If none comes for 10 s the loop gives up, and the size
  // check below fails instead of the test running for ever.
  while (waits.size() < 6 && since < 10) {
    Watch(kFrame);
    since += kFrame;
    // A new status marks a volley. The clock then restarts from 0, so each entry is the time since
    // the volley before it.
    if (Drake().statusPhase1 == status) continue;
    status = Drake().statusPhase1;
    waits.push_back(since);
    since = 0;
  }
  ASSERT_EQ(waits.size(), 6u);
  const float expected[] = {3, 4.5f, 1.5f, 3, 4.5f, 1.5f};
  // The tolerance of 0.05 s is three frames, room for the steps in which time is measured.
  for (std::size_t volley = 0; volley < waits.size(); ++volley) EXPECT_NEAR(waits[volley], expected[volley], 0.05f);
}

TEST_F(VyBoss2Journey, ItsPathHoldsWhileTheBattleIsOutOfPlay) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return !Targets().empty(); }, 10);
  Watch(1);
  KillDragon();
  // The position is taken only after the battle has left play, since the boss may still move until
  // then.
  game->Until([] { return !Battle().isActionIngame; }, "the battle to leave play");
  const Vec2 held = giant->Position();
  game->RunFrames(30);
  // Compared exactly, because a held path allows no drift at all.
  EXPECT_EQ(giant->Position(), held);
}

TEST_F(VyBoss2Journey, ItsFireBallsBurnADragonThatTouchesThem) {
  StartSandbox();
  Meet();
  WatchUntil([&] { return !Targets().empty(); }, 10);
  ShipController& dragon = *Battle().shipController;
  dragon.Hp = dragon.HpMax;
  const Node& ball = *giant->GetNode()->Find("ball1");
  for (int frame = 0; frame < 30 && dragon.Hp == dragon.HpMax; ++frame) {
    // Put back on the ball before each frame, at the ball's latest position. The loop ends with
    // the first loss of health, so that one burn is measured and not several.
    dragon.SetPosition(ball.Position());
    game->RunFrames(1);
  }
  // One touch costs a tenth of full health, give or take a hundredth.
  EXPECT_NEAR(dragon.Hp, dragon.HpMax * 0.9f, dragon.HpMax * 0.01f);
}

TEST_F(VyBoss2Journey, IsBeatenAtEveryDifficulty) {
  for (const TypeModeLevel difficulty : {TypeModeLevel::Easy, TypeModeLevel::Normal, TypeModeLevel::Heroeic}) {
    SCOPED_TRACE(NameOf(difficulty));
    StartWaves("[{at: 0, enemy: Warning_Boss}, {at: 3, enemy: VyBoss2}]", 60, difficulty);
    WatchUntil(
        [] { return Battle().listEnemy.size() == 1 && Battle().listEnemy.front()->typeEnemy == TypeEnemy::VyBoss2; },
        10);
    giant = Battle().listEnemy.front();
    WatchUntil([&] { return giant->IsCanAttack(); }, 10);
    giant->HP(giant->hpMax);
    game->UntilScreen("UiVictory");
  }
}

}  // namespace
}  // namespace pyre
