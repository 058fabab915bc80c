#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace pyre {

class PreferencesFile;

/// The data folder, or a file in it, cannot be used. The text names the file and the reason, for the player.
struct DataFolderError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Typed values under text keys that outlive the run. Reads come from memory; a write that changes something is in the
/// file when it returns, so there is nothing to flush. A read of the wrong type gives the fallback.
///
/// No write fails: one that the disk refuses, when it is full, is kept in memory and tried again with the next write
/// and every few seconds, until it goes through.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  /// The most bytes of a stored text that is read; a longer one reads as unset.
  static constexpr int kLongestText = 64 * 1024;

  /// Loads the save in `folder`, making both if need be. A damaged save is moved aside and a new one begun. Throws,
  /// with a message for the player, when the folder cannot be written or another copy of the game is using it.
  /// With no folder, the values live in memory only.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  /// Where a damaged save was moved to; nothing when the save was sound.
  const std::optional<std::filesystem::path>& DamagedSave() const { return damagedSave; }

  bool HasKey(std::string_view key) const { return entries.contains(key); }
  /// Null for a key that is not stored.
  const Value* Find(std::string_view key) const;
  const Entries& All() const { return entries; }

  int GetInt(std::string_view key, int fallback = 0) const { return Get<int>(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get<float>(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    return Get(key, std::string(fallback));
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const T* stored = std::get_if<T>(Find(key));
    return stored ? *stored : fallback;
  }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  /// Returns whether the value is new or differs from the stored one.
  bool Set(std::string_view key, const Value& value);

  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Why the changes that are only in memory could not be written; nothing once all of them are in the file.
  const std::optional<std::string>& WriteFault() const { return writeFault; }
  /// Tries again to write what the disk refused. Returns whether everything is in the file.
  bool WriteKept();
  /// Every write fails as it does on a full disk, until this is called with false: for tests and the developer tools.
  void SimulateFullDisk(bool isFull);

 private:
  /// Writes one key as it is in memory, or keeps it for later.
  void Store(const std::string& key);
  /// Runs one write of the file; what the disk refuses becomes the write fault.
  bool Attempt(const std::function<void()>& write);

  Entries entries;
  std::unique_ptr<PreferencesFile> file;
  std::optional<std::filesystem::path> damagedSave;
  /// The keys whose value, or absence, the file does not have yet.
  std::set<std::string, std::less<>> kept;
  std::optional<std::string> writeFault;
  bool isDiskFull = false;
};

/// The running game's preferences, opened in its data folder on first use.
Preferences& DevicePreferences();

}  // namespace pyre
