#pragma once

#include "engine/core/Math.h"

namespace pyre {

class Node;
class ShipController;

/// The dragon as hostile fire sees it. Shots also run where there is no battle, so there may be none.
namespace Quarry {

/// The dragon in play, or null.
ShipController* Dragon();
Node* DragonNode();
/// Without a dragon, the place where one would fly.
Vec2 Position();
/// The damage that takes that percent of the dragon's full health.
float DamageOfPercent(float percent);

}  // namespace Quarry
}  // namespace pyre
