/*
 * Runs the seasonal leaderboards: it works out the season from a clock and a plan, stores the
 * players' scores for each board and season, and ranks them on request. Nothing resets at a
 * season's end; the season number is part of the key, so a new season simply starts with no rows.
 * Rivals are not stored either: they are computed again for each request from seeds made of their
 * id and season, which makes an ended season reproducible. TakeLastSeasonRank relies on this to
 * rank last season afterwards, and the PvP board reuses the same seasons, rivals and sorting.
 */
#include "server/handlers/WorldScore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "server/Backend.h"
#include "server/handlers/Accounts.h"
#include "server/handlers/Profiles.h"
#include "server/handlers/PvpBoard.h"

namespace backend::worldscore {
namespace {

using namespace accounts;
using Json = nlohmann::json;

constexpr int kTopRows = 50;
constexpr int kAround = 3;  // rows above and below the player's own on the board around them
// Bounds one reported score, not the stored total. Added scores can grow past it in their BIGINT
// column: 22 reports of 100000000 pass INT32_MAX, which is why replies cap the value.
constexpr std::int64_t kMostScore = 100000000;
constexpr std::size_t kLongestBoardName = 32;

// The primary keys carry logic: the one on board_scores lets a score be inserted or updated in one
// statement, and the one on season_rewards_sent lets a reward be claimed once. PvP ratings are
// rows of board_scores too. backend_clock has no key, and its rows add up.
const SchemaStep kBoards(
    500,
    {"CREATE TABLE IF NOT EXISTS board_scores (board TEXT NOT NULL, season BIGINT NOT NULL, account_id TEXT NOT NULL, "
     "score BIGINT NOT NULL, PRIMARY KEY (board, season, account_id))",
     // The seasons whose reward an account has been sent.
     "CREATE TABLE IF NOT EXISTS season_rewards_sent (account_id TEXT NOT NULL, board TEXT NOT NULL, season BIGINT NOT "
     "NULL, PRIMARY KEY (account_id, board, season))",
     // Seconds by which the backend's clock runs ahead of the machine's, as an operator or a test sets it.
     "CREATE TABLE IF NOT EXISTS backend_clock (shift_seconds BIGINT NOT NULL)"});

// The text is read as UTC, so the season's boundaries do not depend on the machine's time zone.
std::int64_t ParseMoment(const std::string& text) {
  std::tm parts{};
  if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts)) throw std::runtime_error("not a moment: " + text);
  return timegm(&parts);
}

// Goes through ReadPlan, so the built-in plan passes the same checks as a file. With a single
// entry in rounds, every season gets the same three.
SeasonPlan BuiltInPlan() {
  return ReadPlan(R"({"firstStart": "2026-01-05 00:00:00", "seasonDays": 7, "maintainMinutes": 0,
    "rounds": [[{"Level": 4, "Bonus": 1}, {"Level": 7, "Bonus": 2}, {"Level": 10, "Bonus": 3}]],
    "rewards": [{"StartRank": 1, "EndRank": 1, "DisplayRank": "1", "RewardId": 2, "Amount": 500}]})");
}

}  // namespace

// For a program in /opt/game/bin this tries /opt/game/bin/content/backend first, then
// /opt/game/share/pyrelune/content/backend. An empty path means that neither has the file, and the
// plans then use their built-in text. The error_code overloads report a failed lookup without
// throwing.
std::filesystem::path ContentFile(std::string_view name) {
  std::error_code error;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const auto& root : {beside, beside.parent_path() / "share/pyrelune"})
    if (std::filesystem::exists(root / "content/backend" / name, error)) return root / "content/backend" / name;
  return {};
}

// Accounts without a country form a group of their own, so they can ask for a country board like
// anyone else.
std::string CountryOf(const std::string& code) { return code.empty() ? "Other" : code; }

void AddScored(Store& store, const Season& season, std::string_view board, std::string_view country,
               std::vector<Entry>& entries) {
  const Rows rows = store.Query(
      "SELECT b.account_id, b.score, a.display_name, a.country, a.avatar_url FROM board_scores b JOIN accounts a ON "
      "a.id = b.account_id WHERE b.board = ? AND b.season = ?",
      {std::string(board), std::int64_t{season.version}});
  for (const Row& row : rows) {
    Entry entry{row.Text(0), row.Text(2), CountryOf(row.Text(3)), row.Text(4), row.Int(1)};
    // The filter works on the mapped country and not in the SQL, because an account without one is
    // stored as an empty text but ranked under "Other".
    if (!country.empty() && entry.country != country) continue;
    entries.push_back(std::move(entry));
  }
}

