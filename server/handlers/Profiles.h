#pragma once

#include <string_view>

#include "net/messages/WorldScore.h"
#include "server/Store.h"

namespace backend {

/// An account's dragons, pets and rune stones as its saved values hold them, each dragon with the world-score slot
/// that holds it.
net::InfoProfileWS SavedProfileOf(Store& store, std::string_view accountId);
/// Of any player on a board.
net::InfoProfileWS ProfileOf(Store& store, std::string_view accountId);

}  // namespace backend
