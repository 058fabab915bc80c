#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Waveform.h"

namespace pyre {

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Waveform& sound);

/// A private folder for work in progress, removed with this object.
class Workbench {
 public:
  explicit Workbench(const std::filesystem::path& parent);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench();

  std::filesystem::path File(std::string_view name) const { return folder / name; }

  /// Runs a program and returns what it printed. Throws if it is missing or fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  std::filesystem::path folder;
};

}  // namespace pyre
