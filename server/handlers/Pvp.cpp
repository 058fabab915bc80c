// The PvP ratings. Each player reports the start of a match (CREATE_ROOM_PVP) and the winner its end (END_GAME_PVP);
// the backend settles each match once, from the ratings it keeps, and never from those that a client sends. A match
// counts for both players only when both reported it, each naming the other: so no one can play a match for someone
// else, and a player beaten by a made-up report loses nothing. A match against an opponent of the game's own (a bot)
// moves only the player's rating, and the player reports a loss to it as well as a win. Ratings are kept on the "PVP"
// board of the current season, which the PvP ranking shows, and read back by MY_SCORE_REQUEST.
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "net/Elo.h"
#include "net/messages/Pvp.h"
#include "server/Backend.h"
#include "server/handlers/Accounts.h"
#include "server/handlers/Pvp.h"
#include "server/handlers/WorldScore.h"

namespace backend {
namespace {

using namespace accounts;

constexpr std::string_view kPvpBoard = worldscore::kPvpRatingBoard;
constexpr std::size_t kLongestRoomName = 64;
constexpr std::int32_t kMostRematches = 10000;
constexpr std::int32_t kHighestRating = 100000;
constexpr std::size_t kLongestBoardName = 32;

const SchemaStep kMatches(
    600,
    {// A player's report of a match that starts: who it names as the opponent, and the opponent's rating it saw.
     "CREATE TABLE IF NOT EXISTS pvp_matches (room_id TEXT NOT NULL, rematch BIGINT NOT NULL, account_id TEXT NOT "
     "NULL, opponent_id TEXT NOT NULL, opponent_rating BIGINT NOT NULL, reported TEXT NOT NULL, "
     "PRIMARY KEY (room_id, rematch, account_id))",
     // Each match settled, once, with what it moved.
     "CREATE TABLE IF NOT EXISTS pvp_settled (room_id TEXT NOT NULL, rematch BIGINT NOT NULL, winner_id TEXT NOT "
     "NULL, loser_id TEXT NOT NULL, winner_change BIGINT NOT NULL, loser_change BIGINT NOT NULL, settled TEXT NOT "
     "NULL, PRIMARY KEY (room_id, rematch))"});

std::int64_t SeasonNow(Store& store) {
  const auto& plan = worldscore::Plan();
  return worldscore::SeasonAt(plan, worldscore::Now(store)).version;
}

std::optional<std::int64_t> BoardScore(Store& store, std::string_view board, const std::string& account,
                                       std::int64_t season) {
  const Rows rows = store.Query("SELECT score FROM board_scores WHERE board = ? AND season = ? AND account_id = ?",
                                {std::string(board), season, account});
  if (rows.empty()) return std::nullopt;
  return rows[0].Int(0);
}

int StoredRating(Backend& backend, const std::string& account, std::int64_t season) {
  const auto kept = BoardScore(backend.GetStore(), kPvpBoard, account, season);
  return static_cast<int>(std::clamp<std::int64_t>(kept.value_or(backend.Options().pvpStartRating), 0, kHighestRating));
}

void StoreRating(Store& store, const std::string& account, std::int64_t season, int rating) {
  store.Query(
      "INSERT INTO board_scores (board, season, account_id, score) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (board, season, account_id) DO UPDATE SET score = excluded.score",
      {std::string(kPvpBoard), season, account, std::int64_t{rating}});
}

/// A rating after a change; it never falls below nothing.
int Moved(int rating, int change) { return std::clamp(rating + change, 0, kHighestRating); }

void RequireMatchName(const std::string& roomId, std::int32_t rematch) {
  Require(!roomId.empty() && roomId.size() <= kLongestRoomName, "RoomId must have 1 to 64 characters");
  Require(rematch >= 0 && rematch <= kMostRematches, "RematchCount is out of range");
}

const RegisterMessage kCreateRoom(
    "CREATE_ROOM_PVP", LoggedIn([](Backend& backend, const Request& request, const std::string& accountId) {
      const auto match = ReadBody<net::CreateRoomPVPRequest>(request);
      RequireMatchName(match.RoomId, match.RematchCount);
      Require(match.Player1 == accountId, "Player1 is not the player who reports the match");
      Require(match.Player2 != accountId, "Player2 is the player who reports the match");
      // A repeat of the same report (the guaranteed queue sends until it is answered) changes nothing.
      backend.GetStore().Query(
          "INSERT INTO pvp_matches (room_id, rematch, account_id, opponent_id, opponent_rating, reported) "
          "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
          {match.RoomId, std::int64_t{match.RematchCount}, accountId, match.Player2,
           std::int64_t{std::clamp(match.Player2_ELO, 0, kHighestRating)}, Now()});
      return Reply::Success();
    }));

struct Settlement {
  std::string winner, loser;
  int winnerChange = 0, loserChange = 0;
};

/// Moves the ratings of a match that `winner` reported, unless it is settled already.
void Settle(Backend& backend, const std::string& winner, const net::EndGameRequest& end) {
  Store& store = backend.GetStore();
  const Rows own = store.Query(
      "SELECT opponent_id, opponent_rating FROM pvp_matches WHERE room_id = ? AND rematch = ? AND "
      "account_id = ?",
      {end.RoomId, std::int64_t{end.RematchCount}, winner});
  if (own.empty()) throw BadRequest("END_GAME_PVP: no match of this player has that room and rematch");
  const std::string opponent = own[0].Text(0);
  const bool isMutual = !opponent.empty() &&
                        !store
                             .Query(
                                 "SELECT 1 FROM pvp_matches WHERE room_id = ? AND rematch = ? AND account_id = ? AND "
                                 "opponent_id = ?",
                                 {end.RoomId, std::int64_t{end.RematchCount}, opponent, winner})
                             .empty();
  const std::int64_t season = SeasonNow(store);
  const int winnerRating = StoredRating(backend, winner, season);
  // An opponent with an account counts at its own rating; a bot, which has none, at the one it showed.
  const bool isAccount = !opponent.empty() && FindAccount(store, opponent).has_value();
  const int loserRating = isAccount ? StoredRating(backend, opponent, season) : static_cast<int>(own[0].Int(1));

  Settlement settled{winner, isMutual ? opponent : std::string(), net::elo::ChangeFor(winnerRating, loserRating, true),
                     isMutual ? net::elo::ChangeFor(loserRating, winnerRating, false) : 0};
  const bool isFirst = !store
                            .Query(
                                "INSERT INTO pvp_settled (room_id, rematch, winner_id, loser_id, winner_change, "
                                "loser_change, settled) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING "
                                "RETURNING rematch",
                                {end.RoomId, std::int64_t{end.RematchCount}, settled.winner, settled.loser,
                                 std::int64_t{settled.winnerChange}, std::int64_t{settled.loserChange}, Now()})
                            .empty();
  if (!isFirst) return;  // a repeat of the report, or the other side's claim came first
  StoreRating(store, winner, season, Moved(winnerRating, settled.winnerChange));
  if (isMutual) StoreRating(store, opponent, season, Moved(loserRating, settled.loserChange));
}

/// Moves the rating of a player who reports a match lost to an opponent of the game's own, which has no one to
/// report its win. Against another player only the winner reports: a loser's word would settle the match without the
/// winner's gain.
void SettleOwnLoss(Backend& backend, const std::string& loser, const net::EndGameRequest& end) {
  Store& store = backend.GetStore();
  const Rows own = store.Query(
      "SELECT opponent_id, opponent_rating FROM pvp_matches WHERE room_id = ? AND rematch = ? AND account_id = ?",
      {end.RoomId, std::int64_t{end.RematchCount}, loser});
  if (own.empty()) throw BadRequest("END_GAME_PVP: no match of this player has that room and rematch");
  const std::string opponent = own[0].Text(0);
  Require(end.WinnerId == opponent, "the winner is not the opponent of this match");
  Require(opponent.empty() || !FindAccount(store, opponent).has_value(),
          "only the winner reports the end of a match against another player");
  const std::int64_t season = SeasonNow(store);
  const int loserRating = StoredRating(backend, loser, season);
  const int change = net::elo::ChangeFor(loserRating, static_cast<int>(own[0].Int(1)), false);
  const bool isFirst =
      !store
           .Query(
               "INSERT INTO pvp_settled (room_id, rematch, winner_id, loser_id, winner_change, "
               "loser_change, settled) VALUES (?, ?, ?, ?, 0, ?, ?) ON CONFLICT DO NOTHING "
               "RETURNING rematch",
               {end.RoomId, std::int64_t{end.RematchCount}, opponent, loser, std::int64_t{change}, Now()})
           .empty();
  if (isFirst) StoreRating(store, loser, season, Moved(loserRating, change));
}

const RegisterMessage kEndGame("END_GAME_PVP",
                               LoggedIn([](Backend& backend, const Request& request, const std::string& accountId) {
                                 const auto end = ReadBody<net::EndGameRequest>(request);
                                 RequireMatchName(end.RoomId, end.RematchCount);
                                 Store& store = backend.GetStore();
                                 store.Transaction([&] {
                                   if (end.WinnerId == accountId) return Settle(backend, accountId, end);
                                   SettleOwnLoss(backend, accountId, end);
                                 });
                                 return Reply::Success();
                               }));

const RegisterMessage kMyScore(
    "MY_SCORE_REQUEST", LoggedIn([](Backend& backend, const Request& request, const std::string& accountId) {
      const auto asked = ReadBody<net::LeaderBoardMyScoreRequest>(request);
      Require(!asked.LeaderBoardName.empty() && asked.LeaderBoardName.size() <= kLongestBoardName,
              "LeaderBoardName is needed");
      Store& store = backend.GetStore();
      net::InfoMyScore reply;
      reply.Name = asked.LeaderBoardName;
      reply.Version = static_cast<std::int32_t>(SeasonNow(store));
      reply.Score =
          asked.LeaderBoardName == kPvpBoard
              ? StoredRating(backend, accountId, reply.Version)
              : static_cast<std::int32_t>(std::clamp<std::int64_t>(
                    BoardScore(store, asked.LeaderBoardName, accountId, reply.Version).value_or(0), 0, INT32_MAX));
      return Reply::Success(net::ToJsonText(reply));
    }));

}  // namespace

int pvp::RatingNow(Backend& backend, const std::string& account) {
  return StoredRating(backend, account, SeasonNow(backend.GetStore()));
}

}  // namespace backend
