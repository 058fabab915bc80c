/*
 * Measures, crops, halves and pastes bitmaps, encodes them as PNG and lets cairo draw into them.
 * Pixels stay premultiplied throughout, so averaging gives clear ones no weight in the colour;
 * just the PNG step converts to straight alpha, on a copy. Rows follow each other without gaps,
 * which the index arithmetic, the cairo stride and the PNG writer all count on.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pyre {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr int kBleedPasses = 2;

bool IsClear(std::uint32_t pixel) { return pixel >> 24 == 0; }

Rgba Unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to nearest: a channel of 64 under alpha 128 gives (16320 + 64) /
    // 128 = 128. The cap covers a channel larger than its alpha.
    return static_cast<std::uint8_t>(std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Gives each blank pixel the colour, but not the alpha, of a neighbour that has one.
void BleedOnce(std::vector<Rgba>& pixels, int width, int height) {
  // Reading from a copy keeps each pass to one pixel of spread; otherwise colour would run on
  // along the scan.
  const std::vector<Rgba> before = pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int index = y * width + x;
      if (before[index] != Rgba{}) continue;
      // At the image's edge a pixel stands in for its missing neighbour, and being blank it gives
      // nothing. Where several neighbours have colour, the last in this order wins.
      for (const int neighbour : {x > 0 ? index - 1 : index, x + 1 < width ? index + 1 : index,
                                  y > 0 ? index - width : index, y + 1 < height ? index + width : index}) {
        const Rgba& colour = before[neighbour];
        if (colour != Rgba{}) pixels[index] = {colour[0], colour[1], colour[2], 0};
      }
    }
  }
}

}  // namespace

PixelRect Image::InkedArea() const {
  // The bounds start inside out, so that an image without ink ends with `right` not beyond `left`.
  // A single inked pixel at (5, 5) in a 20 by 20 image gives a 3 by 3 area at (4, 4).
  int left = width;
  int top = height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (IsClear(At(x, y))) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, width));
      bottom = std::max(bottom, std::min(y + 2, height));
    }
  }
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

bool Image::IsBorderClear() const {
  for (int x = 0; x < width; ++x) {
    // The alpha of two pixels joined by OR is zero only if both are clear.
    if (!IsClear(At(x, 0) | At(x, height - 1))) return false;
  }
  for (int y = 0; y < height; ++y) {
    if (!IsClear(At(0, y) | At(width - 1, y))) return false;
  }
  return true;
}

// The area must lie within the image; it is not checked.
Image Image::Cropped(const PixelRect& area) const {
  Image result(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&pixels[(area.y + y) * width + area.x], area.width, &result.At(0, y));
  }
  return result;
}

Image Image::Halved() const {
  // An odd last row or column is dropped: a width of 5 gives 2.
  Image result(width / 2, height / 2);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      const std::array block = {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)};
      for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (const std::uint32_t pixel : block) sum += pixel >> shift & 255;
        // Adding 2 rounds to nearest. The largest sum, 1020, still gives 255, so no channel spills
        // into the next.
        result.At(x, y) |= (sum + 2) / 4 << shift;
      }
    }
  }
  return result;
}

// The source must have at least one pixel for the clamping to work, and the padded area must fit
// inside this image.
void Image::PastePadded(const Image& source, int x, int y, int padding) {
  for (int row = -padding; row < source.height + padding; ++row) {
    for (int column = -padding; column < source.width + padding; ++column) {
      At(x + column, y + row) =
          source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
    }
  }
}

std::string Image::ToPng() const {
  std::vector<Rgba> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Unpremultiplied);
  for (int pass = 0; pass < kBleedPasses; ++pass) BleedOnce(straight, width, height);

  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = width;
  header.height = height;
  header.format = PNG_FORMAT_RGBA;
  header.flags = PNG_IMAGE_FLAG_FAST;
  // This is an upper bound, so one write is enough; it sets `size` to the length used, and the
  // string is then cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  bytes.resize(size);
  return bytes;
}

Canvas CanvasOn(Image& image) {
  // The surface draws straight into the vector's memory, so the pixels must not be reallocated
  // while the canvas lives.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * sizeof(std::uint32_t));
  Canvas canvas(cairo_create(surface), cairo_destroy);
  // The context holds its own reference, so the surface lasts until the canvas is destroyed.
  cairo_surface_destroy(surface);
  return canvas;
}

}  // namespace pyre
