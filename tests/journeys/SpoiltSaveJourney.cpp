#include <climits>
#include <regex>

#include "battle/flow/GameController.h"
#include "dev/Monkey.h"
#include "engine/core/Clock.h"
#include "engine/data/Preferences.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefs.h"
#include "foundation/save/SavedKey.h"
#include "foundation/screens/LoadingScene.h"
#include "support/GameTest.h"

namespace pyre {
namespace {

/// What takes the place of a saved value. JSON keeps its shape, with `number` for each of its numbers. With no
/// `number`, every value becomes `text`, whatever its type.
struct Rubbish {
  Preferences::Value For(const Preferences::Value& sound) const {
    if (!number) return text;
    if (std::holds_alternative<int>(sound)) return *number;
    if (std::holds_alternative<float>(sound)) return static_cast<float>(*number);
    const std::string& saved = std::get<std::string>(sound);
    if (!saved.starts_with('{') && !saved.starts_with('[')) return text;
    return std::regex_replace(saved, std::regex("-?[0-9]+"), std::to_string(*number));
  }

  std::string name;
  std::optional<int> number;
  std::string text;
};

void PrintTo(const Rubbish& rubbish, std::ostream* output) { *output << rubbish.name; }

const Rubbish kRubbish[] = {{"Huge", INT_MAX, "9999-12-31 23:59:59"},
                            {"Tiny", INT_MIN, "0001-01-01 00:00:00"},
                            {"MinusOne", -1, "[[]]"},
                            {"Plausible", 77, R"({"Items":[-4,999],"Ids":7})"},
                            {"JustPast", 3, "3"},
                            {"Long", std::nullopt, std::string(Preferences::kLongestText, 'W')},
                            {"Garbled", std::nullopt, "\xff{<"},
                            {"Empty", std::nullopt, ""}};

/// From the home page to each main screen. A way ends where the save leaves out its next control.
const std::vector<std::vector<std::string>> kWays = {
    {"tabShop"},
    {"tabCollection", "tabPet", "tabRuneStone", "tabDragon", "btnDragonSoul"},
    {"tabVideo"},
    {"tabEvent", "btnEnter", "btnShop"},
    {"btnDailyGift"},
    {"btn7dayLogin"},
    {"btnQuest"},
    {"btnVip"},
    {"btnHonor"},
    {"btnSetting"},
    {"btnAvatar"},
    {"deal-Supply_Pack"},
    {"deal-Fragment_Pack"},
    {"deal-Dragon_Pack"},
};

/// The families of keys that the game reads but a short play leaves without a member, given one each. (Those of the
/// modes that cannot be played, and the server's config, which is never fetched, stay out.)
void FillQuietFamilies() {
  using Save = PlayerDataManager;
  Save::SetClaimGiftVip(1, true);
  Save::SetClaimedRewardZone(0, TypeModeLevel::Easy, true);
  Save::SetCountVideoDragon(1, 1);
  Save::SetCountVideoPet(1, 1);
  Save::SetCountVideoRS(1, 1);
  Save::SetLevelDragonSoul(1, TypeVy::VY_ATTACK, 1);
  Save::SetNumberTryShip(1, 1);
  Save::SetTimeTryShip(1, Clock::Now().ToString());
  Save::SetUnlockDragonNest(1, true);
}

constexpr int kMostBackKeys = 60;
constexpr int kDaySeconds = 24 * 3600;

/// A save that has been played for a while, and a walk through the game to see that it still works.
class SpoiltSaveJourney : public GameTest, public testing::WithParamInterface<Rubbish> {
 protected:
  SpoiltSaveJourney() {
    Monkey monkey(*game, 1);
    monkey.Play("advance 1");
    monkey.Run(600);
    FillQuietFamilies();
    sound = DevicePreferences().All();
    savedAt = Clock::Now().ToString();
    for (const AnySavedValue& declared : SavedKeyCatalog::All())
      std::visit([this](const auto& value) { AddIfMissing(value); }, declared);
  }

