#pragma once

#include "combat/enemy/TimedShooter.h"
#include "combat/movers/EnemyMoveAI.h"

namespace pyre {

/// A timed shooter whose template has two routes, of which it flies one, by the side of the field that it is on.
class SideShooter : public TimedShooter<EnemyMoveAI> {
 public:
  void Check(Fields& fields) override {
    TimedShooter::Check(fields);
    ExpectPaths(fields, 2);
  }

 protected:
  /// The very middle counts as the left.
  bool IsOnTheRight() const { return Position().x > 0; }
};

}  // namespace pyre
