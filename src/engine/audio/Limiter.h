#pragma once

#include <cmath>
#include <span>

namespace pyre {

/// Turns the mix down at once where it would clip, and lets it come back slowly.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      gain += (1 - gain) * kRecovery;
      if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
      sample *= gain;
    }
  }

 private:
  /// About a quarter of a second, in stereo.
  static constexpr float kRecovery = 1.0f / 22000;

  float gain = 1;
};

}  // namespace pyre
