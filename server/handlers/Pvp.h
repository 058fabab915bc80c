#pragma once

#include <string>

namespace backend {
class Backend;
}

/// The PvP ratings that the backend settles, for the services that show them.
namespace backend::pvp {

/// The account's rating of the current season: the start rating while it has played no match.
int RatingNow(Backend& backend, const std::string& account);

}  // namespace backend::pvp
