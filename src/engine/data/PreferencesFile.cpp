#include "engine/data/PreferencesFile.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/data/Format.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

struct DamagedError : std::runtime_error {
  using runtime_error::runtime_error;
};

std::runtime_error UnwritableError(const fs::path& folder, std::string_view reason) {
  return std::runtime_error(Format("Cannot save to the data folder {0}: {1}", folder.string(), reason));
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
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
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

  lock.reset(std::fopen((folder / "lock").c_str(), "we"));
  if (!lock) throw UnwritableError(folder, std::strerror(errno));
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(Format("The game is already running on the data folder {0}", folder.string()));
  }
}

std::optional<Preferences::Entries> PreferencesFile::Load() {
  try {
    Connect();
    CheckIntegrity();
    upsert = Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    return ReadAll();
  } catch (const DamagedError&) {
    // Closing would otherwise fold the log into the file, and what is damaged must stay as it was found.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
  BindText(upsert.get(), 1, key);
  if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(upsert.get(), 2, *whole);
  if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(upsert.get(), 2, *real);
  if (const auto* text = std::get_if<std::string>(&value)) BindText(upsert.get(), 2, *text);
  Run(upsert);
}

void PreferencesFile::Erase(std::string_view key) {
  const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
  BindText(erase.get(), 1, key);
  Run(erase);
}

void PreferencesFile::EraseAll() { Run(Prepare("DELETE FROM preferences")); }

void PreferencesFile::Connect() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  database.reset(opened);
  Check(result);
  if (sqlite3_db_readonly(opened, "main") == 1) throw UnwritableError(path.parent_path(), "the save is read-only");

  // With a write-ahead log a commit survives the process being killed, and does not wait for the disk.
  constexpr const char* kSetUp = R"(
      PRAGMA locking_mode = EXCLUSIVE;
      PRAGMA journal_mode = WAL;
      PRAGMA synchronous = NORMAL;
      CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID)";
  Check(sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr));
}

void PreferencesFile::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA integrity_check");
  Check(sqlite3_step(check.get()));
  const std::string verdict = TextAt(check.get(), 0);
  if (verdict != "ok") throw DamagedError(verdict);
}

Preferences::Entries PreferencesFile::ReadAll() {
  Preferences::Entries entries;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) entries[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  Check(result);
  return entries;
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
  throw UnwritableError(path.parent_path(), sqlite3_errstr(result));
}

}  // namespace pyre
