#include "pvp/EloRank.h"

#include <cmath>

#include "foundation/rules/PvpRules.h"

namespace pyre {
namespace {

/// The rating gap at which the stronger side is ten times as likely to win.
constexpr float kScale = 400;

}  // namespace

float EloRank::GetExpected(int a, int b) const {
  return 1.0f / (std::pow(10.0f, static_cast<float>(b - a) / kScale) + 1.0f);
}

float EloRank::GetEloBonus(float expected, int actual) const {
  return std::ceil((static_cast<float>(actual) - expected) * static_cast<float>(k));
}

int EloRank::PreviewWin(int own, int opponent) {
  const EloRank elo(Helper::GetCoefficientKElo(own));
  return static_cast<int>(elo.GetEloBonus(elo.GetExpected(own, opponent), 1));
}

int EloRank::PreviewLoss(int own, int opponent) {
  const EloRank elo(Helper::GetCoefficientKElo(own));
  return static_cast<int>(std::abs(elo.GetEloBonus(elo.GetExpected(own, opponent), 0)));
}

}  // namespace pyre
