/*
 * Checks small helpers on their edge cases: the leading unit among partly filled slots, distinct
 * random numbers and a blinking object.
 */
#include "foundation/rules/Utilities.h"

#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TheFirstFilledSlotLeads) {
  // -1 marks a slot as empty. With no dragon chosen, the main dragon is -1, while the nest falls
  // back to dragon 0.
  PlayerDataManager::SetDragonChosenBySlot(-1, 0);
  EXPECT_EQ(Helper::GetDragonMain(), -1);
  EXPECT_EQ(Helper::GetDragoNestMain(), 0);

  PlayerDataManager::SetDragonChosenBySlot(1, 2);
  PlayerDataManager::SetPetChosenBySlot(4, 2);
  EXPECT_EQ(Helper::GetDragonMain(), 1);
  EXPECT_EQ(Helper::GetPetMain(), 4);
}

TEST_F(UtilitiesTest, RandomNumbersAreDistinct) {
  // The upper bound is left out: -2 to 3 holds five numbers, so asking for five must return them
  // all.
  EXPECT_THAT(Helper::GenerateRandom(5, -2, 3), testing::UnorderedElementsAre(-2, -1, 0, 1, 2));
  EXPECT_TRUE(Helper::GenerateRandom(0, 0, 10).empty());
  EXPECT_THROW(Helper::GenerateRandom(3, 5, 5), std::out_of_range);
  EXPECT_THROW(Helper::GenerateRandom(4, 0, 3), std::out_of_range);
}

TEST_F(UtilitiesTest, ABlinkerLeavesItsTargetOn) {
  Node* blinker = Make("{OnOffObject: {time: 0.5}, children: {obj: {}}}");
  RunSeconds(0.7f);
  // IsActiveSelf reads the child's own flag, so the switched-off parent does not hide the result
  // below.
  EXPECT_FALSE(blinker->Find("obj")->IsActiveSelf());
  blinker->SetActive(false);
  EXPECT_TRUE(blinker->Find("obj")->IsActiveSelf());
}

}  // namespace

}  // namespace pyre
