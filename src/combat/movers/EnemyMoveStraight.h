#pragma once

#include "combat/enemy/EnemyController.h"

namespace pyre {

/// Flies along its own downward axis.
class EnemyMoveStraight : public EnemyController {
 public:
  void Move() override { GetNode()->Translate(GetNode()->Up() * (-moveSpeed() * Time::Delta())); }
};

}  // namespace pyre
