#pragma once

#include <vector>

#include "Image.h"

namespace pyre {

/// Pixels round each image on a page, which repeat its edge.
inline constexpr int kPagePadding = 2;

struct PackedPage {
  /// Where the image with this index among those given to the packer went.
  struct Placement {
    int index = 0;
    PixelRect rect;
  };

  Image image;
  std::vector<Placement> placements;
};

/// Lays the images out, padded, on as few and as small pages as it can.
std::vector<PackedPage> PackPages(const std::vector<const Image*>& images);

}  // namespace pyre
