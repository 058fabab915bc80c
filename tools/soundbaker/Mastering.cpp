/*
 * Gives a raw waveform its room, its ending and its loudness. AddRoom lengthens each channel by an
 * echo tail; WrapTail folds that tail into a loop, or TrimTail cuts it where it fades; Level then
 * sets the loudness with a single gain. All of them change the waveform in place. Filters and
 * rooms remember past samples, so each channel gets its own.
 */
#include "Mastering.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pyre {
namespace {

constexpr double kSilence = -70;
// In decibels of full scale, so the highest sample allowed is about 0.89.
constexpr double kHighestPeak = -1;

/// A ring of past samples.
class Delay {
 public:
  explicit Delay(int length) : ring(length) {}

  // The slot that is written next holds the oldest sample, so it has to be read before Push
  // overwrites it. The ring starts out silent.
  double Oldest() const { return ring[next]; }

  void Push(double sample) {
    ring[next] = sample;
    next = (next + 1) % ring.size();
  }

 private:
  std::vector<double> ring;
  std::size_t next = 0;
};

/// Parallel darkening echoes, smeared by a chain of all-pass stages. Each channel's room differs a little in size.
class Room {
 public:
  Room(double seconds, int channel) {
    const int stretch = 37 * channel;
    for (const int length : {1087, 1213, 1327, 1451, 1559, 1693, 1811, 1949}) {
      // The loss per round trip that adds up to 60 dB after `seconds`. A delay of a tenth of a
      // second in a room of one second loses 6 dB a trip, and ten trips make 60. `seconds` must be
      // above zero.
      const double feedback = FromDecibels(-60.0 * length / kSampleRate / seconds);
      echoes.push_back({Delay(length + stretch), feedback});
    }
    for (const int length : {563, 431, 317, 211}) smears.emplace_back(length + stretch);
  }

  double Step(double input) {
    constexpr double kBrightness = 0.65;
    constexpr double kSmear = 0.6;
    double sum = 0;
    for (Echo& echo : echoes) {
      // Moves only part of the way to the delayed sample, which is a low-pass; as it sits in the
      // feedback, each trip takes away more treble.
      echo.dulled = std::lerp(echo.dulled, echo.delay.Oldest(), kBrightness);
      echo.delay.Push(input + echo.dulled * echo.feedback);
      sum += echo.dulled;
    }
    for (Delay& smear : smears) {
      // An all-pass stage spreads the sound in time and leaves the balance of frequencies as it
      // is. Both lines need the same oldest sample, so Push comes last.
      const double stored = sum + kSmear * smear.Oldest();
      sum = smear.Oldest() - kSmear * stored;
      smear.Push(stored);
    }
    return sum / static_cast<double>(echoes.size());
  }

 private:
  struct Echo {
    Delay delay;
    double feedback;
    double dulled = 0;
  };

  std::vector<Echo> echoes;
  std::vector<Delay> smears;
};

/// The power of each sample as the ear weighs it (close to ITU-R BS.1770), played on two speakers.
std::vector<double> HeardPower(const Waveform& sound) {
  std::vector<double> power(sound.front().size());
  for (const Samples& channel : sound) {
    Filter bass(38, 0.5);
    Filter treble(1500, 0.5);
    for (std::size_t index = 0; index < channel.size(); ++index) {
      const double body = bass.Step(channel[index]).high;
      // Adds 0.58 of what lies above the treble filter's corner, so high tones count 1.58 times,
      // about 4 dB more.
      const double heard = body + 0.58 * (body - treble.Step(body).low);
      // A single channel counts twice, as it comes from both speakers; with two channels the
      // factor is 1 for each.
      power[index] += heard * heard * 2 / static_cast<double>(sound.size());
    }
  }
  return power;
}

/// The loudness, in LUFS, of the loudest stretch of `window` samples.
double Loudness(const Waveform& sound, std::size_t window) {
  constexpr double kCalibration = -0.691;
  const std::vector<double> power = HeardPower(sound);
  double sum = 0;
  double loudest = 0;
  for (std::size_t index = 0; index < power.size(); ++index) {
    // A running sum: with a window of 3, index 3 adds power[3] and drops power[0].
    sum += power[index] - (index >= window ? power[index - window] : 0);
    loudest = std::max(loudest, sum);
  }
  // Divides by the full window even if the sound is shorter, so a very short sound counts as
  // quieter.
  return kCalibration + ToDecibels(std::sqrt(loudest / static_cast<double>(window)));
}

double Peak(const Waveform& sound) {
  float peak = 0;
  for (const Samples& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

}  // namespace

void AddRoom(Waveform& sound, double amount) {
  constexpr double kLowestHeard = 35;
  constexpr double kLowestEchoed = 220;
  // An amount of 0 gives 0.3 seconds, 0.5 gives 1.65 and 1 gives 3.
  const double seconds = std::lerp(0.3, 3.0, amount);
  int channelIndex = 0;
  for (Samples& channel : sound) {
    Room room(seconds, channelIndex++);
    Filter floor(kLowestHeard);
    Filter send(kLowestEchoed);
    // The added silence passes through the loop below as well, which gives the echoes time to ring
    // out.
    channel.resize(channel.size() + SampleCount(seconds));
    for (float& sample : channel) {
      const double dry = floor.Step(sample).high;
      // The echoes are fed through a second high-pass, so deep tones stay dry and do not blur.
      sample = static_cast<float>(dry + 1.5 * amount * room.Step(send.Step(dry).high));
    }
  }
}

void WrapTail(Waveform& sound, double loopSeconds) {
  const std::size_t length = SampleCount(loopSeconds);
  for (Samples& channel : sound) {
    // What rings on past the end sounds over the start, as it would when the loop comes round.
    // With a length of 100, samples 100 and 200 are both added to sample 0.
    for (std::size_t index = length; index < channel.size(); ++index) channel[index % length] += channel[index];
    channel.resize(length);
  }
}

void TrimTail(Waveform& sound) {
  // Relative to the sound's own peak, about 0.2 percent of it, because the final loudness is not
  // set yet.
  const double audible = Peak(sound) * FromDecibels(-54);
  std::size_t length = 0;
  for (const Samples& channel : sound) {
    const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > audible; });
    // Counting from the reverse iterator gives the last audible index plus one, or 0 if there is
    // none. The longest channel decides, so all stay equally long.
    length = std::max(length, static_cast<std::size_t>(channel.rend() - last));
  }
  for (Samples& channel : sound) channel.resize(length);
}

void Level(Waveform& sound, const Kind& kind) {
  constexpr double kMomentSeconds = 0.15;
  // Music is measured over its whole length, other sounds by their loudest 0.15 seconds, so
  // silence around a short hit does not make it count as quiet.
  const double loudness = Loudness(sound, kind.IsMusic() ? sound.front().size() : SampleCount(kMomentSeconds));
  // Negated so that NaN also counts as silent, as does the minus infinity that comes from no power
  // at all.
  if (!(loudness > kSilence)) throw std::runtime_error("it is silent");
  const double gain = FromDecibels(kind.loudness - loudness);
  const double peak = ToDecibels(Peak(sound) * gain);
  // A sound at -30 with its peak at -10 dB, wanted at -16, needs 14 dB of gain; its peak would
  // reach +4 dB, so it is refused. Lowering the gain instead would leave it quieter than the
  // others of its kind.
  if (peak > kHighestPeak) {
    throw std::runtime_error(
        fmt::format("it would clip ({:+.1f} dB) at the loudness of kind '{}': give it more body", peak, kind.name));
  }
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= static_cast<float>(gain);
  }
}

}  // namespace pyre
