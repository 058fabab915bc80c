#pragma once

#include <string>
#include <string_view>

namespace pyre {

/// The store of most player data. Its entries lie apart from all others in the device preferences, its reads are
/// cached, and what changes is handed to the cloud sync. A key that is not stored keeps the default of its first read.
class PlayerPrefsP {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetBool(std::string_view key, bool value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  /// Empties the read caches; the stored values stay.
  static void DeleteAll();
  /// The name of an entry in the device preferences, for code that has to go round the cache and the sync.
  static std::string DeviceKey(std::string_view key);
};

/// The device preferences under their own keys, with every change handed to the cloud sync.
class PlayerPrefsC {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetBool(std::string_view key, bool value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
};

namespace Helper {

inline bool GetBool(std::string_view key, bool defaultValue) { return PlayerPrefsC::GetBool(key, defaultValue); }
inline void SetBool(std::string_view key, bool value) { PlayerPrefsC::SetBool(key, value); }

}  // namespace Helper
}  // namespace pyre
