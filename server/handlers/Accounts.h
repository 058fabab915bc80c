#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/Catalogue.h"
#include "server/MessageRegistry.h"
#include "server/Store.h"

/// What the handlers share: the accounts, their devices and their saved values, each value kept in its own store and
/// type.
namespace backend::accounts {

/// A request's body as its record; a body that does not read is a bad request.
template <class R>
R ReadBody(const Request& request) {
  R record;
  if (const net::ReadError error = net::ReadRecord(request.body, record))
    throw BadRequest(request.name + ": " + error.what);
  return record;
}

void Require(bool condition, std::string_view what);

/// The account that the connection has logged in to, if any.
std::optional<std::string> LoggedInAccount(Backend& backend, const Request& request);
/// The device that the connection has logged in from.
std::string LoggedInDevice(Backend& backend, const Request& request);
Reply NotLoggedIn();

/// A handler that runs only for a logged-in connection, with its account; the rest are told to log in.
template <class Handle>
MessageHandler LoggedIn(Handle handle) {
  return [handle](Backend& backend, const Request& request) -> Reply {
    const auto account = LoggedInAccount(backend, request);
    if (!account) return NotLoggedIn();
    return handle(backend, request, *account);
  };
}

struct Account {
  std::string id;
  std::string displayName{};
  std::string avatarUrl{};
  std::string country{};
  std::string socialId{};
  std::int64_t dataVersion = 0;
  bool hasCopy = false;
};

std::optional<Account> FindAccount(Store& store, std::string_view id);
std::optional<Account> AccountOfDevice(Store& store, std::string_view deviceId);
/// A new account for a device that the backend has not seen.
Account CreateAccount(Store& store, std::string_view deviceId);
void AttachDevice(Store& store, std::string_view deviceId, std::string_view accountId);

/// The saved values of an account as the client applies them, with the keys of each store.
struct SavedCopy {
  std::map<std::string, net::AnyJson> data;
  std::vector<std::string> allKey;
  std::vector<std::string> protectedKey;
};
SavedCopy ReadCopy(Store& store, std::string_view accountId);

/// Files one value under its change number, unless a later change of that key is kept already; whether it was kept.
bool KeepValue(Store& store, std::string_view accountId, const net::DataField& field, std::int64_t changeNumber);
/// Replaces all of an account's values by a device's whole copy.
void ReplaceCopy(Store& store, std::string_view accountId, const std::map<std::string, net::DataField>& values,
                 std::int64_t dataVersion);

/// An account's role: a player's unless an operator gave it another.
net::UserRole RoleOf(Store& store, std::string_view accountId);
void SetRole(Store& store, std::string_view accountId, net::UserRole role);

std::string RandomHex(int digits);
std::string Now();

}  // namespace backend::accounts