  template <class T>
  void AddIfMissing(const SavedValue<T>& value) {
    const bool isProtected = value.store == Store::Protected || value.store == Store::ProtectedLocal;
    const std::string key = isProtected ? PlayerPrefsP::DeviceKey(value.key) : value.key;
    sound.try_emplace(key, std::conditional_t<std::is_same_v<T, bool>, int, T>(value.fallback));
  }

  void ExpectPlayableWithSpoilt(const std::function<bool(const std::string& key)>& isSpoilt) {
    DevicePreferences().DeleteAll();
    for (const auto& [key, value] : sound) DevicePreferences().Set(key, isSpoilt(key) ? GetParam().For(value) : value);
    Restart(savedAt);
    EXPECT_NO_THROW(Tour());
    EXPECT_THAT(Engine::Current().TakeErrors(), testing::IsEmpty());
  }

  Preferences::Entries sound;

 private:
  static bool IsInPlay() { return GameController::Existing() && Battle().isActionIngame; }

  void Tour() {
    game->Until([&] { return game->Scene() == LoadingScene::kLobby || IsInPlay(); }, "the lobby, or the first battle");
    if (!IsInPlay()) {
      for (const auto& way : kWays) Visit(way);
      StartBattle();
    }
    Drive("fly 2");
  }

  void GoHome() {
    for (int presses = 0; presses < kMostBackKeys; ++presses) {
      game->Wait(0.4f);
      if (!game->OpenScreens().empty()) {
        game->Back();
      } else if (FindReachableControl("btnQuest")) {
        return;
      } else if (FindReachableControl("tabHome")) {
        game->Tap("tabHome");
      }
    }
    throw GameError("there is no way home from\n" + game->DescribeUi());
  }

  void Visit(const std::vector<std::string>& way) {
    GoHome();
    for (const std::string& control : way) {
      if (!FindReachableControl(control)) return;
      game->Tap(control);
      game->Wait(0.3f);
    }
  }

  void StartBattle() {
    // Whatever became of the energy, a day brings it back.
    game->Suspend(kDaySeconds);
    GoHome();
    RunningProfile().CurrentLevelSelect = 1;
    game->Tap("btnPlay");
    // The news of a mode that has opened may greet the map.
    game->Wait(0.5f);
    while (game->OpenScreens().size() > 1) game->Back();
    game->Tap("level1");
    game->Wait(0.5f);
    game->Tap("btnPlay");
    game->Until(IsInPlay, "the battle to begin", 20);
  }

  std::string savedAt;
};

TEST_P(SpoiltSaveJourney, EveryValueAtOnce) {
  // The level reached decides whether there is a lobby to see at all.
  ExpectPlayableWithSpoilt([](const std::string& key) { return !key.ends_with("REACHED_LEVEL"); });
  ExpectPlayableWithSpoilt([](const std::string& key) { return key.ends_with("REACHED_LEVEL"); });
}

// Takes minutes: run it with --gtest_also_run_disabled_tests after a change to what is saved.
TEST_P(SpoiltSaveJourney, DISABLED_EachValueAlone) {
  std::set<std::string> families;
  for (const auto& [spoilt, value] : sound) {
    const bool isFirstOfFamily = families.insert(std::regex_replace(spoilt, std::regex("[0-9]+"), "#")).second;
    if (!isFirstOfFamily) continue;
    SCOPED_TRACE(spoilt);
    ExpectPlayableWithSpoilt([&spoilt = spoilt](const std::string& key) { return key == spoilt; });
  }
  RecordProperty("values", static_cast<int>(families.size()));
}

INSTANTIATE_TEST_SUITE_P(, SpoiltSaveJourney, testing::ValuesIn(kRubbish), testing::PrintToStringParamName());

}  // namespace
}  // namespace pyre
