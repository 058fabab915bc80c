#pragma once

#include <cmath>

/// The rating rules that the game previews and the backend settles by, written once for both.
namespace net::elo {

/// The rating gap at which the stronger side is ten times as likely to win.
inline constexpr float kScale = 400;

/// The K factor of a player by their own rating: steady at the top, quick just below it.
inline int KFactor(int rating) {
  if (rating > 2400) return 10;
  return rating >= 2300 ? 40 : 20;
}

/// The chance that a player rated `a` beats one rated `b`, in single precision as the game shows it.
inline float Expected(int a, int b) { return 1.0f / (std::pow(10.0f, static_cast<float>(b - a) / kScale) + 1.0f); }

/// The rating change for a result (1 a win, 0 a loss) against what was expected, raised to a whole number.
inline int Change(float expected, int actual, int k) {
  return static_cast<int>(std::ceil((static_cast<float>(actual) - expected) * static_cast<float>(k)));
}

/// What one player's rating moves by for a match against `opponent`.
inline int ChangeFor(int own, int opponent, bool won) {
  return Change(Expected(own, opponent), won ? 1 : 0, KFactor(own));
}

}  // namespace net::elo
