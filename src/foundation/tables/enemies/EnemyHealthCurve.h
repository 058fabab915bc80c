#pragma once

#include <vector>

namespace pyre {

class Fields;

/// How an enemy's health grows with the level it is met at, before its bars and the difficulty multiply it. The game
/// ships these figures; the remote settings of the battle's data can replace each of them. See docs/balance.md.
struct EnemyHealthCurve {
  /// The health classes, in the order of `bases`.
  static constexpr int kClassCount = 5;

  void Bind(Fields& fields);

  /// The rise of the second level, in percent; each later level rises one point less, down to `leastPercent`.
  float firstPercent = 0;
  float leastPercent = 0;
  /// The share of its table health that an enemy of each class gains at the first level.
  std::vector<float> bases;
  /// From this level on, every level rises by `latePercent`.
  int lateLevel = 0;
  float latePercent = 0;
};

}  // namespace pyre
