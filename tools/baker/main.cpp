/*
 * Takes the command line apart, then either bakes a folder of art into assets or draws a contact
 * sheet of chosen sources as a PNG. Options are removed from the arguments first, wherever they
 * stand, so that what remains can be told apart by its count and first word. A failure travels as
 * an exception to `main`, which prints it and returns a failing exit code.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Bake.h"
#include "Cache.h"
#include "ContactSheet.h"
#include "Source.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: pyrelune-baker bake ART_FOLDER ASSETS_FOLDER [--cache FOLDER]\n"
    "       pyrelune-baker preview OUT.png FILE_OR_FOLDER... [--zoom 1.5] [--cores] [--cache FOLDER]\n"
    "--cores outlines the opaque cores of each picture.\n"
    "$PYRELUNE_BAKE_CACHE, if set, takes the place of --cache.";

/// Removes `name` and its value from the arguments.
std::string TakeOption(std::vector<std::string>& arguments, const std::string& name, const std::string& fallback) {
  // For `a --zoom 2 b` and the name `--zoom` this returns `2` and leaves `a b`.
  const auto option = std::ranges::find(arguments, name);
  if (option == arguments.end()) return fallback;
  if (option + 1 == arguments.end()) throw std::runtime_error(kUsage);
  std::string value = *(option + 1);
  arguments.erase(option, option + 2);
  return value;
}

/// The `content/art` that holds `path`; for a sketch kept elsewhere, the one under the working folder.
fs::path ArtFolderOf(const fs::path& path) {
  // `canonical` throws if the path does not exist. The climb ends at the root, which has no
  // relative path.
  for (fs::path folder = fs::canonical(path); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.generic_string().ends_with("/content/art")) return folder;
  }
  return "content/art";
}

/// Filters take and drop a bitmap at each step; handing every one back to the system would cost a third of the bake.
void KeepFreedMemory() {
  // On 64-bit glibc, 32 MiB is the highest mapping threshold that `mallopt` accepts.
  constexpr int kKeptBytes = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  mallopt(M_TRIM_THRESHOLD, 4 * kKeptBytes);
}

void Run(std::vector<std::string> arguments) {
  const std::string cacheOption = TakeOption(arguments, "--cache", "build/bake-cache");
  const char* sharedCache = std::getenv("PYRELUNE_BAKE_CACHE");
  // A variable that is set but empty counts as unset.
  const Cache cache(sharedCache && *sharedCache ? sharedCache : cacheOption);
  const double zoom = std::stod(TakeOption(arguments, "--zoom", "1.5"));
  const bool showsCores = std::erase(arguments, "--cores") > 0;

  if (arguments.size() == 3 && arguments[0] == "bake") {
    Bake(arguments[1], arguments[2], cache);
  } else if (arguments.size() >= 3 && arguments[0] == "preview") {
    // Three or more arguments mean at least one path, so `front` below has something to return.
    const std::vector<fs::path> paths(arguments.begin() + 2, arguments.end());
    WriteFile(arguments[1],
              DrawContactSheet(LoadSources(ArtFolderOf(paths.front()), paths), zoom, cache, showsCores).ToPng());
  } else {
    throw std::runtime_error(kUsage);
  }
}

}  // namespace
}  // namespace pyre

int main(int argc, char** argv) {
  pyre::KeepFreedMemory();
  try {
    pyre::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
