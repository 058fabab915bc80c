/*
 * Decodes PNG or JPEG bytes with SDL_image, converts the result to RGBA byte order and copies it
 * into a Picture; a failed decode or conversion gives nothing.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace pyre {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Load(std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = nullptr;
  if (source) {
    if (IMG_isPNG(source) || IMG_isJPG(source)) loaded = IMG_Load_RW(source, 0);
    // The 0 passed to IMG_Load_RW leaves the stream open, so it is closed here once, whether or
    // not decoding ran.
    SDL_RWclose(source);
  }
  return {loaded, SDL_FreeSurface};
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
  const Surface loaded = Load(bytes);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Picture picture(rgba->w, rgba->h);
  const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
  // SDL may pad its rows, so the source advances by the pitch while the target is tightly packed.
  for (int y = 0; y < picture.height; ++y, row += rgba->pitch) {
    std::memcpy(picture.At(0, y), row, std::size_t{Picture::kChannels} * picture.width);
  }
  return picture;
}

}  // namespace pyre
