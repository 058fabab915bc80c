#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pyre {

/// An RGBA picture in memory, top row first.
struct Picture {
  static constexpr int kChannels = 4;

  Picture() = default;
  Picture(int width, int height) : width(width), height(height), bytes(std::size_t{kChannels} * width * height) {}

  /// Both throw, naming the file.
  static Picture Load(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;

  std::uint8_t* At(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * kChannels]; }

  /// Copies `part`, which must fit, with its top left corner at x, y.
  void Paste(const Picture& part, int x, int y);
  void PremultiplyAlpha();
  void FlipVertically();
  /// Each pixel is the mean of four.
  Picture Halved() const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

}  // namespace pyre
