/*
 * Reads and writes whole files, and builds on them a store in which each entry is one file, named
 * by the MD5 of its recipe. A lookup goes through `ReadFile`, so an entry that cannot be opened is
 * simply a miss.
 */
#include "Cache.h"

#include <fmt/format.h>
#include <glib.h>

#include <fstream>
#include <random>
#include <sstream>

namespace pyre {
namespace {

/// Part of every key: raise it when the same sources should bake to different bytes.
constexpr int kFormatVersion = 1;

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (ReadFile(path) == bytes) return;
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // The random suffix keeps bakers that write the same file at once out of each other's
  // temporaries, and a place beside the target spares the rename from crossing file systems.
  const std::string temporary = fmt::format("{}.{:x}.tmp", path.string(), std::random_device()());
  std::ofstream file(temporary, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so the check below sees a late failure before the
  // rename replaces the old file.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  std::filesystem::rename(temporary, path);
}

Cache::Cache(std::filesystem::path folder) : folder(std::move(folder) / fmt::format("art-{}", kFormatVersion)) {}

std::string Cache::KeyOf(std::string_view recipe) {
  const std::string versioned = fmt::format("{} {}", kFormatVersion, recipe);
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_MD5, versioned.data(), std::ssize(versioned));
  std::string key = digest;
  g_free(digest);
  return key;
}

std::optional<std::string> Cache::Find(const std::string& key) const { return ReadFile(folder / key); }

void Cache::Store(const std::string& key, std::string_view bytes) const { WriteFile(folder / key, bytes); }

}  // namespace pyre
