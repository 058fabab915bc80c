/*
 * Lets the monkey loose on a fresh save and on an advanced one, and expects each run to reach a
 * battle and more than eight screens.
 */
#include "dev/Monkey.h"
#include "support/GameTest.h"

namespace pyre {
namespace {

using MonkeyJourney = GameTest;

void ExpectItGetsAround(Monkey& monkey) {
  monkey.Run(1000);
  EXPECT_GT(monkey.Visited().battles, 0);
  EXPECT_GT(monkey.Visited().screens.size(), 8u);
}

TEST_F(MonkeyJourney, FromAFreshSave) {
  Monkey monkey(*game, 1);
  ExpectItGetsAround(monkey);
}

TEST_F(MonkeyJourney, FromAnAdvancedSave) {
  Monkey monkey(*game, 2);
  monkey.Play("advance 2");
  ExpectItGetsAround(monkey);
}

}  // namespace
}  // namespace pyre
