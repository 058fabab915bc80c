#pragma once

#include <vector>

#include "Image.h"

namespace pyre {

class Cache;
struct Source;

/// A labelled picture of the sources on sea blue, at `zoom` times screen size. Puppets are shown assembled, with their
/// markers as dots and their hidden pieces beside them.
Image DrawContactSheet(const std::vector<Source>& sources, double zoom, const Cache& cache);

}  // namespace pyre
