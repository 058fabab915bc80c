/*
 * Reads and writes PNG files through libpng's simplified API, and changes the RGBA bytes in place
 * or into a new picture. Rows are tightly packed, width times four bytes each, so whole rows can
 * be copied or swapped at once. When libpng reports failure, the exception carries its own message
 * along with the path.
 */
#include "engine/render/Picture.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace pyre {
namespace {

png_image NewHeader() {
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  return header;
}

[[noreturn]] void Fail(const char* action, const std::filesystem::path& file, const png_image& header) {
  throw std::runtime_error(std::string("cannot ") + action + " the picture " + file.string() + ": " + header.message);
}

}  // namespace

Picture Picture::Load(const std::filesystem::path& file, int spareRows) {
  png_image header = NewHeader();
  if (!png_image_begin_read_from_file(&header, file.c_str())) Fail("read", file, header);
  header.format = PNG_FORMAT_RGBA;
  // The constructor zeroes the bytes and libpng fills them from the top, so the spare rows stay
  // transparent black.
  Picture picture(static_cast<int>(header.width), static_cast<int>(header.height) + spareRows);
  if (!png_image_finish_read(&header, nullptr, picture.bytes.data(), 0, nullptr)) Fail("read", file, header);
  return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  png_image header = NewHeader();
  header.width = width;
  header.height = height;
  header.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&header, file.c_str(), 0, bytes.data(), 0, nullptr)) Fail("write", file, header);
}

void Picture::Paste(const Picture& part, int x, int y) {
  for (int row = 0; row < part.height; ++row) std::copy_n(part.At(0, row), part.width * kChannels, At(x, y + row));
}

void Picture::PremultiplyAlpha(int rows) {
  for (std::uint8_t *pixel = bytes.data(), *end = At(0, rows); pixel < end; pixel += kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. A second pass
    // would darken the colours again.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

Picture Picture::Halved(int rows) const {
  Picture half(std::max(width / 2, 1), std::max(rows / 2, 1));
  const int right = width > 1 ? kChannels : 0;
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = At(0, 2 * y);
    // An odd last row or column is dropped: width 5 gives 2, made from columns 0 to 3. This clamp,
    // like `right` being 0, matters only for a single row or column, which is averaged with
    // itself.
    const std::uint8_t* lower = At(0, std::min(2 * y + 1, rows - 1));
    std::uint8_t* target = half.At(0, y);
    for (int x = 0, count = half.width; x < count; ++x) {
      for (int at = 2 * x * kChannels; at < (2 * x + 1) * kChannels; ++at) {
        *target++ = (upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4;
      }
    }
  }
  return half;
}

void Picture::FlipVertically() {
  // With an odd height the middle row stays where it is.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(At(0, row), At(0, row) + width * kChannels, At(0, height - 1 - row));
  }
}

}  // namespace pyre
