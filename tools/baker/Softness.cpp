#include "Softness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace pyre {
namespace {

/// Steps of 255 in a premultiplied channel. Side by side, magnified, a glow's peak or the bends of a beam's gradient
/// that far off look the same, while the outlines of blurred shadows off by seven or more look softer. At two, rounding
/// and the single brightest pixel of a radial glow would keep every glow at full size. A change to it changes what the
/// manifest says of the same pixels, so it raises `kManifestVersion` too.
constexpr int kMostError = 6;
constexpr std::array kFactors = {4, 2};

using Channels = std::array<int, 4>;

Channels Split(std::uint32_t pixel) {
  return {static_cast<int>(pixel >> 24), static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255),
          static_cast<int>(pixel & 255)};
}

/// Where the sampler reads a pixel that lies past an edge of `size` pixels.
int Sampled(int index, int size, bool repeats) {
  return repeats ? (index % size + size) % size : std::clamp(index, 0, size - 1);
}

/// Each square of `factor` pixels averaged into one, as a page's smaller copies are made.
Image Shrunk(const Image& image, int factor, bool repeats) {
  Image small((image.width + factor - 1) / factor, (image.height + factor - 1) / factor);
  const int area = factor * factor;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      Channels sum{};
      for (int row = 0; row < factor; ++row) {
        for (int column = 0; column < factor; ++column) {
          const Channels pixel = Split(image.At(Sampled(factor * x + column, image.width, repeats),
                                                Sampled(factor * y + row, image.height, repeats)));
          for (std::size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += pixel[channel];
        }
      }
      std::uint32_t& out = small.At(x, y);
      for (const int channel : sum) out = out << 8 | static_cast<std::uint32_t>((channel + area / 2) / area);
    }
  }
  return small;
}

/// The two pixels of a row or column of the small picture that a bilinear sampler mixes for each of the large one's
/// pixel centres, and the share of the second.
struct Tap {
  int first = 0;
  int second = 0;
  float share = 0;
};

std::vector<Tap> TapsOf(int size, int smallSize, int factor, bool repeats) {
  std::vector<Tap> taps(size);
  for (int index = 0; index < size; ++index) {
    const float at = (index + 0.5f) / factor - 0.5f;
    const int first = static_cast<int>(std::floor(at));
    taps[index] = {Sampled(first, smallSize, repeats), Sampled(first + 1, smallSize, repeats), at - first};
  }
  return taps;
}

bool MagnifiesBack(const Image& image, const Image& small, int factor, bool repeats) {
  const std::vector<Tap> columns = TapsOf(image.width, small.width, factor, repeats);
  const std::vector<Tap> rows = TapsOf(image.height, small.height, factor, repeats);
  for (int y = 0; y < image.height; ++y) {
    const Tap& row = rows[y];
    for (int x = 0; x < image.width; ++x) {
      const Tap& column = columns[x];
      const Channels topLeft = Split(small.At(column.first, row.first));
      const Channels topRight = Split(small.At(column.second, row.first));
      const Channels bottomLeft = Split(small.At(column.first, row.second));
      const Channels bottomRight = Split(small.At(column.second, row.second));
      const Channels wanted = Split(image.At(x, y));
      for (std::size_t channel = 0; channel < wanted.size(); ++channel) {
        const float top = std::lerp<float>(topLeft[channel], topRight[channel], column.share);
        const float bottom = std::lerp<float>(bottomLeft[channel], bottomRight[channel], column.share);
        const int magnified = static_cast<int>(std::lround(std::lerp(top, bottom, row.share)));
        if (std::abs(magnified - wanted[channel]) > kMostError) return false;
      }
    }
  }
  return true;
}

}  // namespace

int SoftnessOf(const Image& image, bool repeats) {
  if (image.width == 0 || image.height == 0) return 1;
  for (const int factor : kFactors) {
    if (MagnifiesBack(image, Shrunk(image, factor, repeats), factor, repeats)) return factor;
  }
  return 1;
}

}  // namespace pyre
