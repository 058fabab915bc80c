/*
 * Runs the store's SQL over one libpqxx connection. Outside a transaction a statement gets a
 * short-lived nontransaction; inside one, `work` is set and Query joins it. Transaction holds the
 * mutex for its whole length, so other threads wait, and the mutex is recursive so that the body
 * can call Query on the same thread.
 */
#include <mutex>
#include <pqxx/pqxx>

#include "server/Store.h"

namespace backend {
namespace {

// Type numbers of the PostgreSQL catalogue that come back as numbers.
constexpr pqxx::oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700;

/// One connection, held by one thread at a time; a transaction holds it throughout.
class PostgresStore final : public Store {
 public:
  // The function try block also catches a failure of the connection member's own constructor.
  explicit PostgresStore(const std::string& connectionInfo) try : connection(connectionInfo) {
    Query("SET client_min_messages = warning");
  } catch (const pqxx::failure& error) {
    throw StoreError(std::string("cannot reach PostgreSQL: ") + error.what());
  }

  std::string_view Kind() const override { return "postgresql"; }

  Rows Query(std::string_view sql, const std::vector<Value>& params = {}) override {
    std::lock_guard lock(mutex);
    try {
      if (work) return Run(*work, sql, params);
      pqxx::nontransaction single(connection);
      return Run(single, sql, params);
    } catch (const pqxx::failure& error) {
      throw StoreError(std::string(error.what()) + ": " + std::string(sql));
    }
  }

  void Transaction(const std::function<void()>& body) override {
    std::unique_lock lock(mutex);
    // A nested call runs its body in the open transaction without a savepoint, so an inner
    // exception undoes nothing until it reaches the outer call.
    if (work) return body();
    try {
      work.emplace(connection);
    } catch (const pqxx::failure& error) {
      throw StoreError(std::string("cannot begin: ") + error.what());
    }
    try {
      body();
      work->commit();
    } catch (const pqxx::failure& error) {
      work.reset();
      throw StoreError(error.what());
    } catch (...) {
      work.reset();  // rolls back
      throw;
    }
    // Must be cleared, or the next Query would use the finished transaction and the next
    // Transaction would take itself for a nested one.
    work.reset();
  }

 private:
  static Rows Run(pqxx::transaction_base& transaction, std::string_view sql, const std::vector<Value>& params) {
    // Sized in advance so that the strings do not move: pointers refers into them. An entry left
    // at nullptr is sent as SQL NULL.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> pointers(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (std::holds_alternative<std::nullptr_t>(params[i])) continue;
      texts[i] = Row{{params[i]}}.Text(0);
      // Values travel as C strings, which end at the first zero byte, so the rest of such a text
      // would be lost.
      if (texts[i].find('\0') != std::string::npos) throw StoreError("a text with a zero byte cannot be stored");
      pointers[i] = texts[i].c_str();
    }
    const auto result =
        transaction.exec_params(ToNumberedPlaceholders(sql), pqxx::prepare::make_dynamic_params(pointers));
    Rows rows;
    for (const auto& found : result) {
      Row row;
      for (const auto& field : found) row.values.push_back(Read(field));
      rows.push_back(std::move(row));
    }
    return rows;
  }

  static Value Read(const pqxx::field& field) {
    if (field.is_null()) return nullptr;
    switch (field.type()) {
      case kBool:
        // PostgreSQL writes booleans as "t" and "f"; they become 1 and 0.
        return std::int64_t{field.c_str()[0] == 't'};
      case kInt2:
      case kInt4:
      case kInt8:
        return field.as<std::int64_t>();
      case kFloat4:
      case kFloat8:
      // A SUM over BIGINT is NUMERIC in PostgreSQL, so it arrives as a double, and Row::Int turns
      // it back into a whole number.
      case kNumeric:
        return field.as<double>();
      default:
        return std::string(field.c_str(), field.size());
    }
  }

  pqxx::connection connection;
  std::optional<pqxx::work> work;
  std::recursive_mutex mutex;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& connectionInfo) {
  return std::make_unique<PostgresStore>(connectionInfo);
}

}  // namespace backend
