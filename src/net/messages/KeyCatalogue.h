#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The saved values that the game copies to its backend: each key's store and type. The backend learns from it where
/// a key that it is sent belongs, and which keys to ask a new account's device for.
namespace net::KeyCatalogue {

enum class KeyStore { Protected, Cloud };
enum class KeyType { Int, Float, String, Bool };

/// One key or family of keys. `suffixes` spells the members of a family after the key: "{0..12}" a number in a
/// range, "{Easy,Normal}" one of some names, any other text as it stands ("{0..2}WS{0..2}").
struct KeyFamily {
  KeyStore store;
  KeyType type;
  std::string_view key;
  std::string_view suffixes;
};

const std::vector<KeyFamily>& Families();

/// The family that a key belongs to: the longest whose key begins it and whose suffixes spell the rest.
std::optional<KeyFamily> Classify(std::string_view key);

/// "INT", "FLO", "STR" or "BOOL": how a protected key's type is written in front of it.
std::string_view TypeTag(KeyType type);

/// Every member of every family: the keys of the plain store, and those of the protected store with their types
/// ("INT|COIN").
std::vector<std::string> AllKey();
std::vector<std::string> ProtectedKey();

/// The members of one family, in order.
std::vector<std::string> Members(const KeyFamily& family);

}  // namespace net::KeyCatalogue
