#pragma once

#include <filesystem>

#include "engine/core/Engine.h"

namespace pyre {

/// A configuration that points at the content and assets beside the program or, when installed, in share/pyrelune.
/// Throws when they are in neither place.
EngineConfig LocateGameFiles();

/// Where the saved game lives unless told otherwise: pyrelune in the XDG data folder.
std::filesystem::path UserDataFolder();

/// A fresh folder that is removed with all in it when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace pyre
