/*
 * Runs the same SQL through the SQLite and the PostgreSQL store, chosen by the test parameter, and
 * expects the same results. SetUp opens a store on an empty file or schema and migrates it, and
 * TearDown removes both. The test tables come from the SchemaStep constants, which Migrate
 * applies. Reopen gives a further connection to the same data, used to see what was really
 * committed and to let several stores migrate at once.
 */
#include "server/Store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

// One set of tests for both stores. PostgreSQL's run when PYRELUNE_TEST_POSTGRES holds a connection text, each in a
// schema of its own that it drops after.
namespace backend {
namespace {

// Nothing refers to this constant by name: constructing it is enough for Migrate to make the
// tables. The tests count the versions from 900001 up and expect two, so another step in that
// range would change their result.
const SchemaStep kTestTables(900001,
                             {"CREATE TABLE things (id BIGINT PRIMARY KEY, whole BIGINT, real DOUBLE PRECISION, "
                              "words TEXT)",
                              "CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)"});
// The index needs the table things, so its step has the higher number.
const SchemaStep kTestIndex(900002, {"CREATE INDEX things_by_words ON things (words)"});

const char* PostgresUnderTest() {
  const char* info = std::getenv("PYRELUNE_TEST_POSTGRES");
  // An empty variable counts as unset, so both lead to the same skip or failure.
  return info && *info ? info : nullptr;
}

class StoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "sqlite") {
      store = OpenSqliteStore(file.string());
    } else {
      if (!PostgresUnderTest()) {
        // A missing PostgreSQL is a failure in CI and a skip elsewhere. Both macros return from
        // SetUp with store still null, which TearDown allows for.
        if (std::getenv("CI")) FAIL() << "CI must test on PostgreSQL: run the tests under tools/with-postgres";
        GTEST_SKIP() << "run under tools/with-postgres to test on PostgreSQL too";
      }
      store = OpenPostgresStore(PostgresUnderTest());
      // Clears a schema of the same name left by a run that ended before its TearDown; without
      // this the CREATE would fail.
      store->Query("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
      store->Query("CREATE SCHEMA " + schema);
      // Unqualified table names now resolve to the test's own schema. This has to come before
      // Migrate, or the tables would be made elsewhere, and it holds for this session only.
      store->Query("SET search_path TO " + schema);
    }
    store->Migrate();
  }

