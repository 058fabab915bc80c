/*
 * Exercises the preference store both through its own interface and through its SQLite file,
 * save.db, which several tests cut short, overwrite or edit between two openings. An open store
 * keeps its folder to itself, so a test has to let one go before it opens the next; hence the
 * unnamed temporaries and the inner blocks. The last test forks writers, kills them at random
 * moments and holds the reopened save against the counts that came through a pipe.
 */
#include "engine/data/Preferences.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace pyre {
namespace {

using PreferencesTest = EngineTest;
using PreferencesJourney = EngineTest;
using testing::AllOf;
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

  // The 3 has to come back as a float and the "12" as text. A getter of another type does not
  // convert: GetInt gives its fallback, 5, for both.
  const Preferences::Entries expected{{"int", -7}, {"float", 3.0f}, {"text", "12"}, {"empty", ""}};
  EXPECT_EQ(DevicePreferences().All(), expected);
  EXPECT_EQ(DevicePreferences().GetInt("float", 5), 5);
  EXPECT_EQ(DevicePreferences().GetInt("text", 5), 5);
  // Set tells whether it changed something, and -7 is already there.
  EXPECT_FALSE(DevicePreferences().Set("int", -7));
  EXPECT_FALSE(DevicePreferences().DamagedSave());
}

TEST_F(PreferencesTest, ADamagedSaveIsMovedAsideAndNeverOverwritten) {
  const std::filesystem::path saves = folder / "saves";
  Preferences(saves).SetInt("coins", 5);
  // The temporary store of the line before is closed by now, so the file can be altered behind its
  // back.
  std::filesystem::resize_file(saves / "save.db", 5000);
  const auto cutShort = Preferences(saves).DamagedSave();
  std::ofstream(saves / "save.db") << "not a database, though long enough to be taken for one";
  const auto overwritten = Preferences(saves).DamagedSave();

  ASSERT_TRUE(cutShort && overwritten);
  EXPECT_EQ(std::filesystem::file_size(*cutShort), 5000u);
  EXPECT_TRUE(std::filesystem::exists(*overwritten));
  // The opening before this one moved the bad file away and began a new save, which has to open
  // without complaint.
  EXPECT_FALSE(Preferences(saves).DamagedSave());
}

