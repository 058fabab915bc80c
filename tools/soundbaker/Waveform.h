/*
 * Gives the sample rate, the sample types, conversions for time and decibels, and a filter. A
 * Filter carries state from one sample to the next, so each stream of sound needs its own.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace pyre {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of sound; full scale is -1 to 1.
using Samples = std::vector<float>;

/// One or two channels of equal length.
using Waveform = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }
// The floor turns silence into -180 dB, where the logarithm of 0 would be minus infinity.
inline double ToDecibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Bands {
    double low, band, high;
  };

  static constexpr double kFlat = std::numbers::sqrt2 / 2;

  explicit Filter(double frequency = 1000, double resonance = kFlat) { Tune(frequency, resonance); }

  void Tune(double frequency, double resonance) {
    // The tangent grows without bound towards half the sample rate, so the frequency is capped at
    // 0.45 of it, 19845 Hz.
    warp = std::tan(std::numbers::pi * std::min(frequency / kSampleRate, 0.45));
    damping = 1 / resonance;
  }

  Bands Step(double input) {
    const double high = (input - (damping + warp) * bandState - lowState) / (1 + warp * (damping + warp));
    const double band = warp * high + bandState;
    const double low = warp * band + lowState;
    bandState = warp * high + band;
    lowState = warp * band + low;
    // Scaling by the damping gives the band a peak gain of 1 at any resonance.
    return {low, band * damping, high};
  }

 private:
  double warp = 0;
  double damping = 0;
  double bandState = 0;
  double lowState = 0;
};

}  // namespace pyre
