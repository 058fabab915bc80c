/*
 * Maps rows of the accounts, devices, account_roles and saved_values tables to records, and writes
 * them back for the message handlers. A value sent by a client passes through File, which picks
 * its store, its type and one of three value columns, and KeepValue then writes the row; on the
 * way out ReadCopy sends rows through AsJson to get JSON text again. The session holds the account
 * and device of a connection, and two helpers copy them out of it. Nothing here opens a
 * transaction, so a caller whose writes must stand or fall together wraps them itself.
 */
#include "server/handlers/Accounts.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "net/messages/KeyCatalogue.h"
#include "server/Backend.h"

namespace backend::accounts {
namespace {

using Document = nlohmann::ordered_json;
using net::KeyCatalogue::KeyStore;

constexpr std::size_t kLongestKey = 200;

// ToAccount reads these columns by index, so the order here and there must change together. The
// text ends in a space because a JOIN or WHERE is appended to it.
constexpr std::string_view kAccountColumns =
    "SELECT a.id, a.display_name, a.avatar_url, a.country, a.social_id, a.data_version, a.has_copy FROM accounts a ";

Account ToAccount(const Row& row) {
  return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Int(5), row.Int(6) != 0};
}

std::optional<Account> First(const Rows& rows) {
  if (rows.empty()) return std::nullopt;
  return ToAccount(rows.front());
}

/// Where a value goes and how it is kept: booleans always go to the protected store, as the client applies them.
struct Filed {
  std::string store;
  std::string type;
  // File sets one of these three, and the type tells which. The others stay null, so an update
  // also clears the column that an earlier value of another type had used.
  Value whole = nullptr;
  Value real = nullptr;
  Value text = nullptr;
};

std::optional<Filed> File(const net::DataField& field) {
  // With exceptions off, text that is not JSON comes back as discarded, and it is refused here
  // together with a JSON null.
  const Document value = Document::parse(field.Val.text, nullptr, false);
  if (value.is_discarded() || value.is_null()) return std::nullopt;
  const auto family = net::KeyCatalogue::Classify(field.Key);
  Filed filed;
  // A key for which Classify finds no family goes to the cloud store.
  filed.store = family && family->store == KeyStore::Protected ? "protected" : "cloud";
  if (value.is_boolean()) {
    filed.store = "protected";
    filed.type = "BOOL";
    filed.whole = std::int64_t{value.get<bool>() ? 1 : 0};
  } else if (value.is_number_integer()) {
    // This test must come before is_number, which holds for integers too: 5 is filed as INT, 5.0
    // as FLO.
    filed.type = "INT";
    filed.whole = value.get<std::int64_t>();
  } else if (value.is_number()) {
    filed.type = "FLO";
    filed.real = value.get<double>();
  } else if (value.is_string()) {
    filed.type = "STR";
    filed.text = value.get<std::string>();
  } else {
    // An array or object is kept as its JSON text, so AsJson later gives it back as a JSON string
    // holding that text.
    filed.type = "STR";
    filed.text = value.dump(-1, ' ', false, Document::error_handler_t::replace);
  }
  return filed;
}

// The indexes follow ReadCopy's SELECT: 2 is the type, 3 to 5 the value columns. Bytes that are
// not UTF-8 are replaced, where dump would otherwise throw.
std::string AsJson(const Row& row) {
  const std::string type = row.Text(2);
  Document value;
  if (type == "BOOL") {
    value = row.Int(3) != 0;
  } else if (type == "INT") {
    value = row.Int(3);
  } else if (type == "FLO") {
    value = row.Real(4);
  } else {
    value = row.Text(5);
  }
  return value.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

void Require(bool condition, std::string_view what) {
  if (!condition) throw BadRequest(std::string(what));
}

std::optional<std::string> LoggedInAccount(Backend& backend, const Request& request) {
  std::string account;
  // The name is copied out because the session is reached only inside the callback. An empty
  // account counts as not logged in.
  backend.WithSession(request.connection, [&account](Session& session) { account = session.account; });
  if (account.empty()) return std::nullopt;
  return account;
}

std::string LoggedInDevice(Backend& backend, const Request& request) {
  std::string device;
  backend.WithSession(request.connection, [&device](Session& session) { device = session.values["device"]; });
  return device;
}

Reply NotLoggedIn() { return Reply::Failure(kErrorNotLogin, "log in first"); }

std::optional<Account> FindAccount(Store& store, std::string_view id) {
  return First(store.Query(std::string(kAccountColumns) + "WHERE a.id = ?", {std::string(id)}));
}

std::optional<Account> AccountOfDevice(Store& store, std::string_view deviceId) {
  return First(store.Query(std::string(kAccountColumns) + "JOIN devices d ON d.account_id = a.id WHERE d.device_id = ?",
                           {std::string(deviceId)}));
}

Account CreateAccount(Store& store, std::string_view deviceId) {
  // The record is not read back from the table: apart from its id it carries Account's defaults,
  // version 0 and no copy, which makes login ask for an upload.
  Account account{.id = RandomHex(16)};
  store.Query("INSERT INTO accounts (id, created) VALUES (?, ?)", {account.id, Now()});
  AttachDevice(store, deviceId, account.id);
  return account;
}

net::UserRole RoleOf(Store& store, std::string_view accountId) {
  const auto rows = store.Query("SELECT role FROM account_roles WHERE account_id = ?", {std::string(accountId)});
  // The role is stored as its number, so renumbering UserRole would change the meaning of rows
  // already kept.
  return rows.empty() ? net::UserRole::Player : static_cast<net::UserRole>(rows[0].Int(0));
}

void SetRole(Store& store, std::string_view accountId, net::UserRole role) {
  store.Query(
      "INSERT INTO account_roles (account_id, role) VALUES (?, ?) ON CONFLICT (account_id) DO UPDATE SET role = "
      "excluded.role",
      {std::string(accountId), std::int64_t{static_cast<std::int32_t>(role)}});
}

void AttachDevice(Store& store, std::string_view deviceId, std::string_view accountId) {
  // A device belongs to one account at a time: attaching it again moves it, or only renews
  // last_login when the account is the same.
  store.Query(
      "INSERT INTO devices (device_id, account_id, last_login) VALUES (?, ?, ?) "
      "ON CONFLICT (device_id) DO UPDATE SET account_id = excluded.account_id, last_login = excluded.last_login",
      {std::string(deviceId), std::string(accountId), Now()});
}

SavedCopy ReadCopy(Store& store, std::string_view accountId) {
  SavedCopy copy;
  const Rows rows = store.Query(
      "SELECT name, store, type, int_value, real_value, text_value FROM saved_values WHERE account_id = ? ORDER BY "
      "name",
      {std::string(accountId)});
  for (const Row& row : rows) {
    const std::string name = row.Text(0);
    copy.data[name] = net::AnyJson::Of(AsJson(row));
    if (row.Text(1) == "protected") {
      // A protected key is listed with its type in front, as in "INT|" and the name, while the
      // other list holds bare names.
      copy.protectedKey.push_back(row.Text(2) + "|" + name);
    } else {
      copy.allKey.push_back(name);
    }
  }
  return copy;
}

bool KeepValue(Store& store, std::string_view accountId, const net::DataField& field, std::int64_t changeNumber) {
  if (field.Key.empty() || field.Key.size() > kLongestKey) return false;
  const auto filed = File(field);
  if (!filed) return false;
  // The WHERE lets only a higher change number overwrite a row: with 7 kept, 7 or 6 changes
  // nothing and 8 replaces it. RETURNING gives a row only if one was written, which is how the
  // caller learns the outcome.
  const Rows kept = store.Query(
      "INSERT INTO saved_values (account_id, name, store, type, int_value, real_value, text_value, change_number) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, name) DO UPDATE SET store = excluded.store, "
      "type = excluded.type, int_value = excluded.int_value, real_value = excluded.real_value, "
      "text_value = excluded.text_value, change_number = excluded.change_number "
      "WHERE saved_values.change_number < excluded.change_number RETURNING name",
      {std::string(accountId), field.Key, filed->store, filed->type, filed->whole, filed->real, filed->text,
       changeNumber});
  return !kept.empty();
}

void ReplaceCopy(Store& store, std::string_view accountId, const std::map<std::string, net::DataField>& values,
                 std::int64_t dataVersion) {
  // Deleting first drops keys that the upload lacks, and leaves no old change number that could
  // hold back the new rows.
  store.Query("DELETE FROM saved_values WHERE account_id = ?", {std::string(accountId)});
  // All values get the same change number, so a later single change must be numbered above
  // dataVersion to replace one. A value that KeepValue refuses is left out without stopping the
  // rest.
  for (const auto& [number, field] : values) KeepValue(store, accountId, field, dataVersion);
  store.Query("UPDATE accounts SET data_version = ?, has_copy = 1 WHERE id = ?", {dataVersion, std::string(accountId)});
}

std::string RandomHex(int digits) {
  thread_local std::random_device source;
  std::string text;
  // The range of random_device is a power of two, so the remainder favours no digit. Each digit
  // carries 4 bits, and a count of zero or less gives empty text.
  for (int digit = 0; digit < digits; ++digit) text.push_back("0123456789abcdef"[source() % 16]);
  return text;
}

std::string Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  // The time is UTC in fixed-width fields, largest unit first, so comparing the texts compares the
  // times.
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace backend::accounts
