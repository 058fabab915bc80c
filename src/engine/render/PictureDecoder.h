#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Picture.h"

namespace pyre {

/// The picture in the bytes of a PNG or JPEG file; nothing for any other bytes.
std::optional<Picture> DecodePicture(std::string_view bytes);

}  // namespace pyre
