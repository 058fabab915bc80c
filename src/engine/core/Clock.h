#pragma once

#include "engine/core/DateTime.h"

/// The local date and time. In a headless run, or once set, both clocks advance with the frames.
namespace pyre::Clock {

/// The device clock, which the player can change.
DateTime Now();
/// A clock that ignores changes to the device clock until the device is next started.
DateTime ResistantNow();

/// For tests and tools: sets or moves both clocks.
void Set(DateTime moment);
void Advance(TimeSpan span);
/// For tests and tools: moves only the device clock, as a player would.
void SetDeviceClock(DateTime moment);

}  // namespace pyre::Clock
