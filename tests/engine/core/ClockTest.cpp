/*
 * Checks date arithmetic and strict parsing, then the two readings of the game clock. Frames drive
 * the time at 60 to the second, so the expected times are exact, while the last test leaves
 * headless mode and clears the configured time to compare the real clocks within a minute.
 */
#include "engine/core/Clock.h"

#include "support/EngineTest.h"

namespace pyre {
namespace {

using ClockTest = EngineTest;

TEST(DateTimeTest, ReadsOnlyTheStoredForm) {
  const DateTime leapDay = DateTime::Parse("2028-02-29 23:59:58").value();
  EXPECT_EQ((leapDay + TimeSpan::FromSeconds(3)).ToString(), "2028-03-01 00:00:01");
  EXPECT_EQ(leapDay.DayOfWeek(), 2);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(leapDay.ToUnixMilliseconds()), leapDay);
  for (const char* text : {"", "soon", "2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-03-04 24:00:00",
                           "2026/03/04 10:00:00", "xxxx-xx-xx xx:xx:xx"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(ClockTest, FollowsTheFramesAndResistsTheDeviceClock) {
  Clock::Set(DateTime(2026, 3, 4, 10));
  RunFrames(120);
  Clock::SetDeviceClock(DateTime(2030, 1, 1));
  Clock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(Clock::Now(), DateTime(2030, 1, 1, 1));
  // The 120 frames give two seconds and Advance gives the hour; the device's jump to 2030 does not
  // reach this reading.
  EXPECT_EQ(Clock::ResistantNow(), DateTime(2026, 3, 4, 11, 0, 2));
}

TEST_F(ClockTest, TheRealClocksAgreeOnAnHonestDevice) {
  config.headless = false;
  config.now.clear();
  for (int run = 0; run < 2; ++run) {
    Restart();
    EXPECT_NEAR((Clock::Now() - Clock::ResistantNow()).TotalMinutes(), 0, 1);
  }
}

}  // namespace
}  // namespace pyre
