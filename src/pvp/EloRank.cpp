/*
 * Takes rating changes from net::elo and turns them into whole points to show, using the factor
 * for the player's own rating, not the opponent's.
 */
#include "pvp/EloRank.h"

#include <cmath>

#include "foundation/rules/PvpRules.h"
#include "net/Elo.h"

namespace pyre {

float EloRank::GetExpected(int a, int b) const { return net::elo::Expected(a, b); }

float EloRank::GetEloBonus(float expected, int actual) const {
  return static_cast<float>(net::elo::Change(expected, actual, k));
}

int EloRank::PreviewWin(int own, int opponent) {
  const EloRank elo(Helper::GetCoefficientKElo(own));
  return static_cast<int>(elo.GetEloBonus(elo.GetExpected(own, opponent), 1));
}

int EloRank::PreviewLoss(int own, int opponent) {
  const EloRank elo(Helper::GetCoefficientKElo(own));
  // The sign is dropped, as the result is a cost: a change of -12 is returned as 12.
  return static_cast<int>(std::abs(elo.GetEloBonus(elo.GetExpected(own, opponent), 0)));
}

}  // namespace pyre
