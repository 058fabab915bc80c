/*
 * Carries a typed saved value to its store and lets tools reach the same value by name. GetOr and
 * Set choose the store at run time, then ReadFrom and WriteTo choose the function for the type at
 * compile time. For tools, Resolve turns a name into a copy of the declared value, which Read
 * prints as text and Write fills from parsed text. The catalog behind it is filled by the SavedKey
 * constructors during static initialization.
 */
#include "foundation/save/SavedKey.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/data/Format.h"
#include "engine/data/Preferences.h"
#include "foundation/ids/RewardIds.h"
#include "foundation/save/PlayerPrefs.h"

namespace pyre {
namespace {

/// The device preferences with the same face as the two synced stores.
struct DeviceStore {
  static int GetInt(std::string_view key, int fallback) { return DevicePreferences().Get(key, fallback); }
  // Bools are ints here as in PlayerPrefsP, so a ProtectedLocal read understands what that store
  // wrote.
  static bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }
  static float GetFloat(std::string_view key, float fallback) { return DevicePreferences().Get(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback) {
    return DevicePreferences().GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int value) { DevicePreferences().SetInt(key, value); }
  static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { DevicePreferences().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { DevicePreferences().SetString(key, value); }
};

// Prefs can be any class with these static getters. The branches that do not match T are discarded
// at compile time, so a further type needs a branch here and in WriteTo.
template <class Prefs, class T>
T ReadFrom(std::string_view key, const T& fallback) {
  if constexpr (std::is_same_v<T, int>) return Prefs::GetInt(key, fallback);
  if constexpr (std::is_same_v<T, bool>) return Prefs::GetBool(key, fallback);
  if constexpr (std::is_same_v<T, float>) return Prefs::GetFloat(key, fallback);
  if constexpr (std::is_same_v<T, std::string>) return Prefs::GetString(key, fallback);
}

template <class Prefs, class T>
void WriteTo(std::string_view key, const T& value) {
  if constexpr (std::is_same_v<T, int>) Prefs::SetInt(key, value);
  if constexpr (std::is_same_v<T, bool>) Prefs::SetBool(key, value);
  if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(key, value);
  if constexpr (std::is_same_v<T, std::string>) Prefs::SetString(key, value);
}

template <class T>
std::optional<T> ParseAs(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(text);
  } else {
    // The words are accepted for ints as well: "true" gives 1 and "false" gives 0. The match is
    // exact, so "True" is not taken as a word.
    if (text == "true" || text == "false") return text == "true";
    return std::optional<T>(ParseInt(text));
  }
}

/// What may follow a declared key. All but a quest's name end in a number, so a misspelt key is no member of a family.
bool IsSuffix(std::string_view text) {
  // Looks at the last character alone, so "_A7" passes. The cast is needed because isdigit is
  // undefined for negative char values.
  return text.empty() || std::isdigit(static_cast<unsigned char>(text.back())) || ParseEnum<TypeQuest>(text);
}

// Finds the declared value with the longest key that the name begins with. "TimeLoginEventLoop"
// starts with both "TimeLoginEvent" (14 characters) and "TimeLoginEventLoop" (18), and the longer
// one must win whatever the order of declaration.
AnySavedValue Resolve(std::string_view key) {
  std::optional<AnySavedValue> best;
  size_t bestLength = 0;
  for (const AnySavedValue& declared : SavedKeyCatalog::All()) {
    const std::string_view stem = std::visit([](const auto& value) -> std::string_view { return value.key; }, declared);
    if (!key.starts_with(stem) || stem.size() <= bestLength) continue;
    best = declared;
    bestLength = stem.size();
  }
  // The suffix is judged against the longest match alone; a shorter one is not tried after it
  // fails.
  if (!best || !IsSuffix(key.substr(bestLength)))
    throw std::invalid_argument(Format("no saved value is named {0}", key));
  // Runs for an empty suffix too, so that a family's defaultOf can set the default. It changes the
  // copy, not the catalog.
  std::visit([suffix = key.substr(bestLength)](auto& value) { value = value.With(suffix); }, *best);
  return *best;
}

}  // namespace

template <class T>
T SavedValue<T>::GetOr(const T& defaultValue) const {
  if (store == Store::Protected) return ReadFrom<PlayerPrefsP>(key, defaultValue);
  if (store == Store::Cloud) return ReadFrom<PlayerPrefsC>(key, defaultValue);
  // Both remaining stores skip cache and sync; ProtectedLocal differs by the prefixed key. The
  // temporary string lives until the call has returned.
  return ReadFrom<DeviceStore>(store == Store::Device ? key : PlayerPrefsP::DeviceKey(key), defaultValue);
}

template <class T>
void SavedValue<T>::Set(const T& value) const {
  if (store == Store::Protected) return WriteTo<PlayerPrefsP>(key, value);
  if (store == Store::Cloud) return WriteTo<PlayerPrefsC>(key, value);
  WriteTo<DeviceStore>(store == Store::Device ? key : PlayerPrefsP::DeviceKey(key), value);
}

// The member definitions are in this source file, so other files can link to these four types and
// no others.
template struct SavedValue<int>;
template struct SavedValue<bool>;
template struct SavedValue<float>;
template struct SavedValue<std::string>;

int SaturatingAdd(int value, int amount) {
  using Limits = std::numeric_limits<int>;
  // Adds in 64 bits, where two ints cannot overflow: 2147483640 + 100 is cut to 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, Limits::min(), Limits::max()));
}

void AddTo(const SavedValue<int>& counter, int amount) {
  // Clamps the old value but not the sum: 3 and -5 store -2, which the next addition counts as 0.
  counter.Set(SaturatingAdd(counter.GetClamped(0, kLargestCount), amount));
}

std::string SavedKeyCatalog::Read(std::string_view key) {
  const auto read = [](auto saved) {
    // Round the cache, which would keep this default for the game's own reads.
    if (saved.store == Store::Protected) saved.store = Store::ProtectedLocal;
    return ToText(saved.Get());
  };
  return std::visit(read, Resolve(key));
}

void SavedKeyCatalog::Write(std::string_view key, std::string_view text) {
  const auto write = [key, text]<class T>(const SavedValue<T>& saved) {
    const std::optional<T> value = ParseAs<T>(text);
    // Thrown before Set, so a text that does not parse leaves the stored value as it was.
    if (!value) throw std::invalid_argument(Format("{0} cannot hold \"{1}\"", key, text));
    saved.Set(*value);
  };
  std::visit(write, Resolve(key));
}

std::vector<AnySavedValue>& SavedKeyCatalog::Declared() {
  // Built on the first call, so constants in any source file can register themselves whatever the
  // order of static initialization.
  static std::vector<AnySavedValue> declared;
  return declared;
}

}  // namespace pyre
