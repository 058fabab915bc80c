#pragma once

#include <vector>

#include "Image.h"

namespace pyre {

class Cache;
struct Source;

/// A labelled picture of the sources on sea blue, at `zoom` times screen size. Puppets are shown assembled, with their
/// markers as dots and their hidden pieces beside them. With `showsCores`, each picture's opaque cores are outlined, as
/// they would be if it had a page of its own.
Image DrawContactSheet(const std::vector<Source>& sources, double zoom, const Cache& cache, bool showsCores = false);

}  // namespace pyre
