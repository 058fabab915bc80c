/*
 * Reads and writes whole files, encodes WAV data and runs outside programs in a temporary folder.
 * The file functions and Workbench::Run report failure by throwing. A Workbench's folder goes with
 * the object, so a result has to be moved or read out before then.
 */
#include "Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace pyre {
namespace {

// Word sets how many bytes are written, and higher bytes of `value` are dropped. Shifting makes
// the order the same on every machine: 0x0102 as 16 bits gives 02 01, and -2 gives FE FF.
template <class Word>
void AppendLittleEndian(std::string& bytes, auto value) {
  for (std::size_t index = 0; index < sizeof(Word); ++index) bytes += static_cast<char>(value >> (8 * index));
}

}  // namespace

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // For an empty file this inserts nothing and sets the fail flag of `bytes`, but str() still
  // returns the empty string.
  bytes << stream.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // The flush is part of the test, so that a full disk is noticed here and not lost in the
  // destructor.
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string EncodeWav(const Waveform& sound) {
  constexpr int kFormatBytes = 16;
  // What follows the RIFF size field before the samples: 4 bytes of "WAVE", 8 + 16 for the format
  // chunk and 8 for the head of the data chunk.
  constexpr int kHeaderBytes = 36;
  constexpr int kPlainPcm = 1;
  constexpr int kBits = 16;
  // Two channels of 16 bits make 4 bytes a frame. There has to be at least one channel, and all
  // must be as long as the first.
  const std::size_t frameBytes = sound.size() * kBits / 8;
  const std::size_t dataBytes = sound.front().size() * frameBytes;
  std::string bytes = "RIFF";
  AppendLittleEndian<std::uint32_t>(bytes, kHeaderBytes + dataBytes);
  bytes += "WAVEfmt ";
  AppendLittleEndian<std::uint32_t>(bytes, kFormatBytes);
  AppendLittleEndian<std::uint16_t>(bytes, kPlainPcm);
  AppendLittleEndian<std::uint16_t>(bytes, sound.size());
  AppendLittleEndian<std::uint32_t>(bytes, kSampleRate);
  AppendLittleEndian<std::uint32_t>(bytes, kSampleRate * frameBytes);
  AppendLittleEndian<std::uint16_t>(bytes, frameBytes);
  AppendLittleEndian<std::uint16_t>(bytes, kBits);
  bytes += "data";
  AppendLittleEndian<std::uint32_t>(bytes, dataBytes);
  // WAV interleaves its channels, so the loop goes by frame first. Samples must lie within -1 and
  // 1, or they would not fit 16 bits; Level's peak limit of -1 dB comes to about 29204 of 32767.
  for (std::size_t frame = 0; frame < sound.front().size(); ++frame) {
    for (const Samples& channel : sound) {
      AppendLittleEndian<std::int16_t>(bytes, std::lround(channel[frame] * INT16_MAX));
    }
  }
  return bytes;
}

Workbench::Workbench(const std::filesystem::path& parent) {
  // mkdtemp writes the folder's final name over the X's, so it needs a string that it may change.
  std::string pattern = parent / "work-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot write in " + parent.string());
  folder = pattern;
}

Workbench::~Workbench() {
  // With an error code remove_all reports a failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The pointers lead into this function's own copy of the command, which must not change until
  // the program has been started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::filesystem::path log = File("log");
  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the log: standard error then copies the new standard output, and
  // both land in one file.
  posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments.front(), &redirection, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirection);
  if (error != 0) throw std::runtime_error("cannot run " + command.front() + "; is it installed?");

  int status = 0;
  // The status is nonzero for a failing exit code and for a death by signal, so both end here with
  // the log as the explanation.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command.front() + " failed: " + ReadBytes(log));
  }
  return ReadBytes(log);
}

}  // namespace pyre
