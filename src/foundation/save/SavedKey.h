#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

namespace pyre {

enum class Store {
  Protected,       ///< `PlayerPrefsP`: cached and uploaded.
  Cloud,           ///< `PlayerPrefsC`: uploaded.
  Device,          ///< The device preferences: never uploaded.
  ProtectedLocal,  ///< Among the entries of `PlayerPrefsP`, but neither cached nor uploaded.
};

/// One saved int, bool, float or string: its store, its key and its default.
template <class T>
struct SavedValue {
  /// The default of a family's member, from what its key has after the family's.
  using DefaultOf = T (*)(std::string_view suffix);

  T Get() const { return GetOr(fallback); }
  T GetOr(const T& defaultValue) const;
  void Set(const T& value) const;

  /// The member of a family of keys: numbers are appended in decimal, enumeration values by name.
  template <class... Suffixes>
  SavedValue With(const Suffixes&... suffixes) const {
    SavedValue member = *this;
    (member.key.append(SuffixText(suffixes)), ...);
    if (defaultOf) member.fallback = defaultOf(std::string_view(member.key).substr(key.size()));
    return member;
  }

  /// For an amount, which a damaged save must not push out of its range.
  T GetClamped(T lowest, T highest) const { return std::clamp(Get(), lowest, highest); }

  /// For an index or an id: one that is out of range reads as the default.
  T GetWithin(T lowest, T highest) const {
    const T value = Get();
    return value >= lowest && value <= highest ? value : fallback;
  }

  Store store;
  std::string key;
  T fallback;
  DefaultOf defaultOf = nullptr;

 private:
  template <class Suffix>
  static std::string SuffixText(const Suffix& suffix) {
    if constexpr (std::is_enum_v<Suffix>) {
      return NameOf(suffix);
    } else if constexpr (std::is_integral_v<Suffix>) {
      return std::to_string(suffix);
    } else {
      return std::string(suffix);
    }
  }
};

/// Far beyond any real counter, and low enough for sums with it not to overflow.
inline constexpr int kLargestCount = 1'000'000;

/// Stops at the limits of an int in place of wrapping round.
int SaturatingAdd(int value, int amount);
void AddTo(const SavedValue<int>& counter, int amount);

using AnySavedValue = std::variant<SavedValue<int>, SavedValue<bool>, SavedValue<float>, SavedValue<std::string>>;

/// Every key that the program declares, so that developer tools can reach a value by its name alone.
class SavedKeyCatalog {
 public:
  static const std::vector<AnySavedValue>& All() { return Declared(); }
  /// The value of the longest declared key that `key` begins with, as text; looking changes nothing. Throws for an
  /// unknown key.
  static std::string Read(std::string_view key);
  /// Throws for an unknown key, or a text that is not of the key's type.
  static void Write(std::string_view key, std::string_view text);

 private:
  template <class T>
  friend struct SavedKey;
  /// Filled before `main` and never changed afterwards.
  static std::vector<AnySavedValue>& Declared();
};

/// Declares a key, or a family of keys, as a constant at the top of the source file that owns it:
/// `const SavedKey<int> kEnergy(Store::Protected, "ENERGY", 100);`
template <class T>
struct SavedKey : SavedValue<T> {
  SavedKey(Store store, std::string key, T fallback = {}, typename SavedValue<T>::DefaultOf defaultOf = nullptr)
      : SavedValue<T>{store, std::move(key), std::move(fallback), defaultOf} {
    SavedKeyCatalog::Declared().emplace_back(static_cast<const SavedValue<T>&>(*this));
  }
};

}  // namespace pyre
