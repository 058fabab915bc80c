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

  /// Both throw, naming the file. Loading leaves `spareRows` blank rows below the file's own.
  static Picture Load(const std::filesystem::path& file, int spareRows = 0);
  void SavePng(const std::filesystem::path& file) const;

  std::uint8_t* At(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * kChannels]; }

  /// Copies `part`, which must fit, with its top left corner at x, y.
  void Paste(const Picture& part, int x, int y);
  void PremultiplyAlpha() { PremultiplyAlpha(height); }
  /// Of the top rows only.
  void PremultiplyAlpha(int rows);
  void FlipVertically();
  /// Each pixel is the mean of four.
  Picture Halved() const { return Halved(height); }
  /// Of the top rows only.
  Picture Halved(int rows) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

}  // namespace pyre
