/*
 * Tests the endless controller's draws without a battle: the bag of levels, the pool of dragon
 * kinds, the steering chance and the egg timer. The bag and the chances are written to the save,
 * while the pool, the eggs and the time are fields of the controller. Tests set either side
 * directly and then check both. Where chance is involved, they force it to an end of its range or
 * repeat the draw.
 */
#include <set>

#include "battle/level/LevelController.h"
#include "foundation/save/JsonHelper.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "modes/endless/EndlessModeController.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;
using testing::ElementsAre;
using testing::IsEmpty;

class EndlessModeTest : public EngineTest {
 protected:
  static std::vector<int> StoredBag() { return JsonHelper::FromJson<int>(Save::GetDataLevelEndless()); }

  // A level counts as built if the level controller finds it by name.
  static bool IsBuilt(int level) { return LevelController::Find("LevelMap/Level_" + std::to_string(level)) != nullptr; }

  static int BuiltLevels() {
    int built = 0;
    for (int level = 1; level <= EndlessModeController::MAX_LEVEL; ++level) built += IsBuilt(level);
    return built;
  }

  // A controller of the test's own, so its fields can be set without starting a run.
  EndlessModeController run;
};

TEST_F(EndlessModeTest, TheBagHoldsEachBuiltLevelOnceAndRefillsWhenEmpty) {
  const int built = BuiltLevels();
  // Guards the test's own premise: with hardly any levels built, the draws below would prove
  // little.
  ASSERT_GE(built, 40);
  std::vector<int> bag;
  std::set<int> drawn;
  const int first = run.GetLevel(bag);
  drawn.insert(first);
  // The first draw fills the empty bag and takes one out, so with 40 levels built 39 are stored.
  EXPECT_EQ(StoredBag().size(), built - 1u);
  EXPECT_FALSE(std::ranges::count(StoredBag(), first));
  // As many draws as levels. The set can only reach that size if no level came twice.
  for (int draw = 1; draw < built; ++draw) drawn.insert(run.GetLevel(bag));
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(built));
  // The campaign may be written with gaps, as a zone's boss level can come before the levels that lead to it.
  for (const int level : drawn) EXPECT_TRUE(IsBuilt(level)) << level << " is not built";
  EXPECT_EQ(Save::GetDataLevelEndless(), "") << "the last draw empties it";
  run.GetLevel(bag);
  EXPECT_EQ(bag.size(), built - 1u);
}

TEST_F(EndlessModeTest, ARunGoesOnWithTheStoredBagAndAnUnreadableOneIsNone) {
  // Must be stored before Init, which reads it. Level 200 is not built, so 7 and 9 remain, in
  // their stored order.
  Save::SetDataLevelEndless(JsonHelper::ToJson(std::vector{7, 200, 9}));
  run.Init();
  EXPECT_THAT(run.ListLevel, ElementsAre(7, 9)) << "a level that is not built is left out";
  EXPECT_EQ(run.AmountEgg, 1);
  EXPECT_EQ(run.IndexLevel, 1);
  EXPECT_EQ(run.listIdDragon.size(), 13u);

  // In turn: JSON that is cut off, no JSON at all, an element of the wrong type and a valid but
  // empty list. Each must lead to a full new bag, not an error.
  for (const char* spoilt : {"{\"Items\":", "nonsense", "{\"Items\":[\"x\"]}", "{\"Items\":[]}"}) {
    SCOPED_TRACE(spoilt);
    Save::SetDataLevelEndless(spoilt);
    run.Init();
    EXPECT_EQ(run.ListLevel.size(), static_cast<std::size_t>(BuiltLevels()));
    EXPECT_GE(run.GetLevel(), 1);
  }
}

TEST_F(EndlessModeTest, TheKeepChanceFallsAfterAHitAndRisesToFiftyAfterMisses) {
  constexpr auto kSteered = TypeDragon::Dragon03;
  run.InitDragonInEgg();
  // A chance of 100 makes the hit certain. Afterwards it drops to 1, and 12 of the 13 kinds are
  // left.
  Save::SetPercentDragonEndless(ToInt(kSteered), 100);
  EXPECT_EQ(run.GetIdDragon(kSteered), kSteered);
  EXPECT_EQ(Save::GetPercentDragonEndless(ToInt(kSteered)), 1);
  EXPECT_EQ(run.listIdDragon.size(), 12u) << "the hatched kind leaves the pool";

  int misses = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    // Pool and chance are set anew for each attempt, as a hit takes the kind out and lowers its
    // chance.
    run.InitDragonInEgg();
    Save::SetPercentDragonEndless(ToInt(kSteered), 50);
    if (run.GetIdDragon(kSteered) == kSteered) continue;
    ++misses;
    EXPECT_EQ(run.listIdDragon.size(), 12u);
    EXPECT_TRUE(std::ranges::count(run.listIdDragon, kSteered)) << "a miss keeps the kind in the pool";
    EXPECT_EQ(Save::GetPercentDragonEndless(ToInt(kSteered)), 50) << "it rises no higher than 50";
  }
  // Forty hits in a row at even odds happen about once in 10^12 runs, so this does not fail by bad
  // luck.
  EXPECT_GT(misses, 0);
}

TEST_F(EndlessModeTest, AMissWithOnlyTheSteeredKindLeftGivesThatKind) {
  constexpr auto kSteered = TypeDragon::Dragon05;
  run.listIdDragon = {kSteered};
  // At 0 the steered kind cannot win the roll, yet there is no other kind to give. The pool is
  // refilled in the loop because each draw empties it.
  Save::SetPercentDragonEndless(ToInt(kSteered), 0);
  for (int attempt = 0; attempt < 20; ++attempt) {
    run.listIdDragon = {kSteered};
    EXPECT_EQ(run.GetIdDragon(kSteered), kSteered);
    EXPECT_THAT(run.listIdDragon, IsEmpty());
  }
  run.listIdDragon = {TypeDragon::Dragon01};
  // With the steered kind absent there is no roll, so its chance must neither fall nor rise.
  const float chance = Save::GetPercentDragonEndless(ToInt(kSteered));
  EXPECT_EQ(run.GetIdDragon(kSteered), TypeDragon::Dragon01) << "a kind not in the pool comes from the pool";
  EXPECT_EQ(Save::GetPercentDragonEndless(ToInt(kSteered)), chance);
  run.listIdDragon.clear();
  EXPECT_NO_THROW(run.GetIdDragon(kSteered)) << "an empty pool is refilled";
}

TEST_F(EndlessModeTest, TheEggTimerRestsWithTenEggsInHand) {
  run.AmountEgg = 10;
  RunFrames(10);
  // Ten frames have gone by, but with a full hand the timer stays at 0 and saves up no time
  // towards the next egg.
  run.CountDownTimeAddEgg();
  EXPECT_EQ(run.time, 0);
  run.AmountEgg = 9;
  // Starts with the whole wait already counted, so a single step brings the tenth egg and sets the
  // timer back to 0.
  run.time = Tables().playerData.timeCountDownAddEgg;
  RunFrames(1);
  run.CountDownTimeAddEgg();
  EXPECT_EQ(run.AmountEgg, 10);
  EXPECT_EQ(run.time, 0);
  run.AddEgg(1);
  EXPECT_EQ(run.AmountEgg, 10) << "an egg past a full hand is lost";
}

}  // namespace
}  // namespace pyre
