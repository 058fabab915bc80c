#pragma once

#include <ostream>
#include <string>

#include "support/BattleTest.h"

namespace pyre {

/// One kind, and what to expect of it. Each family instantiates the suite with its own table:
/// `INSTANTIATE_TEST_SUITE_P(Wasps, EveryEnemyJourney, testing::ValuesIn(kWasps), EnemyCase::NameOf);`
struct EnemyCase {
  enum Trait {
    /// It neither fires nor hurts a dragon that stays out of its way.
    kHarmless = 1,
    /// It stays on the field until it is killed.
    kStays = 2,
    /// Damage does not kill it.
    kUnkillable = 4,
    kStandsStill = 8,
    /// Its wreck never leaves, so the test clears it away.
    kWreckStays = 16,
    /// Its death is no part of the level's progress.
    kUncounted = 32,
  };

  static std::string NameOf(const testing::TestParamInfo<EnemyCase>& info) { return info.param.kind; }
  friend std::ostream& operator<<(std::ostream& out, const EnemyCase& each) { return out << each.kind; }
  bool Is(Trait trait) const { return traits & trait; }

  /// As a level names it, and the rest of its wave: "path: swoop".
  std::string kind;
  std::string wave = "";
  int traits = 0;
};

/// Plays a kind through three lives of one pooled object in a real battle.
class EveryEnemyJourney : public BattleTest, public testing::WithParamInterface<EnemyCase> {};

}  // namespace pyre
