#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/WorldScore.h"
#include "server/Store.h"
#include "server/handlers/Accounts.h"

/// The world score's seasons and boards: a season of a set length, with its three round levels and its reward tiers
/// from content; a world board and one per country; and rivals enough on each that a player alone sees a living board.
namespace backend {
class Backend;
}

namespace backend::worldscore {

inline constexpr std::string_view kBoard = "WorldScore";
/// The PvP ratings, by season; written only by the settlement of matches.
inline constexpr std::string_view kPvpRatingBoard = "PVP";

struct SeasonPlan {
  std::int64_t firstStart = 0;  // seconds since 1970 of the first season's start
  std::int64_t seasonSeconds = 7 * 24 * 3600;
  std::int64_t maintainSeconds = 0;                     // the end of each season, in which no score is taken
  std::vector<std::array<net::DataLevelWS, 3>> rounds;  // by season, in turn
  std::vector<net::Reward> rewards;                     // by rank band
  int rivals = 40;                                      // on each board
};

/// The plan of content/backend/world-score.json beside the program, or the built-in one when there is none.
const SeasonPlan& Plan();
/// Reads a plan from its JSON text; throws for one that does not read.
SeasonPlan ReadPlan(std::string_view json);

struct Season {
  int version = 1;
  std::int64_t start = 0, end = 0, now = 0;
  bool Maintain(const SeasonPlan& plan) const { return now >= end - plan.maintainSeconds; }
};
Season SeasonAt(const SeasonPlan& plan, std::int64_t now);

/// The backend's time, in seconds since 1970: the machine's, moved by the shift an operator or a test keeps in
/// `backend_clock`.
std::int64_t Now(Store& store);

/// One row of a board before it is ranked.
struct Entry {
  std::string id, name, country, avatar;
  std::int64_t score = 0;
};

/// The rivals of a board: of the world when `country` is empty, else of that country. Their scores grow over the
/// season, to their end at its end.
std::vector<Entry> Rivals(const SeasonPlan& plan, const Season& season, std::string_view country,
                          std::string_view pictures);
std::optional<net::InfoProfileWS> RivalProfile(std::string_view id);

/// Looks for a player that the backend makes up: a name, a country code and one of the served avatars.
std::string RivalName(std::mt19937_64& random);
std::string RivalCountry(std::mt19937_64& random);
inline constexpr int kRivalAvatars = 8;
/// The address of the served pictures, as the game reaches the backend.
std::string PicturesOf(Backend& backend);

/// The file of content/backend/ of that name beside the program, or none.
std::filesystem::path ContentFile(std::string_view name);
/// "Other" for an account of no country.
std::string CountryOf(const std::string& code);
/// Adds the players who scored on the board in the season, of that country only unless it is empty.
void AddScored(Store& store, const Season& season, std::string_view board, std::string_view country,
               std::vector<Entry>& entries);
/// Highest first; equal scores by id, so that a board reads the same in every reply.
void SortRanked(std::vector<Entry>& entries);
net::DataRankingWorldScore RowOf(const Entry& entry, int rank);
/// The account's own row: at its rank, or unranked with the score given for one not on the board.
net::DataRankingWorldScore OwnRow(const std::vector<Entry>& ranked, const accounts::Account& account,
                                  std::int64_t unranked = 0);

/// The tier of a season's rewards that covers a rank, or none.
template <class Tier>
const Tier* TierOf(const std::vector<Tier>& tiers, int rank) {
  for (const auto& tier : tiers)
    if (rank >= tier.StartRank && rank <= tier.EndRank) return &tier;
  return nullptr;
}

/// A board ranked as it stood at the end of a season.
using RankedAt = std::function<std::vector<Entry>(const Season& ended)>;

/// The account's rank on `board` when the season before `season` ended, told once: whichever request of the account
/// comes first in the new season takes it, and its reward with it. Nothing when there was no season before, the account
/// was not on the board then, or the reward is taken.
std::optional<int> TakeLastSeasonRank(Store& store, const accounts::Account& account, const Season& season,
                                      std::string_view board, const RankedAt& ranked);

}  // namespace backend::worldscore
