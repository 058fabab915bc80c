/*
 * Answers the messages that upload, change and read an account's saved values, and records events
 * and scores. Each handler is registered under its message name by a constant, and all but the key
 * list go through LoggedIn, which supplies the account. A whole upload replaces the copy, while
 * private changes and cloud updates go through KeepValue one by one, where the change number
 * decides. These paths also keep the account's data_version, which login compares with the
 * device's, so the values and the version are written in one transaction.
 */
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "net/messages/KeyCatalogue.h"
#include "server/Backend.h"
#include "server/handlers/Accounts.h"

namespace backend {
namespace {

using namespace accounts;

/// A change number, or nothing for text that is not one.
std::optional<std::int64_t> ChangeNumber(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit, hence the check of the end: "12a"
  // reads as 12 but is refused for what is left. Empty text and numbers beyond 64 bits come back
  // as errors, and a negative number is refused as well.
  if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
  return number;
}

const RegisterMessage kUploadAll("DEVICE_UPLOAD_REQUEST",
                                 LoggedIn([](Backend& backend, const Request& request, const std::string& account) {
                                   const auto upload = ReadBody<net::DeviceDataRequest>(request);
                                   Store& store = backend.GetStore();
                                   // ReplaceCopy deletes before it inserts, so without the
                                   // transaction a failure midway would leave the account with
                                   // part of its values or none.
                                   store.Transaction(
                                       [&] { ReplaceCopy(store, account, upload.Data, upload.DataVersion); });
                                   return Reply::Success();
                                 }));

// Changes are taken in the order of their numbers; one that is not newer than what is kept of its key (a change sent
// again after a lost reply) changes nothing. The reply goes only once all are stored.
const RegisterMessage kChanges("UPDATE_PRIVATE_DATA_V1",
                               LoggedIn([](Backend& backend, const Request& request, const std::string& account) {
                                 const auto upload = ReadBody<net::UpdatePrivateDataV1Request>(request);
                                 // The pointers refer to fields inside upload, which must stay
                                 // alive and unchanged until the transaction is done.
                                 std::vector<std::pair<std::int64_t, const net::DataField*>> changes;
                                 for (const auto& [number, field] : upload.Data) {
                                   // An entry whose number does not read is skipped, and the
                                   // others are still taken.
                                   if (const auto change = ChangeNumber(number)) changes.emplace_back(*change, &field);
                                 }
                                 // The order comes from the parsed numbers, since as text "10"
                                 // would stand before "9".
                                 std::ranges::sort(changes, {}, [](const auto& change) { return change.first; });
                                 Store& store = backend.GetStore();
                                 store.Transaction([&] {
                                   std::int64_t latest = 0;
                                   for (const auto& [number, field] : changes) {
                                     KeepValue(store, account, *field, number);
                                     // The highest number counts even if KeepValue refused that
                                     // change, as it does for one sent again.
                                     latest = std::max(latest, number);
                                   }
                                   // The version only moves up here: with 12 stored, a repeated
                                   // batch that ends at 9 matches no row. A batch without a usable
                                   // number leaves latest at 0, which is not above a stored 0.
                                   store.Query("UPDATE accounts SET data_version = ? WHERE id = ? AND data_version < ?",
                                               {latest, account, latest});
                                 });
                                 return Reply::Success();
                               }));

const RegisterMessage kEvents("EVENT_STREAM_REQUEST",
                              LoggedIn([](Backend& backend, const Request& request, const std::string& account) {
                                const auto event = ReadBody<net::EventStreamRequest>(request);
                                // A missing id or name throws BadRequest before anything is
                                // written; the id is needed to recognise a repeated event.
                                Require(!event.Event_ID.empty() && !event.Event_Name.empty(),
                                        "Event_ID and Event_Name are needed");
                                nlohmann::ordered_json data = nlohmann::ordered_json::object();
                                for (const auto& [name, value] : event.Data)
                                  data[name] = nlohmann::ordered_json::parse(value.text, nullptr, false);
                                // An event is stored once per account and id. Sending it again
                                // writes nothing and still gets a success, so a client can repeat
                                // it after a lost reply.
                                backend.GetStore().Query(
                                    "INSERT INTO player_events (account_id, event_id, name, data) VALUES (?, ?, ?, ?) "
                                    "ON CONFLICT (account_id, event_id) DO NOTHING",
                                    {account, event.Event_ID, event.Event_Name,
                                     data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)});
                                return Reply::Success();
                              }));

const RegisterMessage kCloudValue("GET_CLOUD_DATA_REQUEST",
                                  LoggedIn([](Backend& backend, const Request& request, const std::string& account) {
                                    const auto asked = ReadBody<net::ClouDataRequest>(request);
                                    const SavedCopy copy = ReadCopy(backend.GetStore(), account);
                                    net::CloudDataResponse reply;
                                    const auto found = copy.data.find(asked.Key);
                                    // A key that has no saved value is answered with the default
                                    // that came in the request.
                                    reply.Data = found == copy.data.end() ? asked.Default : found->second;
                                    return Reply::Success(net::ToJsonText(reply));
                                  }));

const RegisterMessage kUpdateCloudValue(
    "UPDATE_CLOUD_DATA_REQUEST", LoggedIn([](Backend& backend, const Request& request, const std::string& account) {
      const auto update = ReadBody<net::UpdateCloudDataRequest>(request);
      Store& store = backend.GetStore();
      // The sum depends on the kept value, so reading it, writing the result and raising the
      // version belong to one transaction.
      store.Transaction([&] {
        net::AnyJson value = update.Value;
        const SavedCopy copy = ReadCopy(store, account);
        const auto found = copy.data.find(update.Key);
        const auto added = nlohmann::ordered_json::parse(update.Value.text, nullptr, false);
        // Adding needs an integer on both sides: 40 kept and 5 sent as ADDED gives 45. For another
        // update type, a key not kept yet or a value that is no integer, the sent value simply
        // replaces what is there.
        if (update.UpdateType == net::AggregateType::ADDED && found != copy.data.end() && added.is_number_integer()) {
          const auto kept = nlohmann::ordered_json::parse(found->second.text, nullptr, false);
          if (kept.is_number_integer())
            value = net::AnyJson::Of(std::to_string(kept.get<std::int64_t>() + added.get<std::int64_t>()));
        }
        // Going one above the account's version gets the value past KeepValue's test: at version
        // 12 it is filed under 13, which beats a kept number of 12 or less.
        const auto version = FindAccount(store, account)->dataVersion + 1;
        KeepValue(store, account, net::DataField(update.Key, value), version);
        store.Query("UPDATE accounts SET data_version = ? WHERE id = ?", {version, account});
      });
      return Reply::Success();
    }));

// No login is needed, as both lists come from the catalogue and not from an account.
const RegisterMessage kAllKeys("ALL_KEY_REQUEST", [](Backend&, const Request&) {
  net::AllKeyResponse reply;
  reply.AllKey = net::KeyCatalogue::AllKey();
  reply.ProtectedKey = net::KeyCatalogue::ProtectedKey();
  return Reply::Success(net::ToJsonText(reply));
});

const RegisterMessage kScore("UPDATE_SCORE_REQUEST",
                             LoggedIn([](Backend& backend, const Request& request, const std::string& account) {
                               const auto score = ReadBody<net::UpdateScoreRequest>(request);
                               Require(!score.Key.empty(), "Key is needed");
                               // The last score sent replaces the kept one, even if it is lower.
                               backend.GetStore().Query(
                                   "INSERT INTO scores (account_id, name, value) VALUES (?, ?, ?) "
                                   "ON CONFLICT (account_id, name) DO UPDATE SET value = excluded.value",
                                   {account, score.Key, std::int64_t{score.Value}});
                               return Reply::Success();
                             }));

}  // namespace
}  // namespace backend
