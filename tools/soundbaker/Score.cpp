/*
 * Plays a score by running two outside programs: abc2midi turns the notation into MIDI, and
 * fluidsynth renders that to raw samples. Perform names both intermediate files through the
 * Workbench. MidiTiming takes the written length from the MIDI file, since the rendered sound
 * rings on past it, and SplitStereo parts the interleaved samples into two channels.
 */
#include "Score.h"

#include <fmt/format.h>

#include <cstring>

#include "Files.h"

namespace pyre {
namespace {

/// Reads from a standard MIDI file only what gives its length.
class MidiTiming {
 public:
  explicit MidiTiming(std::string_view file) : bytes(file) {
    // Skips the tag "MThd", the header's four-byte length and the two-byte format.
    constexpr int kTrackCountOffset = 10;
    position = kTrackCountOffset;
    const long tracks = Fixed(2);
    const auto ticksPerEighth = static_cast<double>(Fixed(2)) / 2;
    // The longest track decides. At 480 ticks per quarter, 1925 ticks are 8.02 eighths and count
    // as 8.
    for (long track = 0; track < tracks; ++track) {
      // The converter pads each track by a few ticks, hence the rounding.
      eighths = std::max(eighths, std::lround(static_cast<double>(ReadTrack()) / ticksPerEighth));
    }
  }

  // The 2e6 covers two eighths to a quarter and a million microseconds to a second: 8 eighths at
  // 500000 make 2 seconds.
  double Seconds() const { return static_cast<double>(eighths * microsecondsPerQuarter) / 2e6; }

 private:
  // Reads a big-endian number; at() throws if the file ends too early.
  long Fixed(long length) {
    long value = 0;
    while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(position++));
    return value;
  }

  // Each byte brings seven bits, and a set top bit means that more follow: 0x83 0x60 is 3 * 128 +
  // 96 = 480.
  long Variable() {
    for (long value = 0;;) {
      const long byte = Fixed(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  long ReadTrack() {
    position += std::strlen("MTrk");
    const std::size_t length = Fixed(4);
    const std::size_t end = position + length;
    long ticks = 0;
    while (position < end) {
      ticks += Variable();
      ReadEvent();
    }
    return ticks;
  }

  /// The converter writes every event's status byte, so none has to be remembered.
  void ReadEvent() {
    constexpr long kMeta = 0xff, kTempo = 0x51, kProgram = 0xc0, kPressure = 0xd0;
    const long status = Fixed(1);
    if (status != kMeta) {
      // The low four bits are the channel. Program changes and channel pressure carry one data
      // byte, other channel messages two.
      const long message = status & 0xf0;
      position += message == kProgram || message == kPressure ? 1 : 2;
      return;
    }
    const long type = Fixed(1);
    const long length = Variable();
    if (type == kTempo) {
      microsecondsPerQuarter = Fixed(length);
    } else {
      position += length;
    }
  }

  // Borrowed, so the bytes must outlive this object; Perform asks for the length in the same
  // expression that loads them.
  std::string_view bytes;
  std::size_t position = 0;
  long microsecondsPerQuarter = 0;
  long eighths = 0;
};

Waveform SplitStereo(const std::string& floats) {
  Waveform sound(2, Samples(floats.size() / sizeof(float) / 2));
  const char* next = floats.data();
  for (std::size_t frame = 0; frame < sound.front().size(); ++frame) {
    for (Samples& channel : sound) {
      // Copied bytewise, as the string's data need not be aligned for a float.
      std::memcpy(&channel[frame], next, sizeof(float));
      next += sizeof(float);
    }
  }
  return sound;
}

}  // namespace

Performance Perform(const std::filesystem::path& score, const Workbench& bench) {
  const std::string midi = bench.File("score.mid");
  const std::string remarks = bench.Run({"abc2midi", score, "-o", midi});
  if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos) {
    throw std::runtime_error(score.string() + ":\n" + remarks);
  }
  const double seconds = MidiTiming(ReadBytes(midi)).Seconds();

  const std::string raw = bench.File("score.raw");
  // Reverb and chorus are off to keep the sound dry. The raw float format is what SplitStereo
  // expects, so the two must change together.
  bench.Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--reverb=0", "--chorus=0", "--gain=0.5", "-o",
             "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "--audio-file-type=raw",
             "--audio-file-format=float", fmt::format("--sample-rate={}", kSampleRate), "--fast-render=" + raw,
             SOUND_FONT, midi});
  return {SplitStereo(ReadBytes(raw)), seconds};
}

}  // namespace pyre
