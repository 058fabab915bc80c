/*
 * Runs the store's SQL on one SQLite connection. Query prepares, binds and steps a statement under
 * the mutex and copies its rows out before the statement is finalised. Transaction holds the same
 * mutex from BEGIN to COMMIT, so statements of other threads wait; it is recursive because the
 * body calls Query on the same thread. `depth` tells an outer transaction from one nested in it.
 */
#include <sqlite3.h>

#include <mutex>

#include "server/Store.h"

namespace backend {
namespace {

// How long SQLite keeps retrying when another connection holds the lock, before the statement
// fails as busy.
constexpr int kBusyTimeoutMs = 5000;

/// One connection, held by one thread at a time; a transaction holds it throughout.
class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      // SQLite usually gives a handle even when opening fails. The message belongs to that handle,
      // so it is copied before the close; closing a null handle does nothing.
      const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
      sqlite3_close(db);
      throw StoreError("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    Query("PRAGMA journal_mode = WAL");
    Query("PRAGMA synchronous = NORMAL");
    // SQLite leaves foreign keys unenforced by default, and the setting belongs to the connection,
    // not to the file.
    Query("PRAGMA foreign_keys = ON");
  }

  ~SqliteStore() override { sqlite3_close(db); }

  std::string_view Kind() const override { return "sqlite"; }

  Rows Query(std::string_view sql, const std::vector<Value>& params = {}) override {
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, &rest) != SQLITE_OK)
      throw StoreError(Describe(sql));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, sqlite3_finalize);
    if (!statement) return {};  // only a comment
    // SQLite compiles the first statement and points rest behind it. "SELECT 1;" passes, while
    // "SELECT 1; SELECT 2" is refused instead of losing its second half.
    if (rest && std::string_view(rest).find_first_not_of(" \t\r\n;") != std::string_view::npos)
      throw StoreError("one statement at a time: " + std::string(sql));
    // SQLite treats a parameter without a value as NULL, so a missing value would otherwise go
    // unnoticed.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(params.size()))
      throw StoreError("the statement takes " + std::to_string(sqlite3_bind_parameter_count(statement)) +
                       " values, not " + std::to_string(params.size()) + ": " + std::string(sql));
    for (std::size_t i = 0; i < params.size(); ++i) Bind(statement, static_cast<int>(i) + 1, params[i]);
    Rows rows;
    for (;;) {
      const int step = sqlite3_step(statement);
      if (step == SQLITE_DONE) break;
      if (step != SQLITE_ROW) throw StoreError(Describe(sql));
      Row row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.values.push_back(Read(statement, column));
      rows.push_back(std::move(row));
    }
    return rows;
  }

  void Transaction(const std::function<void()>& work) override {
    std::unique_lock lock(mutex);
    if (depth > 0) {
      ++depth;
      // Lowers the depth again even when work throws. With one nested call it goes 1, 2, 1, and
      // the exception travels on to the outer call, which rolls back.
      struct Leave {
        int& depth;
        ~Leave() { --depth; }
      } leave{depth};
      work();
      return;
    }
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway, when a transaction that has already read tries to write.
    Query("BEGIN IMMEDIATE");
    depth = 1;
    try {
      work();
    } catch (...) {
      depth = 0;
      // Called directly and its result ignored, so that a failing rollback does not replace the
      // exception being passed on.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    depth = 0;
    Query("COMMIT");
  }

 private:
  static void Bind(sqlite3_stmt* statement, int at, const Value& value) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>)
            sqlite3_bind_null(statement, at);
          else if constexpr (std::is_same_v<T, std::int64_t>)
            sqlite3_bind_int64(statement, at, v);
          else if constexpr (std::is_same_v<T, double>)
            sqlite3_bind_double(statement, at, v);
          else
            sqlite3_bind_text(statement, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        },
        value);
  }

  static Value Read(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
      case SQLITE_NULL:
        return nullptr;
      default: {
        // The text is fetched before its size, because fetching may convert the value and the size
        // is that of the converted form. Using the size keeps zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
      }
    }
  }

  // sqlite3_errmsg tells of the connection's latest call, so this must run while Query still holds
  // the mutex.
  std::string Describe(std::string_view sql) const { return std::string(sqlite3_errmsg(db)) + ": " + std::string(sql); }

  sqlite3* db = nullptr;
  std::recursive_mutex mutex;
  int depth = 0;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) { return std::make_unique<SqliteStore>(path); }

}  // namespace backend
