#pragma once

#include <vector>

#include "engine/motion/Tween.h"

namespace pyre {

class Behaviour;

/// A curve from where the enemy is through `points`, at `speed` units a second; a loop never ends.
Tween FlyPath(Behaviour& enemy, const std::vector<Vec2>& points, float speed, bool isLoop);

/// For a flight's update callback: whether the battle is in play. If not, the flight is held until it is again.
bool HoldUnlessInPlay(Behaviour& enemy, const Tween& flight);

}  // namespace pyre
