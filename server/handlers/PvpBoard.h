#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/Catalogue.h"
#include "net/messages/PvpBoard.h"
#include "server/MessageRegistry.h"
#include "server/handlers/WorldScore.h"

/// The PvP board: the ratings that the backend settles, ranked in the world score's seasons among rivals as the world
/// score has them, with reward tiers of several gifts each.
namespace backend::pvpboard {

inline constexpr std::string_view kBoard = worldscore::kPvpRatingBoard;

struct PvpPlan {
  std::vector<net::RewardPvp> rewards;  // by rank band
};

/// The plan of content/backend/pvp-season.json beside the program, or the built-in one when there is none.
const PvpPlan& Plan();
/// Reads a plan from its JSON text; throws for one that does not read.
PvpPlan ReadPlan(std::string_view json);

/// The rivals' ratings: the world score's rivals, their season's score brought to the rating bands.
std::vector<worldscore::Entry> Rivals(const worldscore::Season& season, std::string_view country,
                                      std::string_view pictures);

/// The reply to TOP_LEADERBOARD_REQUEST for the PvP board.
Reply Top(Backend& backend, const net::LeaderBoardRequest& asked, const std::string& accountId);

}  // namespace backend::pvpboard