// Equal scores are ordered by id, so the order is the same on each request. Without that, tied
// entries could trade places between two pages and show twice or not at all.
void SortRanked(std::vector<Entry>& entries) {
  std::ranges::sort(
      entries, [](const Entry& a, const Entry& b) { return a.score != b.score ? a.score > b.score : a.id < b.id; });
}

net::DataRankingWorldScore RowOf(const Entry& entry, int rank) {
  net::DataRankingWorldScore row;
  row.ZentorId = entry.id;
  row.Rank = rank;
  row.AvatarUrl = entry.avatar;
  row.DisplayName = entry.name;
  row.Score = static_cast<std::int32_t>(std::min<std::int64_t>(entry.score, INT32_MAX));
  row.Country = entry.country;
  return row;
}

// Rank 0 marks an account that is not in the list; real ranks start at 1. The row then shows the
// score passed as unranked, which the PvP board sets to its start rating.
net::DataRankingWorldScore OwnRow(const std::vector<Entry>& ranked, const Account& account, std::int64_t unranked) {
  const auto found = std::ranges::find(ranked, account.id, &Entry::id);
  if (found != ranked.end()) return RowOf(*found, static_cast<int>(found - ranked.begin()) + 1);
  return RowOf({account.id, account.displayName, CountryOf(account.country), account.avatarUrl, unranked}, 0);
}

