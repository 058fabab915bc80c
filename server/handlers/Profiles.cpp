// Other players as the game shows them: the collection of an account for the profile popup of a board's row.
#include <charconv>

#include "net/messages/WorldScore.h"
#include "server/Backend.h"
#include "server/handlers/Accounts.h"
#include "server/handlers/Profiles.h"
#include "server/handlers/WorldScore.h"

namespace backend {
namespace {

using namespace accounts;

/// The number at the end of a key, "STAR_DRAGON12" → 12, after its family's name.
std::optional<int> SuffixNumber(std::string_view key, std::string_view family) {
  if (!key.starts_with(family)) return std::nullopt;
  const auto digits = key.substr(family.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest of the key must be digits: after the family "UNLOCK_DRAGON", the key
  // "UNLOCK_DRAGON12" gives 12, while "UNLOCK_DRAGON1X" or a key with nothing after the family
  // gives no number.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

/// The owned units of one family, with their stars and levels.
std::vector<net::DataProfileWS> Owned(const std::map<std::string, std::int64_t>& values, std::string_view family) {
  std::vector<net::DataProfileWS> units;
  // The map runs in text order, so unit 10 is listed before unit 2.
  for (const auto& [key, value] : values) {
    const auto id = SuffixNumber(key, "UNLOCK_" + std::string(family));
    // The UNLOCK_ key alone decides whether a unit is owned, and 0 means that it is not; stars or
    // levels without it list nothing.
    if (!id || value == 0) continue;
    net::DataProfileWS unit;
    unit.Id = *id;
    // The id found in UNLOCK_DRAGON12 leads to STAR_DRAGON12 and LEVEL_DRAGON12, and a missing one
    // counts as 0.
    const auto find = [&](const std::string& name) {
      const auto found = values.find(name + std::to_string(*id));
      return found == values.end() ? 0 : static_cast<std::int32_t>(found->second);
    };
    unit.Star = find("STAR_" + std::string(family));
    unit.Level = find("LEVEL_" + std::string(family));
    units.push_back(unit);
  }
  return units;
}

// The handler ignores the asker's own account: it has to be logged in, but the profile is that of
// the id asked for.
const RegisterMessage kOtherProfile("GET_OTHER_DATA_WS",
                                    LoggedIn([](Backend& backend, const Request& request, const std::string&) {
                                      const auto asked = ReadBody<net::GetOtherPlayerInfoDataRequest>(request);
                                      return Reply::Success(net::ToJsonText(ProfileOf(backend.GetStore(), asked.id)));
                                    }));

// A row of the PvP board shows the same collection.
const RegisterMessage kOtherPvpProfile("GET_OTHER_DATA_PVP",
                                       LoggedIn([](Backend& backend, const Request& request, const std::string&) {
                                         const auto asked = ReadBody<net::GetOtherPlayerPvpInfoDataRequest>(request);
                                         return Reply::Success(
                                             net::ToJsonText(ProfileOf(backend.GetStore(), asked.id)));
                                       }));

}  // namespace

net::InfoProfileWS SavedProfileOf(Store& store, std::string_view accountId) {
  std::map<std::string, std::int64_t> values;
  // Both INT and BOOL values are filed in int_value, so an unlock kept as true arrives as 1.
  // Values kept as FLO or STR have a null there and are left out.
  const auto rows = store.Query(
      "SELECT name, int_value FROM saved_values WHERE account_id = ? AND int_value IS NOT NULL AND "
      "(name LIKE 'UNLOCK_%' OR name LIKE 'STAR_%' OR name LIKE 'LEVEL_%' OR name LIKE 'DRAGON_CHOSEN%')",
      {std::string(accountId)});
  for (const auto& row : rows) values[row.Text(0)] = row.Int(1);
  net::InfoProfileWS profile;
  // The dragons must be listed before the slots are read, because the loop below marks entries of
  // this list.
  profile.Dragons = Owned(values, "DRAGON");
  profile.Pets = Owned(values, "PET");
  profile.RuneStone = Owned(values, "RUNESTONE");
  // The world-score slots: DRAGON_CHOSEN{team}WS{turn} holds the dragon of that slot.
  for (int team = 0; team < 3; ++team) {
    for (int turn = 0; turn < 3; ++turn) {
      // Team 1 and turn 2, for example, read DRAGON_CHOSEN1WS2. A slot that was never saved is
      // skipped.
      const auto slot = values.find("DRAGON_CHOSEN" + std::to_string(team) + "WS" + std::to_string(turn));
      if (slot == values.end()) continue;
      for (auto& dragon : profile.Dragons) {
        // A team of -1 is taken as not placed yet, so a dragon chosen for several slots keeps the
        // first in order of team, then turn. A slot naming a dragon that is not owned matches
        // nothing.
        if (dragon.Id != slot->second || dragon.Team != -1) continue;
        dragon.Team = team;
        dragon.Turn = turn;
      }
    }
  }
  return profile;
}

net::InfoProfileWS ProfileOf(Store& store, std::string_view accountId) {
  // A profile from RivalProfile is returned without reading the store. For other ids the saved
  // values are used, and an id without any gives empty lists and not an error.
  if (auto rival = worldscore::RivalProfile(accountId)) return *rival;
  return SavedProfileOf(store, accountId);
}

}  // namespace backend
