/*
 * Spawns a hit label and follows it back into its pool, from which the next spawn must take the
 * same object.
 */
#include "battle/pools/PoolController.h"
#include "devtools/DebugOverlays.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

using HitLabelJourney = BattleTest;

TEST_F(HitLabelJourney, AHitsLabelGoesBackToItsPoolAfterHalfASecond) {
  StartSandbox();
  LogHitAtkEnemy* label = LogHitAtkEnemy::Spawn(42, {0, 2});
  ASSERT_NE(label->GetNode()->Find("Log"), nullptr);
  game->Wait(0.3f);
  EXPECT_FALSE(PoolController::IsStored(*label->GetNode()));
  // The checks at 0.3 and 0.7 seconds lie on either side of the half second.
  game->Wait(0.4f);
  EXPECT_TRUE(PoolController::IsStored(*label->GetNode()));
  EXPECT_EQ(LogHitAtkEnemy::Spawn(7, {0, 2}), label) << "the pool gives it again";
}

}  // namespace
}  // namespace pyre