TEST_F(PreferencesTest, RefusesASecondCopyAndAnUnwritableFolder) {
  const Preferences first(folder / "saves");
  EXPECT_THAT([&] { Preferences second(folder / "saves"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // save.db is a file by now, so no folder can be made beneath it.
  EXPECT_THAT([&] { Preferences inFile(folder / "saves/save.db/inside"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save")));
}

/// Runs SQL on a database file as another program would.
void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

// Reads the single number that a counting query yields, or -1 when the query gives no row, so that
// a failed query cannot pass for a count of zero.
int CountRows(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_stmt* count = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_prepare_v2(database, sql, -1, &count, nullptr);
  const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  sqlite3_finalize(count);
  sqlite3_close(database);
  return rows;
}

// SQLite keeps 64-bit integers and doubles, so a file can hold what an int or a float cannot.
// 2147483648 is one more than INT_MAX and reads as INT_MAX; 1e308 reads as the largest float and
// not as infinity. A number in range, 12, comes through unchanged.
TEST_F(PreferencesTest, ANumberBeyondItsTypeReadsAsTheNearestOne) {
  const std::filesystem::path saves = folder / "saves";
  Preferences(saves).SetInt("coins", 1);
  RunSql(saves / "save.db",
         "INSERT OR REPLACE INTO preferences VALUES ('coins', 2147483648), ('debt', -1099511627776),"
         " ('plain', 12), ('speed', 1e308), ('drag', -1e308)");
  const Preferences reopened(saves);
  EXPECT_EQ(reopened.GetInt("coins"), INT_MAX);
  EXPECT_EQ(reopened.GetInt("debt"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("plain"), 12);
  EXPECT_EQ(reopened.GetFloat("speed"), std::numeric_limits<float>::max());
  EXPECT_EQ(reopened.GetFloat("drag"), std::numeric_limits<float>::lowest());
}

TEST_F(PreferencesTest, ASaveThatIsEmptyOrAnotherProgramsIsMovedAsideUntouched) {
  const std::filesystem::path saves = folder / "saves";
  std::filesystem::create_directories(saves);
  std::ofstream(saves / "save.db").close();
  const auto empty = Preferences(saves).DamagedSave();
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::filesystem::file_size(*empty), 0u);

  // The opening above left a new save under this name; it has to go, or the other program's table
  // would be added to the game's own file.
  std::filesystem::remove(saves / "save.db");
  RunSql(saves / "save.db", "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ada', 3)");
  const auto bytes = std::filesystem::file_size(saves / "save.db");
  const auto foreign = Preferences(saves).DamagedSave();
  ASSERT_TRUE(foreign);
  EXPECT_EQ(std::filesystem::file_size(*foreign), bytes);
  // What moved aside is as it was, without the game's table.
  RunSql(*foreign, "SELECT points FROM scores");
  // A write-ahead log beside the moved file would mean that changes to it were still waiting
  // there.
  EXPECT_FALSE(std::filesystem::exists(foreign->string() + "-wal"));

  Preferences fresh(saves);
  EXPECT_FALSE(fresh.DamagedSave());
  fresh.SetInt("coins", 3);
}

TEST_F(PreferencesTest, SaysWhichFileCannotBeUsedAndWhy) {
  namespace fs = std::filesystem;
  const fs::path saves = folder / "saves";
  // Gives the message with which the store refuses to open. An exception of another type is not
  // caught here and fails the test.
  const auto refusal = [&] {
    try {
      Preferences preferences(saves);
    } catch (const DataFolderError& error) {
      return std::string(error.what());
    }
    return std::string("nothing refused");
  };
  fs::create_directories(saves / "save.db");
  EXPECT_THAT(refusal(), AllOf(HasSubstr((saves / "save.db").string()), HasSubstr("folder")));
  fs::remove(saves / "save.db");
  // A link whose target is missing, as when the drive that holds the saves is not connected.
  fs::create_symlink(folder / "unplugged/save.db", saves / "save.db");
  EXPECT_THAT(refusal(), AllOf(HasSubstr((saves / "save.db").string()), HasSubstr("does not exist")));
  fs::remove(saves / "save.db");
  // The earlier openings may have left a lock file, and a folder can take its name only once that
  // is gone.
  fs::remove(saves / "lock");
  fs::create_directories(saves / "lock");
  EXPECT_THAT(refusal(), AllOf(HasSubstr((saves / "lock").string()), HasSubstr("Is a directory")));
}

TEST_F(PreferencesTest, AWriteThatTheDiskRefusesIsKeptUntilThereIsRoom) {
  const std::filesystem::path saves = folder / "saves";
  {
    Preferences preferences(saves);
    preferences.SetInt("coins", 10);
    preferences.SimulateFullDisk(true);
    // While the disk is full the writes pile up in memory, where reads see them at once. Coins is
    // set, deleted and set again, so the order matters: only 300 may reach the file.
    preferences.SetInt("coins", 250);
    preferences.SetString("name", "Ada");
    preferences.DeleteKey("coins");
    preferences.SetInt("coins", 300);
    EXPECT_THAT(preferences.WriteFault().value_or(""), HasSubstr("full"));
    EXPECT_EQ(preferences.GetInt("coins"), 300);
    EXPECT_FALSE(preferences.WriteKept());

    preferences.SimulateFullDisk(false);
    // With room again the held writes go to the file, and the fault is cleared along with them.
    EXPECT_TRUE(preferences.WriteKept());
    EXPECT_FALSE(preferences.WriteFault());
    preferences.SimulateFullDisk(true);
    // Nothing asks about this write before the block ends, so closing the store has to bring it to
    // the file.
    preferences.SetInt("gems", 5);
    // Room again by the time the game closes.
    preferences.SimulateFullDisk(false);
  }
  const Preferences::Entries expected{{"coins", 300}, {"name", "Ada"}, {"gems", 5}};
  EXPECT_EQ(Preferences(saves).All(), expected);
}

TEST_F(PreferencesTest, AStoredTextTooLongForTheGameReadsAsUnset) {
  const std::filesystem::path saves = folder / "saves";
  {
    Preferences preferences(saves);
    preferences.SetString("name", std::string(10'000'000, 'W'));
    // The limit itself is still allowed, so this text has to outlive the reopening that drops the
    // longer one.
    preferences.SetString("longest", std::string(Preferences::kLongestText, 'W'));
  }
  {
    const Preferences reopened(saves);
    EXPECT_FALSE(reopened.HasKey("name"));
    EXPECT_EQ(reopened.GetString("longest").size(), static_cast<std::size_t>(Preferences::kLongestText));
  }
  // The file has let go of it too, so that no later write has to read past it.
  EXPECT_EQ(CountRows(saves / "save.db", "SELECT count(*) FROM preferences"), 1);
}

// The last 64 counts fall into 64 different slots, so a reopened save can be checked for all of
// them and not just for the newest.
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
  // Leaves without running the destructors and exit handlers that the fork copied from the test
  // program.
  _exit(1);
}

// Each round forks a writer that carries on from the last count known to be finished, kills it and
// reopens the save. A count arrives through the pipe after its SetInt has returned, so whatever
// was read from the pipe must be in the file.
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
    // The reads below end when no writing end is left open. If the parent kept its own, the loop
    // that drains the pipe would wait for ever.
    close(ends[1]);
    // Every other writer may be killed while it is still opening the store.
    if (round % 2 == 1) {
      EXPECT_GT(read(ends[0], &finished, sizeof finished), 0);
    }
    usleep(Random::Range(0, kLongestLifeMicroseconds));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // A writer that ended by itself, through _exit after an exception, did not die of a signal and
    // fails the round here.
    ASSERT_TRUE(WIFSIGNALED(status));
    while (read(ends[0], &finished, sizeof finished) > 0) continue;
    close(ends[0]);

    const Preferences survivor(saves);
    ASSERT_FALSE(survivor.DamagedSave()) << "round " << round;
    for (int count = std::max(1, finished - kSlots + 1); count <= finished; ++count) {
      // At least, not exactly: the writer may die between storing a count and reporting it. With
      // 100 finished the loop checks 37 to 100, and an unreported 101 would already have replaced
      // 37 in slot 37.
      ASSERT_GE(survivor.GetInt(SlotOf(count)), count) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace pyre
