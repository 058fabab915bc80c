/*
 * Sets the clocks to known moments and checks how stored times are compared with them, then how
 * durations are written out. The game's clock and the device's clock are set separately, because
 * some rules follow one and some the other.
 */
#include "foundation/rules/TimeRules.h"

#include "support/EngineTest.h"

namespace pyre {
namespace {

using TimeRulesTest = EngineTest;

TEST_F(TimeRulesTest, DaysBeginAtMidnight) {
  Clock::Set(DateTime(2026, 3, 4, 6));
  EXPECT_TRUE(Helper::CheckNewDay("2026-03-03 23:59:00", true));
  EXPECT_FALSE(Helper::CheckNewDay("2026-03-04 00:01:00", true));
  // Only 36 hours have passed, but two midnights lie between the moments, so the count is 2.
  EXPECT_EQ(Helper::GetCountDay("2026-03-02 18:00:00", true), 2);
  EXPECT_TRUE(Helper::IsResetFollowHour("2026-03-04 03:00:00", 5));
  EXPECT_FALSE(Helper::IsResetFollowHour("2026-03-03 08:00:00", 5));
  // This offer ended at the midnight after it began, 6 hours ago. The starter pack gets two days
  // more: -6 + 48 = 42 hours.
  EXPECT_EQ(Helper::GetTimeRemainingShowPack("2026-03-03 12:00:00"), -6 * 3600);
  EXPECT_EQ(Helper::GetTimeRemainingShowPack("2026-03-03 12:00:00", IdPack::STARTER_PACK), 42 * 3600);

  Clock::SetDeviceClock(DateTime(2026, 3, 9));
  EXPECT_FALSE(Helper::CheckNewDay("2026-03-04 00:01:00", true));
  EXPECT_TRUE(Helper::CheckNewDay("2026-03-04 00:01:00", false));
  EXPECT_EQ(Helper::GetSeconds("2026-03-08 23:59:00"), 60);
}

TEST_F(TimeRulesTest, AMomentThatDoesNotParseCountsAsNever) {
  Clock::Set(DateTime(2026, 3, 4, 6));
  for (const char* text : {"", "yesterday"}) {
    EXPECT_TRUE(Helper::CheckNewDay(text, true));
    EXPECT_EQ(Helper::GetSeconds(text), -1);
    // The offer counts as beginning now, at 06:00, which leaves 18 hours until midnight.
    EXPECT_EQ(Helper::GetTimeRemainingShowPack(text), 18 * 3600);
  }
}

TEST_F(TimeRulesTest, DurationsAsText) {
  EXPECT_EQ(Helper::FormatTime(10, 0, 5), "10:00:05");
  EXPECT_EQ(Helper::FormatTime(1, 9, 59, true), "1D : 09H : 59M");
  EXPECT_EQ(Helper::FormatTime(5, 30, true), "05M 30S");
  EXPECT_EQ(Helper::FormatTimeIgnorMinute(1, 5, true), "1D:05H");
  EXPECT_EQ(Helper::FormatTimeIgnorSecond(5, 30, false), "05:30");
}

}  // namespace
}  // namespace pyre
