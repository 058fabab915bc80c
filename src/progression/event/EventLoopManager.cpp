/*
 * Decides from the clock, the event document and the saved last visit whether the feather event is
 * open and which theme it shows. Setup takes one of two paths: fixed dates are compared with the
 * clock, while a repeating schedule is cut into numbered windows whose distance from the last
 * visit moves the theme on. Feathers and claims are wiped when a new window or a rest is found, so
 * Setup has to run before other code reads the theme or IsActive. The countdowns are worked out
 * afresh from the clock at each call.
 */
#include "progression/event/EventLoopManager.h"

#include <cmath>

#include "battle/modes/ModeHooks.h"
#include "foundation/Hooks.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

using Status = EventData::Status;

// Indexed by theme, so the order must match TypeEventLoop. The length also sets how many rounds
// pass before the themes repeat.
constexpr std::array kPrizeDragons{TypeDragon::Dragon07, TypeDragon::Dragon11, TypeDragon::Dragon12,
                                   TypeDragon::Dragon13};
// An int, so that ThemeOfRound takes a signed remainder of a negative round.
constexpr int kThemeCount = kPrizeDragons.size();
constexpr double kMillisecondsPerSecond = 1000;

// Asks the event and the tables at each call, so hooks installed before Setup still answer
// correctly after it.
struct FeatherSources final : FeatherEventHooks {
  bool IsEnoughCondition() const override { return FeatherEvent().IsEnoughCondition(); }
  int NumberFeatherEnemyNormal() const override { return Tables().eventLoopConfig.numberFeatherEnemyNormal; }
  int NumberFeatherBoss() const override { return Tables().eventLoopConfig.numberFeatherBoss; }
};

/// A clock that was set back can take the count of rounds below zero.
TypeEventLoop ThemeOfRound(int round) {
  // With four themes, round 6 gives 2, and round -1 gives -1, then 3, then 3.
  return static_cast<TypeEventLoop>((round % kThemeCount + kThemeCount) % kThemeCount);
}

TimeSpan Between(std::int64_t fromMilliseconds, std::int64_t toMilliseconds) {
  return TimeSpan::FromSeconds(static_cast<double>(toMilliseconds - fromMilliseconds) / kMillisecondsPerSecond);
}

TimeSpan TimeUntil(std::int64_t milliseconds) {
  return std::max(Between(Clock::Now().ToUnixMilliseconds(), milliseconds), TimeSpan());
}

}  // namespace

void EventLoopManager::InstallFeatherHooks() { InstallHooks<FeatherEventHooks>(std::make_unique<FeatherSources>()); }

TypeDragon EventLoopManager::PrizeDragonOf(TypeEventLoop theme) { return kPrizeDragons.at(ToInt(theme)); }

TypeEventLoop EventLoopManager::ThemeAfter(TypeEventLoop theme) { return ThemeOfRound(ToInt(theme) + 1); }

bool EventLoopManager::IsLevelEnough() {
  // Strictly greater: with a condition of 5, the level reached must be 6.
  return PlayerDataManager::GetLevelReached() > Tables().eventLoopConfig.conditionLevel;
}

void EventLoopManager::Reset() {
  const int feathers = PlayerDataManager::GetNumberFeather();
  if (feathers == 0) return;
  // The setter takes a change, not a total, hence the minus sign.
  PlayerDataManager::SetNumberFeather(-feathers);
  for (int milestone = 0; milestone < EventLoopConfig::kMilestonesPerRound; ++milestone) {
    PlayerDataManager::SetReceiveRewardEventLoop(milestone, false);
  }
}

void EventLoopManager::ResetNewDay() {
  if (!Helper::CheckNewDay(PlayerDataManager::GetTimeLoginShopEventLoop(), false)) return;
  PlayerDataManager::SetNumberVideoEventLoop(kVideosPerDay);
  PlayerDataManager::SetTimeLoginShopEventLoop(Clock::Now().ToString());
}

void EventLoopManager::Setup() {
  // Keeps a window that ends during play from wiping feathers before the next run.
  if (IsActive) return;
  if (!Data.Data) Data.ParseData(Tables().eventLoopConfig.dataDefault);
  if (HasStatus(Status::FixedDates)) MathTimeOnline();
  // A repeating schedule whose cycle is zero days fails this test and leaves the event closed,
  // which also keeps PlaceOf from dividing by zero.
  if (Repeats()) MathTimeOffline();
  if (HasStatus(Status::Error)) Reset();
}

void EventLoopManager::MathTimeOnline() {
  const std::int64_t now = Clock::Now().ToUnixMilliseconds();
  IsActive = Data.Data->StartTime <= now && now <= Data.Data->EndTime;
}

void EventLoopManager::MathTimeOffline() {
  const Place now = PlaceOf(Clock::Now());
  const int lastWindow = GetNumberEventsLogin();
  const bool hasTakenPart = lastWindow != 0;
  // The saved round belongs to the window of the last visit. With round 2 saved in window 10, a
  // visit in window 12 is round 4, which is theme 0 again.
  const int round = PlayerDataManager::GetNumberEventLoop() + (hasTakenPart ? now.window - lastWindow : 0);
  theme = ThemeOfRound(round);
  IsActive = now.day <= Data.Data->Duration;
  if (!IsActive) {
    Reset();
    // The rest shows the coming theme, which for a newcomer is the first.
    if (hasTakenPart) theme = ThemeAfter(theme);
    // Leaves the saved visit and round as they are, so the next open window still counts its
    // distance from the same pair.
    return;
  }
  if (hasTakenPart && now.window != lastWindow) {
    Reset();
    // Saved together with the visit below, as the two are only meaningful as a pair. A negative
    // round is replaced by its theme's index, which keeps the theme.
    PlayerDataManager::SetNumberEventLoop(round >= 0 ? round : ToInt(theme));
  }
  PlayerDataManager::SetTimeLoginEventLoop(Clock::Now().ToString());
}

int EventLoopManager::GetNumberEventsLogin() const {
  const std::optional<DateTime> login = DateTime::Parse(PlayerDataManager::GetTimeLoginEventLoop());
  return login ? PlaceOf(*login).window : 0;
}

EventLoopManager::Place EventLoopManager::PlaceOf(DateTime moment) const {
  const double days = Between(Data.Data->StartTime, moment.ToUnixMilliseconds()).TotalDays();
  // Rounds down, not towards zero, so the day is never negative. In a cycle of 7 days, day 16 is
  // window 2, day 2, and one day before the start is window -1, day 6.
  const double window = std::floor(days / CycleDays());
  return {static_cast<int>(window), days - window * CycleDays()};
}

TimeSpan EventLoopManager::GetRemainTime() const {
  if (HasStatus(Status::FixedDates)) return TimeUntil(Data.Data->EndTime);
  if (!Repeats()) return {};
  return TimeSpan::FromDays(std::max(Data.Data->Duration - PlaceOf(Clock::Now()).day, 0.0));
}

TimeSpan EventLoopManager::GetRemainTimeBegins() const {
  if (HasStatus(Status::FixedDates)) return TimeUntil(Data.Data->StartTime);
  return Repeats() ? TimeSpan::FromDays(CycleDays() - PlaceOf(Clock::Now()).day) : TimeSpan();
}

const std::vector<Rewards>& EventLoopManager::Milestones() const {
  // Static, so that the reference returned for no event stays valid.
  static const std::vector<Rewards> kNone;
  const bool hasTheme = Data.Data && ToInt(theme) < std::ssize(Data.Data->ListRewards);
  return hasTheme ? Data.Data->ListRewards[ToInt(theme)] : kNone;
}

}  // namespace pyre
