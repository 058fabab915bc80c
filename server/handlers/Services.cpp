/*
 * Serves small messages that need little more than one statement on the store. A handler that
 * writes first resolves the account from the connection's login, so the body never says whose row
 * changes.
 */
#include <nlohmann/json.hpp>

#include "server/Backend.h"
#include "server/handlers/Accounts.h"

namespace backend {
namespace {

using namespace accounts;

constexpr std::size_t kLongestName = 32;
// Bytes kept of a log text or push token. Longer ones are cut and still stored, whereas a display
// name over its limit is refused.
constexpr std::size_t kLongestLogText = 2000;

const RegisterMessage kTime("GET_TIME", [](Backend&, const Request&) {
  net::GetServerTimeResponse reply;
  reply.timeServer = Now();
  return Reply::Success(net::ToJsonText(reply));
});

// Returns no reply of its own: the settings go out as a push on the connection that asked. An
// empty table still pushes, with no entries.
const RegisterAsyncMessage kRemoteConfig("GET_REMOTE_CONFIG", [](Backend& backend, const Request& request) {
  net::RemoteConfigResponse config;
  for (const Row& row : backend.GetStore().Query("SELECT name, value FROM remote_config ORDER BY name")) {
    config.Data[row.Text(0)] = row.Text(1);
  }
  backend.Push(request.connection, net::RemoteConfigResponse::kPush, net::ToJsonText(config));
});

const RegisterMessage kLog("LOG_DONG_BO", [](Backend& backend, const Request& request) -> Reply {
  const auto account = LoggedInAccount(backend, request);
  if (!account) return NotLoggedIn();
  const auto entry = ReadBody<net::LogDongbo>(request);
  const auto cut = [](const std::string& text) { return text.substr(0, kLongestLogText); };
  backend.GetStore().Query("INSERT INTO client_logs (account_id, at, reason, action, note) VALUES (?, ?, ?, ?, ?)",
                           {*account, Now(), cut(entry.Reason), cut(entry.Action), cut(entry.Note)});
  return Reply::Success();
});

// Shared by the two messages that carry a new display name, so both keep the same limits and need
// the same login.
Reply Rename(Backend& backend, const Request& request, const std::string& name) {
  const auto account = LoggedInAccount(backend, request);
  if (!account) return NotLoggedIn();
  Require(!name.empty() && name.size() <= kLongestName, "DisplayName must have 1 to 32 characters");
  backend.GetStore().Query("UPDATE accounts SET display_name = ? WHERE id = ?", {name, *account});
  return Reply::Success();
}

const RegisterMessage kSetName("SET_NAME", [](Backend& backend, const Request& request) {
  return Rename(backend, request, ReadBody<net::SetNameRequest>(request).DisplayName);
});

const RegisterMessage kDisplayName("UPDATE_DISPLAY_NAME", [](Backend& backend, const Request& request) {
  return Rename(backend, request, ReadBody<net::UpdateUserProfileRequest>(request).DisplayName);
});

const RegisterMessage kPushToken("UPDATE_DEVICE_TOKEN", [](Backend& backend, const Request& request) -> Reply {
  if (!LoggedInAccount(backend, request)) return NotLoggedIn();
  const auto token = ReadBody<net::UpdateDeviceToken>(request);
  // The token belongs to the device, not the account, so an account with several devices keeps one
  // for each. A plain UPDATE: it changes an existing device row and never adds one.
  backend.GetStore().Query("UPDATE devices SET push_token = ? WHERE device_id = ?",
                           {token.PushToken.substr(0, kLongestLogText), LoggedInDevice(backend, request)});
  return Reply::Success();
});

}  // namespace
}  // namespace backend
