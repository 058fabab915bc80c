/*
 * Hands icon flights to the FlyingItems component found through the manager's instance, which must
 * exist.
 */
#include "foundation/save/PlayerDataManager.h"

#include "foundation/save/FlyingItems.h"

namespace pyre {

PYRE_BEHAVIOUR(PlayerDataManager);

void PlayerDataManager::RunMoveItem(TypeMoveItem type, Vec2 from, Vec2 to) {
  Ref(Instance()->Get<FlyingItems>())->Launch(type, from, to);
}

}  // namespace pyre
