#pragma once

#include <filesystem>

#include "Waveform.h"

namespace pyre {

class Workbench;

/// A score as played: dry stereo sound, which rings on past the written length.
struct Performance {
  Waveform sound;
  double writtenSeconds = 0;
};

/// Plays a score in ABC notation, at one tempo. Throws on faulty notation and on voices of unequal length.
Performance Perform(const std::filesystem::path& score, const Workbench& bench);

}  // namespace pyre
