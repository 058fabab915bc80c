#include "engine/data/PreferencesFile.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/data/Format.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

struct DamagedError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Names the file, or the folder, that the game cannot use, and why.
DataFolderError UnwritableError(const fs::path& file, std::string_view reason) {
  return DataFolderError(Format("Cannot save to {0}: {1}", file.string(), reason));
}

/// The save's own name may not stand for a thing that a database cannot be.
void CheckIsUsable(const fs::path& save) {
  std::error_code error;
  const fs::file_status link = fs::symlink_status(save, error);
  if (!fs::exists(link)) return;
  const fs::file_status target = fs::status(save, error);
  if (fs::is_symlink(link) && !fs::exists(target)) {
    throw UnwritableError(save,
                          Format("it is a link to {0}, which does not exist", fs::read_symlink(save, error).string()));
  }
  if (fs::is_directory(target)) throw UnwritableError(save, "it is a folder, not a file");
  if (!fs::is_regular_file(target)) throw UnwritableError(save, "it is not a file");
}

void BindText(sqlite3_stmt* statement, int place, std::string_view text) {
  sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      // Another program may have stored any 64-bit number: the nearest int stands for one beyond an int's reach.
      using Limits = std::numeric_limits<int>;
      return static_cast<int>(
          std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
    }
    case SQLITE_FLOAT: {
      constexpr double kLargest = std::numeric_limits<float>::max();
      return static_cast<float>(std::clamp(sqlite3_column_double(row, column), -kLargest, kLargest));
    }
    default:
      return TextAt(row, column);
  }
}

}  // namespace

void PreferencesFile::Closer::operator()(std::FILE* file) const { std::fclose(file); }
void PreferencesFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferencesFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferencesFile::PreferencesFile(const fs::path& folder) : path(folder / "save.db") {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw UnwritableError(folder, error.message());

  const fs::path lockFile = folder / "lock";
  lock.reset(std::fopen(lockFile.c_str(), "we"));
  if (!lock) throw UnwritableError(lockFile, std::strerror(errno));
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
    throw DataFolderError(Format("The game is already running on the data folder {0}", folder.string()));
  }
}

std::optional<Preferences::Entries> PreferencesFile::Load() {
  CheckIsUsable(path);
  try {
    if (!fs::exists(fs::symlink_status(path))) Create();
    if (fs::file_size(path) == 0) throw DamagedError("the save is empty");
    Connect();
    CheckIntegrity();
    CheckIsOurs();
    SetUp();
    bool hasHugeTexts = false;
    Preferences::Entries entries = ReadAll(hasHugeTexts);
    if (hasHugeTexts) DropHugeTexts(entries);
    upsert = Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    return entries;
  } catch (const DamagedError&) {
    // Closing would otherwise fold the log into the file, and what is damaged must stay as it was found.
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    upsert.reset();
    database.reset();
    return std::nullopt;
  }
}

fs::path PreferencesFile::MoveAside() {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = path.parent_path() / Format("save-damaged-{0}.db", number);
  }
  for (const char* suffix : {"-wal", ""}) {
    const fs::path file = path.string() + suffix;
    if (fs::exists(file)) fs::rename(file, aside.string() + suffix);
  }
  return aside;
}

void PreferencesFile::Write(std::string_view key, const Preferences::Value& value) {
  Bind(upsert, key, value);
  Run(upsert);
}

void PreferencesFile::Bind(const Statement& statement, std::string_view key, const Preferences::Value& value) {
  BindText(statement.get(), 1, key);
  if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement.get(), 2, *whole);
  if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement.get(), 2, *real);
  if (const auto* text = std::get_if<std::string>(&value)) BindText(statement.get(), 2, *text);
}

void PreferencesFile::Erase(std::string_view key) {
  const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
  BindText(erase.get(), 1, key);
  Run(erase);
}

void PreferencesFile::EraseAll() { Run(Prepare("DELETE FROM preferences")); }

void PreferencesFile::Create() {
  const fs::path fresh = path.string() + ".new";
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(fresh.string() + suffix);
  {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fresh.c_str(), &opened);
    const std::unique_ptr<sqlite3, Closer> made(opened);
    const int created =
        result == SQLITE_OK
            ? sqlite3_exec(opened, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr,
                           nullptr, nullptr)
            : result;
    if (created != SQLITE_OK) throw UnwritableError(path, sqlite3_errstr(created));
  }
  std::error_code error;
  fs::rename(fresh, path, error);
  if (error) throw UnwritableError(path, error.message());
}

void PreferencesFile::Connect() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  database.reset(opened);
  Check(result);
  if (sqlite3_db_readonly(opened, "main") == 1) throw UnwritableError(path, "the save is read-only");

  // Reading takes the file for this connection alone, which needs no shared-memory file beside it.
  Check(sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr));
}

void PreferencesFile::SetUp() {
  // With a write-ahead log a commit survives the process being killed, and does not wait for the disk. Nothing saved
  // is secret, so what a write replaces need not be wiped: a huge value that a damaged save held goes at no cost.
  constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = OFF";
  Check(sqlite3_exec(database.get(), kSetUp, nullptr, nullptr, nullptr));
}

void PreferencesFile::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA integrity_check");
  Check(sqlite3_step(check.get()));
  const std::string verdict = TextAt(check.get(), 0);
  if (verdict != "ok") throw DamagedError(verdict);
}

void PreferencesFile::CheckIsOurs() {
  // A file of another program may hold a table of this name too, but hardly nothing else.
  const Statement others = Prepare("SELECT name FROM sqlite_schema WHERE name != 'preferences'");
  if (sqlite3_step(others.get()) == SQLITE_ROW) {
    throw DamagedError(Format("the save holds {0}, which is not the game's", TextAt(others.get(), 0)));
  }
  Prepare("SELECT key, value FROM preferences");
}

Preferences::Entries PreferencesFile::ReadAll(bool& hasHugeTexts) {
  Preferences::Entries entries;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    // No text that the game stores comes near this: one that does was not written by the game, and reads as unset.
    const int type = sqlite3_column_type(rows.get(), 1);
    const bool isText = type == SQLITE_TEXT || type == SQLITE_BLOB;
    if (isText && sqlite3_column_bytes(rows.get(), 1) > Preferences::kLongestText) {
      hasHugeTexts = true;
    } else {
      entries[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    }
  }
  Check(result);
  return entries;
}

void PreferencesFile::DropHugeTexts(const Preferences::Entries& kept) {
  // A seek that passes such a value reads all of it, and so would every write after. The table is made again without
  // them, at once; should that fail, they stay, and cost only time.
  const auto run = [this](const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); };
  try {
    run("BEGIN; CREATE TABLE kept (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement insert = Prepare("INSERT INTO kept (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : kept) {
      Bind(insert, key, value);
      Run(insert);
    }
    run("DROP TABLE preferences; ALTER TABLE kept RENAME TO preferences; COMMIT");
  } catch (const std::exception&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PreferencesFile::Run(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  sqlite3_reset(statement.get());
  Check(result);
}

void PreferencesFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain SQL error means that the table is not the one this class made.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  if (damaged) throw DamagedError(Format("The save {0} is damaged: {1}", path.string(), sqlite3_errstr(result)));
  throw UnwritableError(path, sqlite3_errstr(result));
}

}  // namespace pyre
