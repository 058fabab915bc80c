#pragma once

#include <filesystem>

namespace pyre {

class Cache;

/// Brings the atlas pages, `art.json` and the window icon in `assetsFolder` up to date with the sources.
void Bake(const std::filesystem::path& artFolder, const std::filesystem::path& assetsFolder, const Cache& cache);

}  // namespace pyre
