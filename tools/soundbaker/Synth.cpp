/*
 * Renders layers into one channel of samples. Synthesise has Strike compute every strike of a
 * layer and adds each to the mix with MixIn. Within a strike, a sample comes from one or two
 * Oscillators, passes through a Colouring and is scaled by Envelope. A single Noise is shared by
 * all strikes in turn, so a change in how many numbers one of them draws alters the randomness of
 * those after it.
 */
#include "Synth.h"

#include <array>
#include <random>

namespace pyre {
namespace {

/// White noise from -1 to 1.
class Noise {
 public:
  double Next() { return 2.0 * generator() / std::mt19937::max() - 1; }

 private:
  // Default-constructed, hence with the same seed on every run, which keeps the output repeatable.
  std::mt19937 generator;
};

/// An overtone of a struck body: its frequency and gain relative to the note's, and how fast it dies.
struct Partial {
  // Decay counts over the strike's whole length, not per second: at 3, a partial ends at e^-3,
  // about 0.05 of its gain.
  double ratio, gain, decay;
};

using Body = std::array<Partial, 5>;
// Ratios must rise within a body, because Ring stops at the first partial that is too high.
constexpr Body kBell{{{1, 0.8, 0}, {2.003, 0.25, 3}, {2.76, 0.16, 6}, {4.07, 0.08, 9}, {5.4, 0.05, 14}}};
constexpr Body kMetal{{{1, 0.5, 1}, {1.47, 0.4, 2}, {2.09, 0.35, 3}, {2.56, 0.25, 5}, {3.93, 0.2, 7}}};
constexpr Body kString{{{1, 0.7, 0}, {2, 0.4, 3}, {3, 0.25, 6}, {4, 0.15, 10}, {5, 0.1, 14}}};
constexpr double kHighestPartial = 15000;

/// Gives one of the waves, sample by sample, at a frequency that may change.
class Oscillator {
 public:
  Oscillator(Wave wave, Noise& noise) : wave(wave), noise(noise) {}

  double Step(double frequency, double progress) {
    // Set before sampling, since Saw, Ring and Crackle read it.
    stride = frequency / kSampleRate;
    const double sample = Sample(progress);
    // Summing up turns, where multiplying frequency by time would jump, keeps the phase continuous
    // while the pitch glides.
    turns += stride;
    return sample;
  }

 private:
  double Sample(double progress) {
    switch (wave) {
      case Wave::Sine:
        return std::sin(kTurn * turns);
      case Wave::Triangle:
        // The arcsine spans a quarter turn to either side of 0, so 4 / kTurn scales it to -1 to 1.
        return std::asin(std::sin(kTurn * turns)) * 4 / kTurn;
      case Wave::Saw:
        return Saw(turns);
      case Wave::Square:
        // Two saws half a turn apart cancel their slopes: at phase 0.25 they are -0.5 and 0.5,
        // giving -1, and at 0.75 they swap and give 1.
        return Saw(turns) - Saw(turns + 0.5);
      case Wave::Bell:
        return Ring(kBell, progress);
      case Wave::Metal:
        return Ring(kMetal, progress);
      case Wave::Pluck:
        return Ring(kString, progress);
      case Wave::Noise:
        return noise.Next();
      case Wave::Rumble:
        return Rumble();
      case Wave::Crackle:
        return Crackle();
    }
    return 0;
  }

  /// The drop is rounded over two samples, or its overtones would fold back as a whine.
  double Saw(double position) const {
    const double phase = position - std::floor(position);
    const double ramp = 2 * phase - 1;
    // Both corrections meet at 0: -1 + 1 at phase 0, and 1 - 1 just before the turn ends. A stride
    // of 0 enters neither branch, so nothing is divided by it.
    if (phase < stride) return ramp + std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) return ramp - std::pow(1 - (1 - phase) / stride, 2);
    return ramp;
  }

  double Ring(const Body& body, double progress) const {
    double sum = 0;
    for (const Partial& partial : body) {
      // For a bell at 4000 Hz, the partial at 2.76 (11040 Hz) still sounds, but the one at 4.07
      // (16280 Hz) ends the sum.
      if (partial.ratio * stride * kSampleRate > kHighestPartial) break;
      sum += partial.gain * std::exp(-partial.decay * progress) * std::sin(kTurn * turns * partial.ratio);
    }
    return sum;
  }

  double Rumble() {
    constexpr double kLeak = 0.97;
    constexpr double kPush = 0.22;
    // Summing noise favours low frequencies, and the leak keeps the sum from drifting without
    // bound.
    level = level * kLeak + noise.Next() * kPush;
    return level;
  }

  /// Random pops, as many a second as the frequency says.
  double Crackle() {
    constexpr double kPopDecay = 0.992;
    // The absolute value is spread evenly from 0 to 1, so it falls below stride, frequency /
    // kSampleRate, about frequency times a second.
    const bool pops = std::abs(noise.Next()) < stride;
    level = pops ? 1 + 0.5 * noise.Next() : level * kPopDecay;
    return level * noise.Next();
  }

