/*
 * Checks when boss-mode wins are wiped and what each boss pays. Wins, the selected level and the
 * time of the last entry live in the save, and the controller's static calls read and change them
 * against a clock that the tests set by hand. The helpers fill or scan the wins of every level and
 * difficulty, so one that escapes a reset is noticed. The reward tests only read gift lists.
 */
#include "engine/core/Clock.h"
#include "foundation/save/PlayerDataManager.h"
#include "modes/bossmode/BossModeController.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;
using BossModeTest = EngineTest;

// Parse gives an optional that is dereferenced unchecked, so the moment must be a valid literal.
DateTime At(const char* moment) { return *DateTime::Parse(moment); }

// Marks both ends of the range, 0 and kBossLevels, as won. Level 9 is selected because it differs
// from the 1 that a reset leaves.
void WinEverything() {
  for (int level = 0; level <= BossModeController::kBossLevels; ++level) {
    for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>())
      Save::SetSuccessLevelBossMode(level, difficulty, true);
  }
  Save::SetLevelSelectingModeBoss(9);
}

bool AnyWin() {
  for (int level = 0; level <= BossModeController::kBossLevels; ++level) {
    for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) {
      if (Save::GetSuccessLevelBossMode(level, difficulty)) return true;
    }
  }
  return false;
}

// Calendar days count, not elapsed hours. At 10:00 on March 4, a stamp from 23:59 the evening
// before clears although barely ten hours have passed, while one from 00:01 does not. An empty or
// unreadable stamp counts as an old day, and one from tomorrow clears nothing.
TEST_F(BossModeTest, TheWinsLastTillTheFirstEntryOfANewDay) {
  const struct {
    const char* stored;
    bool clears;
  } cases[] = {{"", true},
               {"2026-03-03 23:59:00", true},
               {"2026-03-04 00:01:00", false},
               {"not a time at all", true},
               {"2026-03-05 08:00:00", false}};
  for (const auto& [stored, clears] : cases) {
    SCOPED_TRACE(stored);
    Clock::Set(At("2026-03-04 10:00:00"));
    Save::SetTimeLoginModeBoss(stored);
    // Wins are set again in each pass, as an earlier case may have wiped them.
    WinEverything();
    BossModeController::SetupLevelModeBoss();
    EXPECT_EQ(AnyWin(), !clears);
    EXPECT_EQ(Save::GetLevelSelectingModeBoss(), clears ? 1 : 9);
    if (clears) {
      EXPECT_EQ(Save::GetTimeLoginModeBoss(), Clock::Now().ToString());
    }
  }
}

TEST_F(BossModeTest, TheCountdownsResetClearsAtOnceAndNotesTheTime) {
  Clock::Set(At("2026-03-04 10:00:00"));
  Save::SetTimeLoginModeBoss(Clock::Now().ToString());
  WinEverything();
  // One second before midnight, on the same day as the stored stamp, where an ordinary entry would
  // keep the wins.
  Clock::Set(At("2026-03-04 23:59:59"));
  BossModeController::Reset();
  EXPECT_FALSE(AnyWin());
  EXPECT_EQ(Save::GetTimeLoginModeBoss(), "2026-03-04 23:59:59");
  Clock::Set(At("2026-03-05 00:00:01"));
  // New wins two seconds after the reset, but on another date, so the entry clears them as well.
  WinEverything();
  BossModeController::SetupLevelModeBoss();
  EXPECT_FALSE(AnyWin()) << "the reset just before midnight was yesterday's";
}

TEST_F(BossModeTest, EachBossPaysItsOwnTableAndTheLastOnesShareTheThirteenth) {
  EXPECT_NE(BossModeController::RewardsOf(4, TypeModeLevel::Normal),
            BossModeController::RewardsOf(5, TypeModeLevel::Normal));
  for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) {
    const GiftList thirteenth = BossModeController::RewardsOf(13, difficulty);
    for (const int level : {14, 21}) {
      const GiftList later = BossModeController::RewardsOf(level, difficulty);
      // Stops here on a difference in length, since the loop below indexes both lists by the same
      // number.
      ASSERT_EQ(later.size(), thirteenth.size());
      // Only amounts are compared, not the types of the gifts.
      for (std::size_t gift = 0; gift < later.size(); ++gift) EXPECT_EQ(later[gift].amount, thirteenth[gift].amount);
    }
  }
}

TEST_F(BossModeTest, ARandomFragmentIsDrawnBeforeItIsShown) {
  for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) {
    for (const DataElementGift& gift : BossModeController::RewardsOf(1, difficulty)) {
      EXPECT_NE(gift.type, TypeGift::Fragment_RS_Random);
      EXPECT_NE(gift.type, TypeGift::Fragment_Pet_Random);
      EXPECT_NE(gift.type, TypeGift::Fragment_Dragon_Random);
      EXPECT_NE(gift.type, TypeGift::Booster_Random);
    }
  }
}

}  // namespace
}  // namespace pyre
