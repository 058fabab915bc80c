#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The backend's store: SQL with `?` placeholders, over an embedded SQLite file or a PostgreSQL server, one schema for
/// both. Statements take their values only as parameters. A store may be used from several threads: a transaction
/// holds it for its whole length.
namespace backend {

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

struct Row {
  std::vector<Value> values;

  bool IsNull(std::size_t column) const;
  /// A number column as a whole number (a real is truncated); a text that is not a number throws `StoreError`.
  std::int64_t Int(std::size_t column) const;
  double Real(std::size_t column) const;
  /// Any column as text; null gives "".
  std::string Text(std::size_t column) const;
};
using Rows = std::vector<Row>;

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  virtual ~Store() = default;
  /// "sqlite" or "postgresql": for the rare statement that the two spell differently.
  virtual std::string_view Kind() const = 0;
  /// Runs one statement, the `?` bound to `params` in order, and returns its rows. Throws `StoreError`.
  virtual Rows Query(std::string_view sql, const std::vector<Value>& params = {}) = 0;
  /// Runs `work` in one transaction: all of its statements are kept, or none when it throws (which is passed on). A
  /// transaction inside another one joins it.
  virtual void Transaction(const std::function<void()>& work) = 0;

  /// Brings the tables up to the registered schema: applies, each in its own transaction, the steps it has not yet.
  void Migrate();
  /// The newest step applied; 0 for a new store.
  int SchemaVersion();
};

/// An SQLite file in write-ahead mode, made when missing.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path);
/// A PostgreSQL database by its connection text ("host=127.0.0.1 port=5432 dbname=pyrelune user=pyrelune").
std::unique_ptr<Store> OpenPostgresStore(const std::string& connectionInfo);

/// The `?` of a statement as `$1`, `$2`, ...; those inside quotes are left alone.
std::string ToNumberedPlaceholders(std::string_view sql);

/// One step of the schema, registered from the file that owns its tables:
///   const backend::SchemaStep kAccounts(1, {"CREATE TABLE accounts (...)"});
/// Versions are unique and applied in order; a step once shipped is never changed: a change is a new step. Write SQL
/// that both stores take (TEXT, BIGINT, DOUBLE PRECISION, ON CONFLICT ... DO UPDATE, RETURNING).
struct SchemaStep {
  SchemaStep(int version, std::vector<std::string> statements);
};

}  // namespace backend
