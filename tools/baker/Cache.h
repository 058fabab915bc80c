#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pyre {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes through a temporary file, so that a reader never sees half of it. An equal file is left untouched.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Finished work, stored under the hash of what it was made from. Several bakers may share one folder.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder);

  static std::string KeyOf(std::string_view recipe);

  std::optional<std::string> Find(const std::string& key) const;
  void Store(const std::string& key, std::string_view bytes) const;

 private:
  std::filesystem::path folder;
};

}  // namespace pyre
