#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// What is given in place of a unit that the player already owns.
struct Option {
  int value = 0;  ///< Fragments.
};

/// One milestone of the feather event.
struct Rewards {
  /// The event's own dragon, pet or rune stone, if this milestone is one.
  std::optional<UnitId> Prize() const;
  /// What it would pay now.
  DataElementGift Gift() const;

  TypeGift itemID = TypeGift::Coin;
  int amount = 0;
  int rate = 0;  ///< Feathers needed.
  Option option;
};

/// The event's dates and its milestones.
struct EventData {
  enum class Status { Unknown, FixedDates, Repeating, Error };

  Status status = Status::Unknown;
  std::int64_t StartTime = 0;  ///< Unix milliseconds.
  std::int64_t EndTime = 0;    ///< Of an event with fixed dates.
  int Duration = 0;            ///< Days that a window stays open.
  int WaitingTime = 0;         ///< Days of rest after it.
  std::string EventCode;
  std::vector<std::vector<Rewards>> ListRewards;  ///< By theme.
};

/// Holds the event document of this run.
struct EventLoopData {
  /// Also remembers an event with fixed dates that the device has not seen yet.
  void ParseData(const std::string& text);

  std::optional<EventData> Data;
};

}  // namespace pyre
