#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pyre {

/// The SQLite database behind `Preferences`, and the lock that keeps a second copy of the game out of its folder.
class PreferencesFile {
 public:
  /// Takes the folder's lock. Every operation throws when the disk refuses it.
  explicit PreferencesFile(const std::filesystem::path& folder);

  const std::filesystem::path& Path() const { return path; }

  /// Opens the database, or makes a new one when there is none, and reads all of it. Nothing when it is damaged, or
  /// when it is not this game's: empty, or with other tables.
  std::optional<Preferences::Entries> Load();
  /// Renames the database and its log to a name that is not taken, and returns that name.
  std::filesystem::path MoveAside();

  void Write(std::string_view key, const Preferences::Value& value);
  void Erase(std::string_view key);
  void EraseAll();

 private:
  struct Closer {
    void operator()(std::FILE* file) const;
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  /// Makes an empty save beside the real one and renames it into place, so that a save that is there is whole.
  void Create();
  void Connect();
  void CheckIntegrity();
  void CheckIsOurs();
  /// Only once the file is known to be the game's is anything written to it.
  void SetUp();
  /// Leaves out a text longer than the game reads, and says whether there was one.
  Preferences::Entries ReadAll(bool& hasHugeTexts);
  void DropHugeTexts(const Preferences::Entries& kept);
  static void Bind(const Statement& statement, std::string_view key, const Preferences::Value& value);
  Statement Prepare(const char* sql);
  void Run(const Statement& statement);
  void Check(int result) const;

  std::filesystem::path path;
  std::unique_ptr<std::FILE, Closer> lock;
  std::unique_ptr<sqlite3, Closer> database;
  Statement upsert;
};

}  // namespace pyre
