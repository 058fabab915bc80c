/*
 * Looks up the dragon anew in each call, so a missing one yields null, a fixed place or no damage.
 */
#include "combat/shots/Quarry.h"

#include "battle/flow/GameController.h"
#include "player/ShipController.h"

namespace pyre::Quarry {

ShipController* Dragon() { return GameController::Instantiated() ? Battle().shipController.Get() : nullptr; }

Node* DragonNode() { return Dragon() ? Dragon()->GetNode() : nullptr; }

Vec2 Position() {
  constexpr Vec2 kUsualPlace{0, -4};
  return Dragon() ? Dragon()->Position() : kUsualPlace;
}

// For a full health of 200, 5 percent is 10.
float DamageOfPercent(float percent) { return Dragon() ? Dragon()->HpMax * percent / 100 : 0; }

}  // namespace pyre::Quarry