namespace {

/// Every entry of one board in one season, ranked: the rivals and the players who scored.
std::vector<Entry> Ranked(Store& store, const SeasonPlan& plan, const Season& season, std::string_view board,
                          std::string_view country, std::string_view pictures) {
  std::vector<Entry> entries;
  // Only the world score's own board has rivals here. Any other board lists just the players who
  // scored on it, and may be empty.
  if (board == kBoard) entries = Rivals(plan, season, country, pictures);
  AddScored(store, season, board, country, entries);
  SortRanked(entries);
  return entries;
}

/// Last season's reward, the first time that the account asks in a new season, when it was ranked in that one.
void AddLastSeason(Backend& backend, const Account& account, const Season& season, net::InfoRankingWS& reply) {
  const SeasonPlan& plan = Plan();
  // The lambda is called only if the reward is still unclaimed. It ranks the world board, so the
  // rank rewarded does not depend on the country or page asked for now.
  const auto rank = TakeLastSeasonRank(backend.GetStore(), account, season, kBoard, [&](const Season& ended) {
    return Ranked(backend.GetStore(), plan, ended, kBoard, "", PicturesOf(backend));
  });
  if (!rank) return;
  reply.LastRank = *rank;
  if (const net::Reward* tier = TierOf(plan.rewards, *rank)) {
    net::LastSeasonRewards reward;
    reward.lastRank = *rank;
    reward.RewardId = tier->RewardId;
    reward.Amount = tier->Amount;
    reply.LastSeasonRewards = reward;
  }
}

Account RequireAccount(Store& store, const std::string& id) {
  auto account = FindAccount(store, id);
  if (!account) throw BadRequest("no such account");
  return *account;
}

// Only the length is checked: a name not used before becomes a board of its own with its first
// stored score.
void RequireBoardName(const std::string& name) {
  Require(!name.empty() && name.size() <= kLongestBoardName, "LeaderBoardName is needed");
}

const RegisterMessage kTop(
    "TOP_LEADERBOARD_REQUEST", LoggedIn([](Backend& backend, const Request& request, const std::string& accountId) {
      const auto asked = ReadBody<net::LeaderBoardRequest>(request);
      RequireBoardName(asked.LeaderBoardName);
      // The PvP board ranks the ratings that the backend keeps, and its rewards are of several gifts.
      if (asked.LeaderBoardName == kPvpRatingBoard) return pvpboard::Top(backend, asked, accountId);
      Store& store = backend.GetStore();
      const SeasonPlan& plan = Plan();
      const Season season = SeasonAt(plan, Now(store));
      const Account account = RequireAccount(store, accountId);
      const std::string country = asked.Country ? CountryOf(account.country) : "";
      const auto ranked = Ranked(store, plan, season, asked.LeaderBoardName, country, PicturesOf(backend));

      net::InfoRankingWS reply;
      reply.Name = asked.LeaderBoardName;
      reply.Version = season.version;
      // Keeps the first index inside the list: a negative start becomes 0, and a start beyond the
      // end leaves the page empty. With 120 entries, a start of 100 sends ranks 101 to 120.
      const int from = std::clamp(asked.StartPosition, 0, static_cast<int>(ranked.size()));
      for (int i = from; i < std::min<int>(from + kTopRows, static_cast<int>(ranked.size())); ++i)
        reply.Data.push_back(RowOf(ranked[i], i + 1));
      reply.YourData = OwnRow(ranked, account);
      reply.Rewards = plan.rewards;
      // Seasons take the plan's rounds in turn. With three entries, season 1 uses index 0 and
      // season 5 uses 4 % 3 = 1. Versions start at 1, so the subtraction cannot go below zero.
      const auto& rounds = plan.rounds[static_cast<std::size_t>(season.version - 1) % plan.rounds.size()];
      reply.Level.assign(rounds.begin(), rounds.end());
      reply.Maintain = season.Maintain(plan);
      // Counts down to the start of the maintenance, not to the season's end. With 3600 seconds
      // left and 1800 of maintenance, 1800 remain to play; during the maintenance this stays at 0
      // and MaintainTime counts instead.
      reply.TimeRemain = std::max<std::int64_t>(0, season.end - plan.maintainSeconds - season.now);
      reply.MaintainTime = reply.Maintain ? season.end - season.now : 0;
      reply.nextReset = std::to_string(season.end);
      if (asked.LeaderBoardName == kBoard) AddLastSeason(backend, account, season, reply);
      return Reply::Success(net::ToJsonText(reply));
    }));

const RegisterMessage kAroundMe("LEADERBOARD_AROUNDME_REQUEST",
                                LoggedIn([](Backend& backend, const Request& request, const std::string& accountId) {
                                  const auto asked = ReadBody<net::LeaderBoardAroundMeRequest>(request);
                                  RequireBoardName(asked.LeaderBoardName);
                                  Store& store = backend.GetStore();
                                  const SeasonPlan& plan = Plan();
                                  const Season season = SeasonAt(plan, Now(store));
                                  const Account account = RequireAccount(store, accountId);
                                  const auto ranked =
                                      Ranked(store, plan, season, asked.LeaderBoardName, "", PicturesOf(backend));
                                  const auto own = OwnRow(ranked, account);

                                  net::InfoRankingIngameWS reply;
                                  reply.Name = asked.LeaderBoardName;
                                  reply.Version = season.version;
                                  // The player's row fourth, or at its rank near the top; an unranked player sees the
                                  // last rows above it.
                                  const int at = own.Rank > 0 ? own.Rank - 1 : static_cast<int>(ranked.size());
                                  // At rank 10, at is 9 and the loop sends ranks 7 to 13. At rank
                                  // 2 it starts at index 0 and sends ranks 1 to 5. Unranked among
                                  // 200 entries, it sends ranks 198 to 200, and the player's own
                                  // row follows with rank 0.
                                  for (int i = std::max(0, at - kAround);
                                       i < std::min<int>(at + kAround + 1, static_cast<int>(ranked.size())); ++i)
                                    reply.Data.push_back(RowOf(ranked[i], i + 1));
                                  if (own.Rank <= 0) reply.Data.push_back(own);
                                  net::InfoYourDataWS yours;
                                  yours.ZentorId = own.ZentorId;
                                  yours.Rank = own.Rank;
                                  yours.Score = own.Score;
                                  yours.DisplayName = own.DisplayName;
                                  yours.Country = own.Country;
                                  yours.AvatarUrl = own.AvatarUrl;
                                  reply.YourData = yours;
                                  return Reply::Success(net::ToJsonText(reply));
                                }));

const RegisterMessage kUpdate(
    "UPDATE_LEADERBOARD_REQUEST",
    LoggedIn([](Backend& backend, const Request& request, const std::string& accountId) -> Reply {
      const auto score = ReadBody<net::UpdateLeaderBoardRequest>(request);
      RequireBoardName(score.LeaderBoardName);
      // A rating moves only by the matches that the backend settles; no client writes it.
      Require(score.LeaderBoardName != kPvpRatingBoard, "the PVP board is settled by matches");
      Require(score.Score >= 0 && score.Score <= kMostScore, "Score is out of range");
      Require(score.Aggregate == net::AggregateType::ADDED || score.Aggregate == net::AggregateType::OVERRIDE,
              "Aggregate is unknown");
      Store& store = backend.GetStore();
      const SeasonPlan& plan = Plan();
      const Season season = SeasonAt(plan, Now(store));
      // A score that arrives during the maintenance is refused and not carried into the next
      // season, so the ranking stands still before the season ends.
      if (season.Maintain(plan)) return Reply::Failure(kErrorUnknown, "the season is closed");
      const bool adds = score.Aggregate == net::AggregateType::ADDED;
      // One statement inserts the first score or changes the one kept, so two reports at the same
      // time cannot overwrite each other's addition. OVERRIDE replaces the score even with a lower
      // one. RETURNING hands back the stored total, which after an addition differs from the score
      // sent.
      const Rows kept =
          store.Query(std::string("INSERT INTO board_scores (board, season, account_id, score) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT (board, season, account_id) DO UPDATE SET score = ") +
                          (adds ? "board_scores.score + excluded.score" : "excluded.score") + " RETURNING score",
                      {score.LeaderBoardName, std::int64_t{season.version}, accountId, std::int64_t{score.Score}});
      net::LeaderBoardResult reply;
      reply.Score =
          kept.empty() ? score.Score : static_cast<std::int32_t>(std::min<std::int64_t>(kept[0].Int(0), INT32_MAX));
      reply.Version = season.version;
      return Reply::Success(net::ToJsonText(reply));
    }));

}  // namespace

