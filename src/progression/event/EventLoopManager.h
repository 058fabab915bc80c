#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "progression/event/EventLoopData.h"

namespace pyre {

/// The feather event's schedule: whether it is open, which theme it shows, and when a new round wipes the old one.
/// Reach it as `FeatherEvent()`.
class EventLoopManager {
 public:
  static constexpr int kVideosPerDay = 5;

  /// Lets battles, quests and chests hand out feathers. Once, as the game starts.
  static void InstallFeatherHooks();
  static TypeDragon PrizeDragonOf(TypeEventLoop theme);
  static TypeEventLoop ThemeAfter(TypeEventLoop theme);
  static bool IsLevelEnough();
  /// Takes away all feathers, and with them the claims.
  static void Reset();
  /// Refills the feather videos once a day.
  static void ResetNewDay();

  /// At each start of the lobby. Once open, the event stays open for the rest of the run.
  void Setup();
  /// Whether feathers are to be had.
  bool IsEnoughCondition() const { return IsActive && IsLevelEnough(); }
  bool IsOpenPopupIntro() const { return IsEnoughCondition() && IsOpenIntro; }
  /// Until the open window closes, and until the next one opens; never negative.
  TimeSpan GetRemainTime() const;
  TimeSpan GetRemainTimeBegins() const;
  /// Those of the current theme; none when there is no event.
  const std::vector<Rewards>& Milestones() const;

  EventLoopData Data;
  bool IsActive = false;
  /// The intro popup has not been shown in this run.
  bool IsOpenIntro = true;
  TypeEventLoop theme = TypeEventLoop::Bahamus_Dragon;

 private:
  /// Where a moment falls in the repeating schedule.
  struct Place {
    int window = 0;
    double day = 0;
  };

  void MathTimeOnline();
  void MathTimeOffline();
  /// The window in which the player last entered the lobby; 0 for never.
  int GetNumberEventsLogin() const;
  bool HasStatus(EventData::Status status) const { return Data.Data && Data.Data->status == status; }
  bool Repeats() const { return HasStatus(EventData::Status::Repeating) && CycleDays() > 0; }
  int CycleDays() const { return Data.Data->Duration + Data.Data->WaitingTime; }
  Place PlaceOf(DateTime moment) const;
};

inline EventLoopManager& FeatherEvent() { return Service<EventLoopManager>(); }

}  // namespace pyre
