#pragma once

#include <memory>

#include "foundation/tables/units/UnitData.h"

namespace pyre {

/// The level and star of a dragon picked up in battle, which the stat formulas take in place of the stored ones.
/// The battle's data derives from it: the newest one counts for as long as it exists, and -1 means nothing is borrowed.
class BorrowedDragon {
 public:
  BorrowedDragon();
  BorrowedDragon(const BorrowedDragon&) = delete;
  BorrowedDragon& operator=(const BorrowedDragon&) = delete;

  /// The stored grade, with whatever the running battle has borrowed in its place.
  static UnitGrade Over(UnitGrade stored);

  int LevelDragonItem = -1;
  int StarDragonItem = -1;

 private:
  std::shared_ptr<const BorrowedDragon*> presence;
};

}  // namespace pyre
