/*
 * Answers the PvP ranking request. Top takes the current season from the world score's clock,
 * ranks the stored ratings together with generated rivals and cuts one page of rows from that
 * list. The reward tiers come from a plan that is read once and then shared by all requests. Last
 * season's rank is not stored anywhere: AddLastSeason ranks the ended season again with the same
 * functions.
 */
#include "server/handlers/PvpBoard.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "server/Backend.h"
#include "server/handlers/Accounts.h"

namespace backend::pvpboard {
namespace {

using namespace accounts;
using worldscore::Entry;
using worldscore::Season;
using Json = nlohmann::json;

constexpr int kTopRows = 50;
/// The rivals' ratings run from the middle bands to the masters'.
constexpr std::int64_t kLowestRivalRating = 600;
constexpr std::int64_t kWorldScorePerRatingPoint = 16;

PvpPlan BuiltInPlan() {
  return ReadPlan(R"({"rewards": [{"StartRank": 1, "EndRank": 1, "DisplayRank": "1",
    "Gifts": [{"RewardId": 1, "Amount": 500}]}]})");
}

// An empty country ranks the whole world, any other only that country's rivals and players.
// Sorting has to wait until both groups are in, because callers read a rank as the position in
// this list plus one.
std::vector<Entry> Ranked(Store& store, const Season& season, std::string_view country, std::string_view pictures) {
  auto entries = Rivals(season, country, pictures);
  worldscore::AddScored(store, season, kBoard, country, entries);
  worldscore::SortRanked(entries);
  return entries;
}

/// Last season's reward, the first time that the account asks in a new season, when it was rated in that one.
void AddLastSeason(Backend& backend, const Account& account, const Season& season, net::InfoRankingPvp1vs1& reply) {
  // The ranking lambda runs only when no reward of that season is recorded as sent, which spares
  // later requests a second full ranking. It ranks the world, with an empty country, even when the
  // request asked for a country board.
  const auto rank = worldscore::TakeLastSeasonRank(
      backend.GetStore(), account, season, kBoard,
      [&](const Season& ended) { return Ranked(backend.GetStore(), ended, "", worldscore::PicturesOf(backend)); });
  if (!rank) return;
  reply.LastRank = *rank;
  if (const net::RewardPvp* tier = worldscore::TierOf(Plan().rewards, *rank)) {
    net::LastSeasonRewardsPvp reward;
    reward.lastRank = *rank;
    reward.Gifts = tier->Gifts;
    reply.LastSeasonRewards = reward;
  }
}

}  // namespace

PvpPlan ReadPlan(std::string_view text) {
  const Json json = Json::parse(text);
  PvpPlan plan;
  for (const Json& tier : json.at("rewards")) {
    net::RewardPvp reward;
    reward.StartRank = tier.at("StartRank");
    reward.EndRank = tier.at("EndRank");
    reward.DisplayRank = tier.at("DisplayRank");
    for (const Json& gift : tier.at("Gifts")) {
      net::GiftPvp given;
      given.RewardId = gift.at("RewardId");
      given.Amount = gift.at("Amount");
      reward.Gifts.push_back(given);
    }
    plan.rewards.push_back(reward);
  }
  return plan;
}

const PvpPlan& Plan() {
  static const PvpPlan plan = [] {
    // The result is kept for the life of the process, so a changed file takes effect after a
    // restart. A file that is present but does not parse throws; only an absent one selects the
    // built-in plan.
    const auto file = worldscore::ContentFile("pvp-season.json");
    if (file.empty()) return BuiltInPlan();
    std::ifstream in(file);
    return ReadPlan(std::string(std::istreambuf_iterator<char>(in), {}));
  }();
  return plan;
}

std::vector<Entry> Rivals(const Season& season, std::string_view country, std::string_view pictures) {
  const worldscore::SeasonPlan& plan = worldscore::Plan();
  auto rivals = worldscore::Rivals(plan, season, country, pictures);
  // A rating is not earned from nothing each season as a score is: the rivals start the season where they stood.
  Season ended = season;
  ended.now = season.end;
  const auto atEnd = worldscore::Rivals(plan, ended, country, pictures);
  // Both lists come from the same plan and season, so index i is the same rival in each. The
  // rating follows the mean of the score now and at the season's end: a rival that ends on 32000
  // starts at 600 + 32000 / 32 = 1600 and finishes at 600 + 64000 / 32 = 2600.
  for (std::size_t i = 0; i < rivals.size(); ++i)
    rivals[i].score = kLowestRivalRating + (atEnd[i].score + rivals[i].score) / (2 * kWorldScorePerRatingPoint);
  return rivals;
}

Reply Top(Backend& backend, const net::LeaderBoardRequest& asked, const std::string& accountId) {
  Store& store = backend.GetStore();
  const worldscore::SeasonPlan& seasons = worldscore::Plan();
  const Season season = worldscore::SeasonAt(seasons, worldscore::Now(store));
  const auto account = FindAccount(store, accountId);
  if (!account) throw BadRequest("no such account");
  const std::string country = asked.Country ? worldscore::CountryOf(account->country) : "";
  const auto ranked = Ranked(store, season, country, worldscore::PicturesOf(backend));

  net::InfoRankingPvp1vs1 reply;
  reply.Name = std::string(kBoard);
  reply.Version = season.version;
  // A start past the end gives an empty page and a negative one begins at the top; YourData is
  // filled in either way.
  const int from = std::clamp(asked.StartPosition, 0, static_cast<int>(ranked.size()));
  for (int i = from; i < std::min<int>(from + kTopRows, static_cast<int>(ranked.size())); ++i)
    reply.Data.push_back(worldscore::RowOf(ranked[i], i + 1));
  // A player with no match this season holds the rating that a season starts from.
  reply.YourData = worldscore::OwnRow(ranked, *account, backend.Options().pvpStartRating);
  reply.Rewards = Plan().rewards;
  const auto& rounds = seasons.rounds[static_cast<std::size_t>(season.version - 1) % seasons.rounds.size()];
  reply.Level.assign(rounds.begin(), rounds.end());
  reply.Maintain = season.Maintain(seasons);
  reply.TimeRemain = std::max<std::int64_t>(0, season.end - seasons.maintainSeconds - season.now);
  reply.MaintainTime = reply.Maintain ? season.end - season.now : 0;
  reply.nextReset = std::to_string(season.end);
  AddLastSeason(backend, *account, season, reply);
  return Reply::Success(net::ToJsonText(reply));
}

}  // namespace backend::pvpboard
