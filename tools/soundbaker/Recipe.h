#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Waveform.h"

namespace pyre {

/// Frequencies spread evenly over a layer's length, glided between by equal musical steps. Empty means "not used".
struct Sweep {
  std::vector<double> points;

  double At(double progress) const;
  explicit operator bool() const { return !points.empty(); }
};

/// A regular swing of pitch (depth in semitones) or of volume (depth 0 to 1).
struct Wobble {
  double rate = 0;
  double depth = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Bell, Metal, Pluck, Noise, Rumble, Crackle };

/// One strand of an effect: a wave, shaped and filtered, struck once or several times. Times are in seconds.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch;
  std::vector<double> notes;  ///< One strike at each of these frequencies, in place of `pitch`.
  int repeat = 1;
  double every = 0;
  double falloff = 1;  ///< Each strike's gain relative to the one before.
  double at = 0;
  double length = 0;
  double attack = 0.003;
  double hold = 0;
  double fade = 3;  ///< The power of the closing curve: 1 is a straight line, more dies sooner.
  double gain = 1;
  double detune = 0;  ///< Semitones to a second oscillator.
  double rough = 0;   ///< Semitones of random flutter.
  double drive = 0;
  double resonance = Filter::kFlat;
  Sweep lowpass, highpass, bandpass, throat;
  Wobble vibrato, tremolo;
};

/// What a sound is for, which decides how loud it is baked.
struct Kind {
  std::string_view name;
  double loudness;  ///< In LUFS: of the whole for music, else of the loudest moment.

  bool IsMusic() const { return name == "music"; }
};

/// One sound as its author wrote it: layers for the synthesiser, or a score.
struct Recipe {
  std::string id;
  std::string origin;  ///< File and line, for messages.
  std::string text;    ///< Everything that decides the result.
  Kind kind;
  std::vector<Layer> layers;
  std::filesystem::path score;
  double room = 0;  ///< How much reverberation is added, 0 to 1.
  double loop = 0;  ///< Seconds after which an effect repeats; music always loops, at its score's end.
};

/// Reads the sounds of one file; their ids are its path under `root` and their names. Throws with file and line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace pyre
