#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "net/messages/Catalogue.h"

namespace pyre {

/// The server's clock; the device's own time when the reply's text does not read.
DateTime TimeServer(const net::GetServerTimeResponse& reply);

/// When a board next resets; nothing when the reply's text does not read.
std::optional<DateTime> NextReset(const net::LeaderBoardResponse& reply);
std::optional<DateTime> NextReset(const net::LeaderBoardAroundMeResponse& reply);
std::optional<DateTime> NextReset(const net::LeaderBoardMyScoreResponse& reply);
std::optional<DateTime> NextReset(const net::LeaderBoardMyRankResponse& reply);

}  // namespace pyre