namespace {

/// A generator of its own for each seed text, so that a rival is the same in every reply.
std::mt19937_64 Seeded(std::string_view seed) { return std::mt19937_64(std::hash<std::string_view>()(seed)); }

// The order and number of these entries are part of each rival's identity: a name is drawn by
// index from a seeded generator, so any change here renames existing rivals.
constexpr std::array kSyllables{"ka", "ri",  "mo", "sen", "lu", "tha", "vo",  "ne", "zar", "ie", "an",  "dro",
                                "mi", "sol", "ek", "ta",  "ro", "yu",  "fen", "la", "qi",  "bo", "ras", "nia"};
constexpr std::array kCountries{"AR", "AT", "BD", "BE", "BG", "BR", "CA", "CH", "CI", "CN", "CO",
                                "DE", "DK", "EE", "ES", "FI", "FR", "GB", "HU", "ID", "IE", "IN",
                                "IT", "JP", "LT", "ML", "MX", "NG", "NL", "NO", "PE", "PL", "PT",
                                "PW", "RO", "RU", "SE", "SO", "TH", "TR", "UA", "US", "VN", "YE"};
// Marks an id as a rival's. Rivals builds its ids with it, and RivalProfile recognises them by it.
constexpr std::string_view kRivalPrefix = "rival-";

}  // namespace

// Two or three syllables with a capital first, and for one name in three a number from 0 to 99.
// The number of draws varies, and callers go on drawing from the same generator, so an added draw
// would also change the country and picture that follow.
std::string RivalName(std::mt19937_64& random) {
  std::string name;
  const int parts = 2 + static_cast<int>(random() % 2);
  for (int i = 0; i < parts; ++i) name += kSyllables[random() % kSyllables.size()];
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (random() % 3 == 0) name += std::to_string(random() % 100);
  return name;
}

std::string RivalCountry(std::mt19937_64& random) { return kCountries[random() % kCountries.size()]; }

/// The pictures' address for the rivals: the backend's own, as the game reaches it.
std::string PicturesOf(Backend& backend) {
  const auto& options = backend.Options();
  if (!options.publicUrl.empty()) return options.publicUrl + "/pictures/";
  const std::string host = options.address == "0.0.0.0" || options.address.empty() ? "127.0.0.1" : options.address;
  return "http://" + host + ":" + std::to_string(backend.Port()) + "/pictures/";
}

