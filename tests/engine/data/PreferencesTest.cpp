#include "engine/data/Preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using PreferencesTest = EngineTest;
using PreferencesJourney = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
  DevicePreferences().SetInt("int", -7);
  DevicePreferences().SetFloat("float", 3);
  DevicePreferences().SetString("text", "12");
  DevicePreferences().SetString("empty", "");
  DevicePreferences().SetInt("gone", 1);
  DevicePreferences().DeleteKey("gone");
  Restart();

  const Preferences::Entries expected{{"int", -7}, {"float", 3.0f}, {"text", "12"}, {"empty", ""}};
  EXPECT_EQ(DevicePreferences().All(), expected);
  EXPECT_EQ(DevicePreferences().GetInt("float", 5), 5);
  EXPECT_EQ(DevicePreferences().GetInt("text", 5), 5);
  EXPECT_FALSE(DevicePreferences().Set("int", -7));
  EXPECT_FALSE(DevicePreferences().DamagedSave());
}

TEST_F(PreferencesTest, ADamagedSaveIsMovedAsideAndNeverOverwritten) {
  const std::filesystem::path saves = folder / "saves";
  Preferences(saves).SetInt("coins", 5);
  std::filesystem::resize_file(saves / "save.db", 5000);
  const auto cutShort = Preferences(saves).DamagedSave();
  std::ofstream(saves / "save.db") << "not a database, though long enough to be taken for one";
  const auto overwritten = Preferences(saves).DamagedSave();

  ASSERT_TRUE(cutShort && overwritten);
  EXPECT_EQ(std::filesystem::file_size(*cutShort), 5000u);
  EXPECT_TRUE(std::filesystem::exists(*overwritten));
  EXPECT_FALSE(Preferences(saves).DamagedSave());
}

TEST_F(PreferencesTest, RefusesASecondCopyAndAnUnwritableFolder) {
  const Preferences first(folder / "saves");
  EXPECT_THAT([&] { Preferences second(folder / "saves"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_THAT([&] { Preferences inFile(folder / "saves/save.db/inside"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save")));
}

constexpr int kSlots = 64;

std::string SlotOf(int count) { return "slot" + std::to_string(count % kSlots); }

/// Counts upward through the slots for ever, and tells the pipe of each write that has returned.
[[noreturn]] void KeepWriting(const std::filesystem::path& saves, int count, int pipe) {
  try {
    Preferences preferences(saves);
    do {
      ++count;
      preferences.SetInt(SlotOf(count), count);
    } while (write(pipe, &count, sizeof count) > 0);
  } catch (const std::exception&) {
  }
  _exit(1);
}

TEST_F(PreferencesJourney, EveryFinishedWriteSurvivesAKill) {
  constexpr int kKills = 100;
  constexpr int kLongestLifeMicroseconds = 30'000;
  const std::filesystem::path saves = folder / "saves";
  int finished = 0;
  for (int round = 0; round < kKills; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) KeepWriting(saves, finished, ends[1]);
    close(ends[1]);
    // Every other writer may be killed while it is still opening the store.
    if (round % 2 == 1) {
      EXPECT_GT(read(ends[0], &finished, sizeof finished), 0);
    }
    usleep(Random::Range(0, kLongestLifeMicroseconds));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (read(ends[0], &finished, sizeof finished) > 0) continue;
    close(ends[0]);

    const Preferences survivor(saves);
    ASSERT_FALSE(survivor.DamagedSave()) << "round " << round;
    for (int count = std::max(1, finished - kSlots + 1); count <= finished; ++count) {
      ASSERT_GE(survivor.GetInt(SlotOf(count)), count) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace pyre
