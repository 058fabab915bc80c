/*
 * Finds the folders that the game reads from and saves to, using the program's own path and the
 * environment, and makes temporary ones. Candidates are tried in order and the first that fits is
 * taken; when none does, a GameError is thrown.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>

#include "engine/core/Errors.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

/// Empty when the variable is unset or, which the XDG rules treat alike, not an absolute path.
fs::path FolderInVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

EngineConfig LocateGameFiles() {
  // The link names the running program, so the working directory does not matter. A program in
  // /usr/bin looks there first, then in /usr/share/pyrelune.
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = beside.parent_path() / "share/pyrelune";
  for (const fs::path& root : {beside, installed}) {
    if (!fs::is_directory(root / "content") || !fs::is_directory(root / "assets")) continue;
    EngineConfig config;
    config.contentDir = root / "content";
    config.assetDir = root / "assets";
    return config;
  }
  throw GameError("cannot find the game's content and assets in " + beside.string() + " or " + installed.string());
}

fs::path UserDataFolder() {
  if (const fs::path data = FolderInVariable("XDG_DATA_HOME"); !data.empty()) return data / "pyrelune";
  if (const fs::path home = FolderInVariable("HOME"); !home.empty()) return home / ".local/share/pyrelune";
  throw GameError("there is no home folder to keep the saved game in; name a folder with --data-dir");
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "pyrelune-XXXXXX";
  // mkdtemp writes the name it chose over the six X's, so `pattern` holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw GameError("cannot make the temporary folder " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace pyre
