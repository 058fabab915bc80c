#pragma once

namespace pyre {

/// Previews how many rating points a match would bring or cost. The backend keeps the ratings themselves.
class EloRank {
 public:
  /// `k` is the factor that the player's own rating gives (`Helper::GetCoefficientKElo`).
  explicit EloRank(int k) : k(k) {}

  /// The share of a match that rating `a` is expected to win against rating `b`.
  float GetExpected(int a, int b) const;
  /// The change for a result (`actual` 1 a win, 0 a loss), rounded up to a whole number.
  float GetEloBonus(float expected, int actual) const;

  /// The points that a win against `opponent` would bring, and that a loss would cost, as the screens show them.
  static int PreviewWin(int own, int opponent);
  static int PreviewLoss(int own, int opponent);

 private:
  int k;
};

}  // namespace pyre