SeasonPlan ReadPlan(std::string_view text) {
  const Json json = Json::parse(text);
  SeasonPlan plan;
  plan.firstStart = ParseMoment(json.at("firstStart").get<std::string>());
  // Read as a fraction, so short seasons are possible: 0.5 days gives 43200 seconds.
  plan.seasonSeconds = static_cast<std::int64_t>(json.at("seasonDays").get<double>() * 24 * 3600);
  plan.maintainSeconds = json.value("maintainMinutes", 0) * std::int64_t{60};
  plan.rivals = json.value("rivals", plan.rivals);
  for (const Json& season : json.at("rounds")) {
    std::array<net::DataLevelWS, 3> rounds;
    if (season.size() != rounds.size()) throw std::runtime_error("a season has three rounds");
    for (std::size_t i = 0; i < rounds.size(); ++i) {
      rounds[i].Level = season[i].at("Level");
      rounds[i].Bonus = season[i].at("Bonus");
    }
    plan.rounds.push_back(rounds);
  }
  for (const Json& tier : json.at("rewards")) {
    net::Reward reward;
    reward.StartRank = tier.at("StartRank");
    reward.EndRank = tier.at("EndRank");
    reward.DisplayRank = tier.at("DisplayRank");
    reward.RewardId = tier.at("RewardId");
    reward.Amount = tier.at("Amount");
    plan.rewards.push_back(reward);
  }
  // Choosing a season's rounds takes a remainder by rounds.size(), so the list must not be empty.
  // The second test leaves time to play in each season and, with maintenance of zero or more,
  // keeps the season length that SeasonAt divides by above zero.
  if (plan.rounds.empty() || plan.seasonSeconds <= plan.maintainSeconds)
    throw std::runtime_error("a season needs its rounds, and time beyond its maintenance");
  return plan;
}

// Read on first use and kept until the program ends. If reading throws, nothing is kept and the
// next call tries again.
const SeasonPlan& Plan() {
  static const SeasonPlan plan = [] {
    const auto file = ContentFile("world-score.json");
    if (file.empty()) return BuiltInPlan();
    std::ifstream in(file);
    return ReadPlan(std::string(std::istreambuf_iterator<char>(in), {}));
  }();
  return plan;
}

Season SeasonAt(const SeasonPlan& plan, std::int64_t now) {
  const std::int64_t since = now - plan.firstStart;
  // Division in C++ rounds towards zero, so moments before the first start need their own form to
  // round down: one second before it gives 0 / 604800 - 1 = -1 for a week's season. The next line
  // raises such an index to 0, so before the first start season 1 applies, with now earlier than
  // its start.
  const std::int64_t index = since >= 0 ? since / plan.seasonSeconds : (since + 1) / plan.seasonSeconds - 1;
  Season season;
  season.version = static_cast<int>(std::max<std::int64_t>(index, 0) + 1);
  season.start = plan.firstStart + (season.version - 1) * plan.seasonSeconds;
  season.end = season.start + plan.seasonSeconds;
  season.now = now;
  return season;
}

// The time used for seasons: the machine's clock plus the sum of all stored shifts, or no shift
// when the table is empty. Season code has to use this and not the machine's clock, or a shifted
// backend would disagree with itself about the season.
std::int64_t Now(Store& store) {
  const auto machine =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const Rows shift = store.Query("SELECT COALESCE(SUM(shift_seconds), 0) FROM backend_clock");
  return machine + (shift.empty() ? 0 : shift[0].Int(0));
}