  void TearDown() override {
    if (store && store->Kind() == "postgresql") store->Query("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    // The store is closed before its files are removed.
    store.reset();
    // SQLite in write-ahead mode keeps "-wal" and "-shm" files beside the database. Removing a
    // file that does not exist only returns false, so the loop also suits PostgreSQL.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
  }

  // Opens a second store on the same data without migrating it. For PostgreSQL the search path is
  // set again, as a new session does not inherit it.
  std::unique_ptr<Store> Reopen() {
    if (GetParam() == "sqlite") return OpenSqliteStore(file.string());
    auto again = OpenPostgresStore(PostgresUnderTest());
    again->Query("SET search_path TO " + schema);
    return again;
  }

  std::int64_t Count() { return store->Query("SELECT COUNT(*) FROM things")[0].Int(0); }

  // Declared before schema, which is built from it.
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The process id separates test processes and the hash separates tests. The result has only
  // lower-case letters, digits and underscores, so it can be put into SQL unquoted.
  const std::string schema =
      "test_" + std::to_string(getpid()) + "_" + std::to_string(std::hash<std::string>()(name) % 100000);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pyrelune-store-" + std::to_string(getpid()) + ".db");
  std::unique_ptr<Store> store;
};

TEST_P(StoreTest, KeepsEachKindOfValueAsGivenWhateverItHolds) {
  // Holds both kinds of quote, a question mark, multi-byte characters and the end of a statement,
  // any of which would show if values were pasted into the SQL.
  const std::string tricky = "it's a \"test\"? é 🐉 '); DROP TABLE things; --";
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an integer passed through a
  // double would come back changed.
  store->Query("INSERT INTO things (id, whole, real, words) VALUES (?, ?, ?, ?)",
               {std::int64_t{1}, std::int64_t{-9007199254740993}, 2.5, tricky});
  store->Query("INSERT INTO things (id, whole, real, words) VALUES (?, ?, ?, ?)",
               {std::int64_t{2}, nullptr, nullptr, nullptr});
  const auto rows = store->Query("SELECT whole, real, words FROM things WHERE id = ? OR id = ? ORDER BY id",
                                 {std::int64_t{1}, std::int64_t{2}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Int(0), -9007199254740993);
  EXPECT_EQ(rows[0].Real(1), 2.5);
  EXPECT_EQ(rows[0].Text(2), tricky);
  EXPECT_TRUE(rows[1].IsNull(0) && rows[1].IsNull(1) && rows[1].IsNull(2));
  // Text gives an empty string for NULL, so only IsNull tells the two apart.
  EXPECT_EQ(rows[1].Text(2), "");
  // A ? inside quotes is text, not a value to bind.
  const auto quoted = store->Query("SELECT words FROM things WHERE words <> '?' AND id = ?", {std::int64_t{1}});
  ASSERT_EQ(quoted.size(), 1u);
  EXPECT_EQ(Count(), 2);
}

TEST_P(StoreTest, ATransactionKeepsAllOrNothing) {
  EXPECT_THROW(store->Transaction([&] {
    store->Query("INSERT INTO things (id) VALUES (?)", {std::int64_t{1}});
    // The inner transaction ends normally, yet its row goes too when the outer one throws: the
    // count is 0, not 1.
    store->Transaction([&] { store->Query("INSERT INTO things (id) VALUES (?)", {std::int64_t{2}}); });
    throw std::runtime_error("midway");
  }),
               std::runtime_error);
  EXPECT_EQ(Count(), 0);
  // A failing statement undoes the others too.
  EXPECT_THROW(store->Transaction([&] {
    store->Query("INSERT INTO things (id) VALUES (?)", {std::int64_t{1}});
    // The id repeats the primary key of the row before, so this statement fails and the first
    // insert must be undone with it.
    store->Query("INSERT INTO things (id) VALUES (?)", {std::int64_t{1}});
  }),
               StoreError);
  EXPECT_EQ(Count(), 0);
  store->Transaction([&] {
    store->Query("INSERT INTO things (id) VALUES (?)", {std::int64_t{1}});
    store->Query("INSERT INTO things (id) VALUES (?)", {std::int64_t{2}});
  });
  EXPECT_EQ(Count(), 2);
  // Read through another connection, so the two rows are committed and not just visible to the
  // store that wrote them.
  EXPECT_EQ(Reopen()->Query("SELECT COUNT(*) FROM things")[0].Int(0), 2);
}

TEST_P(StoreTest, UpsertsAndReturnsRowsInOneSpelling) {
  // One statement inserts or adds: counters.value is the stored amount and excluded.value the new
  // one, so 5 and then 7 return 5 and 12.
  const auto add = [&](std::int64_t amount) {
    return store
        ->Query(
            "INSERT INTO counters (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = "
            "counters.value + excluded.value RETURNING value",
            {std::string("coins"), amount})[0]
        .Int(0);
  };
  EXPECT_EQ(add(5), 5);
  EXPECT_EQ(add(7), 12);
}

TEST_P(StoreTest, ManyThreadsCountWithoutLosingAnIncrement) {
  // The row must exist beforehand, as the UPDATE in the threads would otherwise change nothing.
  store->Query("INSERT INTO counters (name, value) VALUES (?, ?)", {std::string("hits"), std::int64_t{0}});
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      // Reading and writing are two statements. If two threads could both read 7, both would write
      // 8 and one increment would be lost; the transaction must keep them apart for the total to
      // reach 4 * 50 = 200.
      for (int i = 0; i < kEach; ++i)
        store->Transaction([&] {
          const auto value = store->Query("SELECT value FROM counters WHERE name = ?", {std::string("hits")})[0].Int(0);
          store->Query("UPDATE counters SET value = ? WHERE name = ?", {value + 1, std::string("hits")});
        });
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(store->Query("SELECT value FROM counters")[0].Int(0), kThreads * kEach);
}

TEST_P(StoreTest, RefusesBadStatementsAndMigratesOnce) {
  EXPECT_THROW(store->Query("SELEKT 1"), StoreError);
  // One placeholder and no value: a mismatch is refused.
  EXPECT_THROW(store->Query("SELECT id FROM things WHERE id = ?"), StoreError);
  EXPECT_THROW(store->Query("SELECT id FROM nowhere"), StoreError);
  store->Query("SELECT 1");  // the store is still good after each
  EXPECT_GE(store->SchemaVersion(), 900002);
  // The steps use plain CREATE TABLE, so applying them a second time would fail; this call must
  // see that they are done.
  store->Migrate();
  EXPECT_GE(store->SchemaVersion(), 900002);
  EXPECT_EQ(store->Query("SELECT COUNT(*) FROM schema_version WHERE version >= ?", {std::int64_t{900001}})[0].Int(0),
            2);
}

TEST_P(StoreTest, BackendsStartingTogetherMigrateOnce) {
  store->Query("DROP TABLE things");
  store->Query("DROP TABLE counters");
  // With the record of versions gone along with the tables, Migrate has to apply the test steps
  // anew.
  store->Query("DROP TABLE schema_version");
  std::vector<std::unique_ptr<Store>> others;
  // All are opened before the first thread starts, so that the migrations themselves overlap.
  for (int i = 0; i < 4; ++i) others.push_back(Reopen());
  std::vector<std::thread> starts;
  std::atomic<int> failed = 0;
  for (auto& other : others)
    starts.emplace_back([&] {
      // An exception leaving a thread's function would end the whole process, so failures are
      // counted, atomically as four threads may add.
      try {
        other->Migrate();
      } catch (const StoreError&) {
        ++failed;
      }
    });
  for (auto& start : starts) start.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(store->Query("SELECT COUNT(*) FROM schema_version WHERE version >= ?", {std::int64_t{900001}})[0].Int(0),
            2);
  EXPECT_EQ(Count(), 0);
}

// The parameter doubles as the suffix of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(SqliteStore, WritesAheadSoReadersDoNotWait) {
  const auto file = std::filesystem::temp_directory_path() / ("pyrelune-wal-" + std::to_string(getpid()) + ".db");
  {
    const auto store = OpenSqliteStore(file.string());
    EXPECT_EQ(store->Query("PRAGMA journal_mode")[0].Text(0), "wal");
  }
  for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
  // The folder is missing, and opening throws instead of returning a store that fails later.
  EXPECT_THROW(OpenSqliteStore("/nonexistent-folder/x.db"), StoreError);
}

TEST(Store, NumbersThePlaceholdersOutsideQuotes) {
  // Three marks stand outside quotes and become $1 to $3. The doubled quote in 'it''s ?' does not
  // end the text, so the mark after it stays.
  EXPECT_EQ(ToNumberedPlaceholders("SELECT ? , '?', \"a?\", ? FROM t WHERE x = 'it''s ?' AND y = ?"),
            "SELECT $1 , '?', \"a?\", $2 FROM t WHERE x = 'it''s ?' AND y = $3");
}

}  // namespace
}  // namespace backend
