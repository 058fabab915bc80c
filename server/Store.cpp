/*
 * Holds what both stores share: reading a column as the type the caller wants, the schema
 * migration and the rewriting of placeholders. SchemaStep objects fill a static table from their
 * constructors; Migrate later applies the missing steps through the virtual Query and Transaction
 * and records them in schema_version.
 */
#include "server/Store.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

namespace backend {
namespace {

// Backends on one database shut each other out only while they use the same number here.
constexpr std::int64_t kMigrationLock = 2268;

std::map<int, std::vector<std::string>>& SchemaSteps() {
  // Sorted by version, so steps run in that order however the files that register them are
  // initialised.
  static std::map<int, std::vector<std::string>> steps;
  return steps;
}

}  // namespace

bool Row::IsNull(std::size_t column) const { return std::holds_alternative<std::nullptr_t>(values.at(column)); }

// A real of 2.9 gives 2 and the text "42" gives 42, while "42a" and "" throw. Null gives 0, so a
// caller who must tell them apart asks IsNull first.
std::int64_t Row::Int(std::size_t column) const {
  const auto& value = values.at(column);
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(*real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || end != text->data() + text->size()) throw StoreError("not a number: " + *text);
    return number;
  }
  return 0;
}

double Row::Real(std::size_t column) const {
  const auto& value = values.at(column);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* text = std::get_if<std::string>(&value)) {
    try {
      std::size_t used = 0;
      const double number = std::stod(*text, &used);
      // For "1.5x" stod stops after 3 of 4 characters, so control falls through to the throw, as
      // it does when stod itself throws.
      if (used == text->size()) return number;
    } catch (const std::exception&) {
    }
    throw StoreError("not a number: " + *text);
  }
  return 0;
}

std::string Row::Text(std::size_t column) const {
  const auto& value = values.at(column);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&value)) {
    char buffer[32];
    // Writes the shortest digits that read back as the same double, 0.1 as "0.1". It adds no
    // closing zero, hence the end pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *real).ptr;
    return std::string(buffer, end);
  }
  return {};
}

SchemaStep::SchemaStep(int version, std::vector<std::string> statements) {
  // Versions start at 1, because SchemaVersion gives 0 for a store without steps.
  if (version <= 0 || !SchemaSteps().emplace(version, std::move(statements)).second)
    throw std::logic_error("two schema steps of version " + std::to_string(version));
}

void Store::Migrate() {
  // Two backends that start at once on one database take turns; SQLite's transactions already do.
  const auto takeTurns = [this] {
    // PostgreSQL frees this lock when the transaction ends, so each transaction below takes it
    // anew.
    if (Kind() == "postgresql") Query("SELECT pg_advisory_xact_lock(?)", {kMigrationLock});
  };
  Transaction([&] {
    takeTurns();
    Query("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT PRIMARY KEY)");
  });
  for (const auto& [version, statements] : SchemaSteps()) {
    Transaction([&] {
      takeTurns();
      // Asked after the lock is held, since another backend may have applied the step during the
      // wait. The return leaves just this lambda, and the loop goes on.
      if (!Query("SELECT version FROM schema_version WHERE version = ?", {std::int64_t{version}}).empty()) return;
      for (const auto& statement : statements) Query(statement);
      // Recorded in the step's own transaction, so a step that fails halfway leaves no version
      // behind and is tried again next time.
      Query("INSERT INTO schema_version (version) VALUES (?)", {std::int64_t{version}});
    });
  }
}

int Store::SchemaVersion() {
  Query("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT PRIMARY KEY)");
  const auto rows = Query("SELECT MAX(version) FROM schema_version");
  // MAX over an empty table gives one row holding null, not an empty result.
  return rows.empty() || rows[0].IsNull(0) ? 0 : static_cast<int>(rows[0].Int(0));
}

// For example, "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2".
std::string ToNumberedPlaceholders(std::string_view sql) {
  std::string numbered;
  int next = 0;
  char quote = 0;
  for (const char c : sql) {
    if (quote) {
      if (c == quote) quote = 0;  // a doubled quote closes and opens again, which comes to the same
      numbered += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      numbered += c;
    } else if (c == '?') {
      numbered += "$" + std::to_string(++next);
    } else {
      numbered += c;
    }
  }
  return numbered;
}

}  // namespace backend
