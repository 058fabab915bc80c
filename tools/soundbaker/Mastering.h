#pragma once

#include "Recipe.h"
#include "Waveform.h"

namespace pyre {

/// Removes what is too low to hear and adds a room's reverberation, of an amount from 0 to 1, with its tail.
void AddRoom(Waveform& sound, double amount);

/// Cuts the sound to a loop's length and lays what rang on past its end over its start.
void WrapTail(Waveform& sound, double loopSeconds);

/// Drops the inaudible end.
void TrimTail(Waveform& sound);

/// Brings the sound to its kind's loudness. Throws if it is silent or would then clip.
void Level(Waveform& sound, const Kind& kind);

}  // namespace pyre
