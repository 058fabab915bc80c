#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pyre {

class PreferencesFile;

/// Typed values under text keys that outlive the run. Reads come from memory; a write that changes something is in the
/// file when it returns, so there is nothing to flush. A read of the wrong type gives the fallback.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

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

 private:
  Entries entries;
  std::unique_ptr<PreferencesFile> file;
  std::optional<std::filesystem::path> damagedSave;
};

/// The running game's preferences, opened in its data folder on first use.
Preferences& DevicePreferences();

}  // namespace pyre