std::vector<Entry> Rivals(const SeasonPlan& plan, const Season& season, std::string_view country,
                          std::string_view pictures) {
  std::vector<Entry> rivals;
  // How much of the season has passed, from 0 to 1. The clamp covers a moment before the first
  // season's start, when scores stay at 0.
  const double share = std::clamp(static_cast<double>(season.now - season.start) / plan.seasonSeconds, 0.0, 1.0);
  for (int i = 0; i < plan.rivals; ++i) {
    const std::string id =
        std::string(kRivalPrefix) + (country.empty() ? "world" : std::string(country)) + "-" + std::to_string(i);
    // Two generators on purpose: this one includes the season and decides the score, while the one
    // seeded by the id alone decides name, country and picture. A rival thus keeps its identity
    // from season to season while its result changes. Country boards use other ids, so they have
    // rivals of their own.
    auto random = Seeded(id + "#" + std::to_string(season.version));
    Entry rival;
    rival.id = id;
    auto named = Seeded(id);
    rival.name = RivalName(named);
    rival.country = country.empty() ? RivalCountry(named) : std::string(country);
    rival.avatar = std::string(pictures) + "avatars/" + std::to_string(named() % kRivalAvatars + 1) + ".png";
    // A season's end score, spread so that a few lead; reached steadily, with a little of each day's luck.
    const double best = 40000.0 * std::pow(0.93, i) + static_cast<double>(random() % 4000);
    // Drawn once for the season, from 0.9 to just under 1, so a score rises evenly and never drops
    // between requests. With best at 42000, a wobble of 0.95 and half the season gone, the score
    // is 42000 * 0.475 = 19950.
    const double wobble = 0.9 + 0.1 * static_cast<double>(random() % 1000) / 1000.0;
    rival.score = static_cast<std::int64_t>(best * std::min(1.0, share * wobble));
    rivals.push_back(std::move(rival));
  }
  return rivals;
}

// Nothing for an id without the rival prefix. Otherwise the profile depends on the id alone, so it
// is the same at each visit and in each season.
std::optional<net::InfoProfileWS> RivalProfile(std::string_view id) {
  if (!id.starts_with(kRivalPrefix)) return std::nullopt;
  auto random = Seeded(id);
  net::InfoProfileWS profile;
  const auto some = [&](int kinds, int most) {
    std::vector<net::DataProfileWS> units;
    for (int kind = 0; kind < kinds; ++kind) {
      // Leaves out about one kind in three, so the list can be shorter than kinds and an index in
      // it is not the unit's Id.
      if (random() % 3 == 0) continue;
      net::DataProfileWS unit;
      unit.Id = kind;
      unit.Star = 1 + static_cast<int>(random() % most);
      unit.Level = 1 + static_cast<int>(random() % 30);
      units.push_back(unit);
    }
    return units;
  };
  profile.Dragons = some(13, 5);
  profile.Pets = some(11, 5);
  profile.RuneStone = some(10, 5);
  for (int slot = 0; slot < std::min<int>(9, static_cast<int>(profile.Dragons.size())); ++slot) {
    // Deals up to nine dragons over three teams, one to each team before any gets a second: slot 4
    // goes to team 1, turn 1.
    profile.Dragons[slot].Team = slot % 3;
    profile.Dragons[slot].Turn = slot / 3;
  }
  return profile;
}

std::optional<int> TakeLastSeasonRank(Store& store, const accounts::Account& account, const Season& season,
                                      std::string_view board, const RankedAt& ranked) {
  // Season 1 has none before it. Only the season just before the current one counts: an account
  // that returns in season 8 is asked about season 7, not about earlier ones.
  if (season.version < 2) return std::nullopt;
  const std::int64_t last = season.version - 1;
  const std::vector<Value> key{account.id, std::string(board), last};
  if (!store.Query("SELECT 1 FROM season_rewards_sent WHERE account_id = ? AND board = ? AND season = ?", key).empty())
    return std::nullopt;
  // One second before this season's start lies in the previous one. Setting now to its end gives
  // the rivals their final scores, whatever the time of the request.
  Season previous = SeasonAt(Plan(), season.start - 1);
  previous.now = previous.end;  // as it ended
  const auto entries = ranked(previous);
  const auto own = std::ranges::find(entries, account.id, &Entry::id);
  if (own == entries.end()) return std::nullopt;  // not on the board then: nothing to give
  // The earlier SELECT only saves work; this insert decides. When two requests get this far
  // together, the primary key lets one row in, and only the request that gets it back from
  // RETURNING reports a rank.
  const bool taken = !store
                          .Query(
                              "INSERT INTO season_rewards_sent (account_id, board, season) VALUES (?, ?, ?) "
                              "ON CONFLICT DO NOTHING RETURNING season",
                              key)
                          .empty();
  if (!taken) return std::nullopt;  // another request of the account took it meanwhile
  return static_cast<int>(own - entries.begin()) + 1;
}

}  // namespace backend::worldscore
