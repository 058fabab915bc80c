#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pyre {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// A bitmap in cairo's form: premultiplied ARGB, rows from the top.
struct Image {
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }

  /// The pixels that are not clear, with one clear pixel around them where there is room; empty if all are clear.
  PixelRect InkedArea() const;
  bool IsBorderClear() const;
  Image Cropped(const PixelRect& area) const;
  Image Halved() const;
  /// Copies `source` to `x`, `y` and repeats its edge pixels `padding` times outwards.
  void PastePadded(const Image& source, int x, int y, int padding);
  /// Straight alpha, with colour bled into the clear pixels so that filtering shows no dark fringe.
  std::string ToPng() const;

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A drawing context that paints into `image`, which must outlive it.
Canvas CanvasOn(Image& image);

}  // namespace pyre
