/*
 * Logs a device in by its id and tells it what its account holds. The handler first looks for a
 * refusal through StandIn, then finds or creates the account and builds the profile in one
 * transaction. Last it puts the account and the device in the session, where the handlers that
 * need a login look for them.
 */
#include "net/messages/KeyCatalogue.h"
#include "server/Backend.h"
#include "server/handlers/Accounts.h"

namespace backend {
namespace {

using namespace accounts;

constexpr std::size_t kLongestDeviceId = 128;
constexpr int kBanned = 1002;
constexpr int kOtherDevice = 1003;
constexpr int kUpdateRequired = 1008;

/// A refusal switched on for this device, or for every one.
std::optional<Reply> StandIn(Store& store, std::string_view deviceId) {
  // Rows come in the alphabetical order of kind, and the first known one decides: a ban goes
  // before other_device, and that before update_required. A row for '*' weighs the same as one for
  // the device.
  const Rows rows = store.Query(
      "SELECT kind, message, clear_data FROM stand_ins WHERE device_id = ? OR device_id = '*' ORDER BY kind",
      {std::string(deviceId)});
  for (const Row& row : rows) {
    const std::string kind = row.Text(0);
    ErrorRecord error;
    error.message = row.Text(1);
    if (kind == "update_required") {
      error.code = kUpdateRequired;
    } else if (kind == "ban") {
      error.code = kBanned;
      error.clearData = row.Int(2) != 0;
    } else if (kind == "other_device") {
      error.code = kOtherDevice;
    } else {
      // An unknown kind is passed over, so a later row can still refuse.
      continue;
    }
    return Reply::Failure(error);
  }
  return std::nullopt;
}

/// What a device is told of its account at login: a new one asks for everything, and a newer copy than the device's
/// comes with the reply.
net::ProfileModel ProfileOf(Store& store, const Account& account, int deviceVersion, bool isNew) {
  net::ProfileModel profile;
  profile.ZentorId = account.id;
  profile.DisplayName = account.displayName;
  profile.AvatarUrl = account.avatarUrl;
  profile.CountryCode = account.country;
  profile.FacebookId = account.socialId;
  profile.DataVersion = static_cast<std::int32_t>(account.dataVersion);
  profile.NewlyCreated = isNew;
  profile.UserRole = RoleOf(store, account.id);
  // The upload is asked for at each login until ReplaceCopy has marked a whole copy.
  if (!account.hasCopy) {
    profile.UploadAll = true;
    profile.AllKey = net::KeyCatalogue::AllKey();
    profile.ProtectedKey = net::KeyCatalogue::ProtectedKey();
  } else if (account.dataVersion > deviceVersion) {
    // An account at 12 sends its values to a device at 10. A device at 12 or above gets no values
    // and no key lists.
    SavedCopy copy = ReadCopy(store, account.id);
    profile.Data = std::move(copy.data);
    profile.AllKey = std::move(copy.allKey);
    profile.ProtectedKey = std::move(copy.protectedKey);
  }
  return profile;
}

const RegisterMessage kLogin("MOBILE_LOGIN_REQUEST", [](Backend& backend, const Request& request) {
  const auto login = ReadBody<net::MobileLoginRequest>(request);
  Require(!login.DeviceId.empty() && login.DeviceId.size() <= kLongestDeviceId, "DeviceId is missing or too long");
  Store& store = backend.GetStore();
  // Refusing before the transaction means that a refused device gets no account.
  if (auto refusal = StandIn(store, login.DeviceId)) return *refusal;
  net::ProfileModel profile;
  store.Transaction([&] {
    const auto known = AccountOfDevice(store, login.DeviceId);
    const Account account = known ? *known : CreateAccount(store, login.DeviceId);
    // CreateAccount has attached a new device already; for a known one this renews last_login.
    if (known) AttachDevice(store, login.DeviceId, account.id);
    profile = ProfileOf(store, account, login.DataVersion, !known);
  });
  backend.WithSession(request.connection, [&](Session& session) {
    session.account = profile.ZentorId;
    session.values["device"] = login.DeviceId;
  });
  return Reply::Success(net::ToJsonText(profile));
});

}  // namespace
}  // namespace backend