  Wave wave;
  Noise& noise;
  double turns = 0;
  double stride = 0;
  double level = 0;
};

/// The filters and the distortion that a layer's wave passes through.
class Colouring {
 public:
  explicit Colouring(const Layer& layer) : layer(layer) {}

  double Step(double sample, double progress) {
    if (layer.throat) sample = Voice(sample, layer.throat.At(progress));
    if (layer.bandpass) sample = Pass(bandpass, layer.bandpass, sample, progress).band;
    // Comes before the lowpass and highpass, so that these also shape the overtones which the
    // distortion adds.
    if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
    if (layer.lowpass) sample = Pass(lowpass, layer.lowpass, sample, progress).low;
    if (layer.highpass) sample = Pass(highpass, layer.highpass, sample, progress).high;
    return sample;
  }

 private:
  Filter::Bands Pass(Filter& filter, const Sweep& sweep, double sample, double progress) const {
    // Tuned anew for each sample because the sweep moves; the filter's state carries on.
    filter.Tune(sweep.At(progress), layer.resonance);
    return filter.Step(sample);
  }

  /// Three resonances in the proportions of an open mouth.
  double Voice(double sample, double lowest) {
    constexpr std::array kRatios{1.0, 1.9, 3.7};
    constexpr std::array kGains{1.6, 1.2, 0.7};
    constexpr double kResonance = 4;
    double sum = 0;
    for (std::size_t index = 0; index < formants.size(); ++index) {
      formants[index].Tune(lowest * kRatios[index], kResonance);
      sum += kGains[index] * formants[index].Step(sample).band;
    }
    return sum;
  }

  const Layer& layer;
  Filter lowpass, highpass, bandpass;
  std::array<Filter, 3> formants;
};

double Envelope(const Layer& layer, double time) {
  // Swings between 1 and 1 - depth, starting at 1.
  const double tremolo = 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.rate * time)) / 2;
  if (time < layer.attack) return tremolo * time / layer.attack;
  const double fadeStart = layer.attack + layer.hold;
  if (time <= fadeStart) return tremolo;
  // With a fade of 3, halfway through the closing part the gain is 0.5^3 = 0.125. The divisor is
  // never 0 here, as time is past fadeStart and SampleCount's rounding still leaves the last
  // sample before the length's end.
  return tremolo * std::pow((layer.length - time) / (layer.length - fadeStart), layer.fade);
}

Samples Strike(const Layer& layer, const Sweep& pitch, Noise& noise) {
  constexpr double kFlutterHertz = 60;
  constexpr double kFlutterGain = 25;
  Oscillator first(layer.wave, noise);
  Oscillator second(layer.wave, noise);
  Colouring colouring(layer);
  Filter flutter(kFlutterHertz);
  Samples samples(SampleCount(layer.length));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index) / kSampleRate;
    const double progress = time / layer.length;
    // The bend is in semitones. Low-passing the flutter noise leaves little of it, which
    // kFlutterGain makes up for. A number is drawn even when rough is 0.
    const double bend = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time) +
                        layer.rough * kFlutterGain * flutter.Step(noise.Next()).low;
    const double frequency = pitch ? pitch.At(progress) * std::exp2(bend / 12) : 0;
    double sample = first.Step(frequency, progress);
    if (layer.detune != 0)
      sample = 0.6 * sample + 0.4 * second.Step(frequency * std::exp2(layer.detune / 12), progress);
    samples[index] = static_cast<float>(colouring.Step(sample, progress) * Envelope(layer, time));
  }
  return samples;
}

void MixIn(Samples& mix, const Samples& samples, std::size_t start, double gain) {
  // Grows the mix with silence but never shrinks it, so strikes may overlap and arrive in any
  // order.
  mix.resize(std::max(mix.size(), start + samples.size()));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    mix[start + index] += static_cast<float>(gain * samples[index]);
  }
}

}  // namespace

Samples Synthesise(const std::vector<Layer>& layers) {
  Samples mix;
  Noise noise;
  for (const Layer& layer : layers) {
    const int notes = std::max(1, static_cast<int>(layer.notes.size()));
    // Repeat counts rounds of the whole list: 3 notes repeated twice make strikes 0 to 5, and
    // strike 4 plays the second note, 4 * every after the first strike, at falloff^4 of the gain.
    // A falloff of 0 still leaves the first strike, as 0^0 gives 1.
    for (int strike = 0; strike < notes * layer.repeat; ++strike) {
      const Sweep pitch = layer.notes.empty() ? layer.pitch : Sweep{{layer.notes[strike % notes]}};
      MixIn(mix, Strike(layer, pitch, noise), SampleCount(layer.at + strike * layer.every),
            layer.gain * std::pow(layer.falloff, strike));
    }
  }
  return mix;
}

}  // namespace pyre
