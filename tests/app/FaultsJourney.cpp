/*
 * Takes the game through a disk that accepts no writes, stored values far out of range, and
 * content with a fault in it. The tests drive a running game by taps and waits, and check that the
 * player still ends up in a working lobby. The disk tests turn the fault on through
 * DevicePreferences and watch for its notice, while the content tests restart the game on a spoilt
 * copy.
 */
#include <fstream>
#include <regex>

#include "engine/data/Localization.h"
#include "engine/data/Preferences.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/LoadingScene.h"
#include "lobby/LobbyTest.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

bool ShowsTheDiskNotice(const Driver& game) { return game.Shows(Localize("save_kept_in_memory")); }

class FullDiskJourney : public BattleTest {
 protected:
  /// Waits for the notice, then for it to go, and counts how often it came meanwhile.
  int NoticesWithin(float seconds) {
    int notices = 0;
    bool wasShown = false;
    for (float waited = 0; waited < seconds; waited += 0.1f) {
      game->Wait(0.1f);
      const bool isShown = ShowsTheDiskNotice(*game);
      // Only the change from hidden to shown counts, so a notice that stays up for 30 polls adds
      // 1. One that is already up at the first poll counts too, since wasShown starts as false.
      notices += isShown && !wasShown;
      wasShown = isShown;
    }
    return notices;
  }
};

TEST_F(FullDiskJourney, AVictoryOnAFullDiskShowsAndPaysOnceThereIsRoom) {
  StartSandbox();
  const int coins = RunningProfile().GetCoin();
  // The disk fills before the battle ends, so the victory and its pay fall in the time when
  // nothing can be written.
  DevicePreferences().SimulateFullDisk(true);
  Battle().data.numberCoinCollect = 40;
  Battle().data.percentCompleted = 100;
  Battle().EndGame();
  game->UntilScreen("UiVictory");
  EXPECT_EQ(NoticesWithin(10), 1);
  game->Tap("btnNext");
  game->UntilScene(LoadingScene::kLobby);
  EXPECT_EQ(NoticesWithin(5), 0);
  const int paid = RunningProfile().GetCoin();
  // A lower bound, as the win may pay more than the 40 coins collected.
  EXPECT_GE(paid, coins + 40);

  DevicePreferences().SimulateFullDisk(false);
  // Nothing is tapped from here on: the game has to write what it held back by itself, and the
  // fault has to clear with it.
  game->Wait(4);
  EXPECT_FALSE(DevicePreferences().WriteFault());
  // The file has it, not just memory: a copy of it, read on its own, shows the coins.
  const fs::path copy = folder.Path() / "copy";
  fs::create_directory(copy);
  fs::copy_file(config.dataDir / "save.db", copy / "save.db");
  // With SQLite's write-ahead log, the latest commits can still lie in this second file, so a copy
  // without it might lack the coins.
  if (fs::exists(config.dataDir / "save.db-wal")) fs::copy_file(config.dataDir / "save.db-wal", copy / "save.db-wal");
  EXPECT_EQ(Preferences(copy).GetInt("P/COIN"), paid);
}

class FullDiskLobbyJourney : public LobbyTest {};

TEST_F(FullDiskLobbyJourney, TheLobbyGoesOnAndSaysSoOnce) {
  EnterLobby();
  DevicePreferences().SimulateFullDisk(true);
  // The energy's countdown and the gift box write as they run.
  Save::SetEnergy(0);
  game->Wait(5);
  EXPECT_TRUE(DevicePreferences().WriteFault());
  game->Tap("btnQuest");
  game->Wait(2);
  game->Back();
  game->Wait(70);
  // The disk is still full here, so the notice has to be gone although its cause is not.
  EXPECT_FALSE(ShowsTheDiskNotice(*game));
}

using StoredValueJourney = LobbyTest;

TEST_F(StoredValueJourney, ValuesOutOfReachStillGiveALobby) {
  Drive("set CURRENT_CHEST 3\nset Exp_Chest_Quest 1000000");
  // The last letter takes two bytes in UTF-8 but lies far behind the cut, so the first 24 bytes
  // are 24 whole letters.
  const std::string name = std::string(30'000, 'W') + "é";
  Save::SetUserName(name);
  EnterLobby();
  EXPECT_EQ(Save::GetUserName(), name.substr(0, 24));
  EXPECT_TRUE(game->Shows(name.substr(0, 24)));
  game->Tap("btnQuest");
  game->Wait(1);
  EXPECT_FALSE(game->OpenScreens().empty());
}

/// The game on a copy of its content in which one file has been spoilt.
class BrokenContentJourney : public BattleTest,
                             public testing::WithParamInterface<std::pair<const char*, const char*>> {
 protected:
  void Spoil(const std::string& file, const std::string& line, const std::string& spoilt) {
    const fs::path content = folder.Path() / "content";
    fs::copy(config.contentDir, content, fs::copy_options::recursive);
    const fs::path path = content / "templates" / file;
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Without this check, a template whose wording had changed would be left as it was, and the
    // test would run on sound content. A failure here leaves Spoil but not the test that called
    // it.
    ASSERT_NE(text.find(line), std::string::npos);
    // The line was searched for as plain text but serves as a regular expression here, so it must
    // hold no special characters. Every match in the file is replaced.
    std::ofstream(path) << std::regex_replace(text, std::regex(line), spoilt);
    config.contentDir = content;
    // The restart comes last, so that the game starts with contentDir already pointing at the
    // copy.
    Restart();
  }
};

TEST_P(BrokenContentJourney, ABattleStopsAtItsFirstFaultAndTellsThePlayerInTheLobby) {
  const auto [file, spoilt] = GetParam();
  // The parameter holds the old and the new text around a bar: "formation: vee5|formation: nine"
  // is split into "formation: vee5" to find and "formation: nine" to put in its place.
  Spoil(file, std::string(spoilt).substr(0, std::string(spoilt).find('|')),
        std::string(spoilt).substr(std::string(spoilt).find('|') + 1));
  testing::internal::CaptureStderr();
  EXPECT_THROW(StartLevel(2), GameError);
  game->UntilScene(LoadingScene::kLobby, 20);
  game->UntilScreen("DialogBehaviour");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(game->Shows(Localize("battle_stopped")));

  const std::vector<std::string> errors = Engine::Current().TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.front(), testing::HasSubstr(file));
  // One line break means one line in the log, so a fault that was reported again on the way to the
  // lobby would fail here.
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("there is no level")));

  // The lobby works as ever.
  game->Tap("btnConfirm");
  game->Wait(1);
  // The earlier errors were taken out above, so this sees just those raised since then.
  EXPECT_THAT(Engine::Current().TakeErrors(), testing::IsEmpty());
}

// One case spoils an enemy's template and the other the level's own, and the test starts level 2
// for both.
INSTANTIATE_TEST_SUITE_P(, BrokenContentJourney,
                         testing::Values(std::pair{"00 Enemy/Enemy_A1.yaml", "enemies/wasps/scout|enemies/wasps/none"},
                                         std::pair{"LevelMap/Level_2.yaml", "formation: vee5|formation: nine"}));

}  // namespace
}  // namespace pyre
