#pragma once

#include <string>

#include "net/messages/Catalogue.h"

// What a match tells the backend and the other player as it starts: shared by the matching screen, which starts a
// room's first match, and the match controller, which starts each rematch.
namespace pyre {

class ClientRoom;

/// The start of a match in this room, as this player reports it: both players by their backend ids, their countries
/// and their ratings, and how many matches the room has played before it.
net::CreateRoomPVPRequest MatchStartReport(ClientRoom& room, int rematchCount);
/// Sends `MatchStartReport` through the backend's guaranteed queue.
void ReportMatchStart(ClientRoom& room, int rematchCount);

/// The master's draw of a match's levels: three of the PvP bag, as the JSON list that the ready call carries.
std::string DrawMatchLevels();

}  // namespace pyre
