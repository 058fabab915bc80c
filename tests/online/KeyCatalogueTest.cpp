/*
 * Compares the net catalogue with the values that the game itself declares, then tries single
 * names on it. The first test walks the saved values and looks each synced one up among the
 * families. The second feeds names to Classify and looks at the family that comes back, or at
 * none.
 */
#include <gtest/gtest.h>

#include <variant>

#include "foundation/save/SavedKey.h"
#include "net/messages/KeyCatalogue.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using net::KeyCatalogue::KeyStore;
using net::KeyCatalogue::KeyType;

template <class T>
constexpr KeyType TypeOf() {
  // Any type but these three counts as String, so a new kind of saved value would be looked up as
  // a string.
  if constexpr (std::is_same_v<T, int>) return KeyType::Int;
  if constexpr (std::is_same_v<T, float>) return KeyType::Float;
  if constexpr (std::is_same_v<T, bool>) return KeyType::Bool;
  return KeyType::String;
}

// The backend files what it is sent by this catalogue, so every synced value that the game declares must be in it,
// in the same store and of the same type.
TEST(KeyCatalogue, HoldsEverySyncedKeyOfTheGame) {
  int checked = 0;
  for (const AnySavedValue& saved : SavedKeyCatalog::All()) {
    std::visit(
        [&checked]<class T>(const SavedValue<T>& value) {
          // Values of other stores are not synced, so they are neither looked up nor counted.
          if (value.store != Store::Protected && value.store != Store::Cloud) return;
          const KeyStore store = value.store == Store::Protected ? KeyStore::Protected : KeyStore::Cloud;
          bool isListed = false;
          for (const auto& family : net::KeyCatalogue::Families()) {
            if (family.key != value.key || family.store != store) continue;
            // The type is compared for protected values; a cloud value needs just its key and
            // store.
            isListed = store == KeyStore::Cloud || family.type == TypeOf<T>();
          }
          EXPECT_TRUE(isListed) << value.key;
          ++checked;
        },
        saved);
  }
  // Without this an empty catalogue would pass, as the loop would check nothing.
  EXPECT_GT(checked, 100);
}

TEST(KeyCatalogue, TellsAFamilysMembersFromOtherKeys) {
  using net::KeyCatalogue::Classify;
  EXPECT_EQ(Classify("COIN")->type, KeyType::Int);
  EXPECT_EQ(Classify("MODE_EASY160")->type, KeyType::Bool);
  EXPECT_EQ(Classify("MODE_EASYBOSS3")->key, "MODE_EASYBOSS");
  EXPECT_EQ(Classify("DRAGON_CHOSEN2WS1")->suffixes, "{0..2}WS{0..2}");
  EXPECT_EQ(Classify("CLAIMED_REWARD_ZONEHeroeic4")->store, KeyStore::Protected);
  EXPECT_EQ(Classify("IsBuyPack-2")->key, "IsBuyPack");
  // These sit just outside a family: 161 follows the last member 160, 01 has a leading zero, and
  // COIN takes no number.
  for (const char* stranger : {"COIN2", "MODE_EASY161", "MODE_EASY01", "DEVICE_ID", "LEVEL_DRAGON", ""}) {
    EXPECT_FALSE(Classify(stranger)) << stranger;
  }
  const auto protectedKeys = net::KeyCatalogue::ProtectedKey();
  EXPECT_NE(std::ranges::find(protectedKeys, "INT|COIN"), protectedKeys.end());
  EXPECT_NE(std::ranges::find(protectedKeys, "BOOL|UNLOCK_DRAGON12"), protectedKeys.end());
  for (const std::string& key : net::KeyCatalogue::AllKey()) EXPECT_EQ(Classify(key)->store, KeyStore::Cloud) << key;
}

}  // namespace
}  // namespace pyre
