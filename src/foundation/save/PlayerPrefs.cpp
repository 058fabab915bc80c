/*
 * Puts two typed key-value stores on top of the same device preferences. PlayerPrefsP goes through
 * ReadProtected and WriteProtected, which keep a cache per value type and prefix the device key,
 * while PlayerPrefsC reads the device directly under the plain key. The setters of both end in
 * WriteSynced, which stores the value first and then reports a change to the sync hook.
 */
#include "foundation/save/PlayerPrefs.h"

#include <map>
#include <tuple>

#include "engine/data/Preferences.h"
#include "foundation/OnlineHooks.h"

namespace pyre {
namespace {

// Keeps the two stores from colliding: "ENERGY" lies under "P/ENERGY" for PlayerPrefsP and under
// "ENERGY" for PlayerPrefsC.
constexpr std::string_view kProtectedPrefix = "P/";

// The transparent comparison lets find take a string_view without building a string. Each type has
// its own map, so a key must keep to one type: a write as int does not refresh an entry cached as
// bool.
template <class T>
using ReadCache = std::map<std::string, T, std::less<>>;
using ReadCaches = std::tuple<ReadCache<int>, ReadCache<bool>, ReadCache<float>, ReadCache<std::string>>;

/// The device preferences have no bools: they hold 1 and 0.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, bool>, int, T>;

template <class T>
ReadCache<T>& CacheOf() {
  return std::get<ReadCache<T>>(Service<ReadCaches>());
}

template <class T>
void WriteSynced(std::string_view key, std::string_view deviceKey, const T& value) {
  const bool changed = DevicePreferences().Set(deviceKey, Stored<T>(value));
  const bool isUploadable = key.find('.') == std::string_view::npos;
  // The hook gets the key without the prefix. A key with a dot, such as "A.B", is stored on the
  // device but not uploaded.
  if (changed && isUploadable) Hooks<DataSyncHooks>().ChangePrivateNewValue(key, value);
}

template <class T>
T ReadProtected(std::string_view key, const T& defaultValue) {
  ReadCache<T>& cache = CacheOf<T>();
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const T value = DevicePreferences().Get<Stored<T>>(PlayerPrefsP::DeviceKey(key), defaultValue);
  // A default is cached like a stored value: after GetInt("X", 5) on a missing key, GetInt("X", 9)
  // also returns 5.
  cache.emplace(key, value);
  return value;
}

template <class T>
void WriteProtected(std::string_view key, const T& value) {
  // Without this, a key that was read before would go on returning its old cached value.
  CacheOf<T>().insert_or_assign(std::string(key), value);
  WriteSynced(key, PlayerPrefsP::DeviceKey(key), value);
}

}  // namespace

int PlayerPrefsP::GetInt(std::string_view key, int defaultValue) { return ReadProtected(key, defaultValue); }
bool PlayerPrefsP::GetBool(std::string_view key, bool defaultValue) { return ReadProtected(key, defaultValue); }
float PlayerPrefsP::GetFloat(std::string_view key, float defaultValue) { return ReadProtected(key, defaultValue); }

std::string PlayerPrefsP::GetString(std::string_view key, std::string_view defaultValue) {
  // The conversion makes T a std::string, the type that has a cache; a string_view has none.
  return ReadProtected(key, std::string(defaultValue));
}

void PlayerPrefsP::SetInt(std::string_view key, int value) { WriteProtected(key, value); }
void PlayerPrefsP::SetBool(std::string_view key, bool value) { WriteProtected(key, value); }
void PlayerPrefsP::SetFloat(std::string_view key, float value) { WriteProtected(key, value); }
void PlayerPrefsP::SetString(std::string_view key, std::string_view value) { WriteProtected(key, std::string(value)); }

// Asks the device and not the cache, so a key with nothing but a cached default does not count as
// present.
bool PlayerPrefsP::HasKey(std::string_view key) { return DevicePreferences().HasKey(DeviceKey(key)); }
void PlayerPrefsP::DeleteAll() { Service<ReadCaches>() = {}; }
std::string PlayerPrefsP::DeviceKey(std::string_view key) { return std::string(kProtectedPrefix).append(key); }

int PlayerPrefsC::GetInt(std::string_view key, int defaultValue) {
  return DevicePreferences().GetInt(key, defaultValue);
}

bool PlayerPrefsC::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) != 0; }

float PlayerPrefsC::GetFloat(std::string_view key, float defaultValue) {
  return DevicePreferences().GetFloat(key, defaultValue);
}

std::string PlayerPrefsC::GetString(std::string_view key, std::string_view defaultValue) {
  return DevicePreferences().GetString(key, defaultValue);
}

void PlayerPrefsC::SetInt(std::string_view key, int value) { WriteSynced(key, key, value); }
// Goes through SetInt, so the hook receives 1 or 0 here, whereas PlayerPrefsP::SetBool hands it a
// bool.
void PlayerPrefsC::SetBool(std::string_view key, bool value) { SetInt(key, value); }
void PlayerPrefsC::SetFloat(std::string_view key, float value) { WriteSynced(key, key, value); }
void PlayerPrefsC::SetString(std::string_view key, std::string_view value) {
  WriteSynced(key, key, std::string(value));
}

}  // namespace pyre
