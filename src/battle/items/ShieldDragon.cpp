/*
 * Settles what happens when the item shield touches something: a rock dies outright, anything else
 * with health takes the ship's attack, and either hit ends the shield. Init must have set the ship
 * first.
 */
#include "battle/items/ShieldDragon.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "combat/enemy/EnemyController.h"
#include "engine/physics/Collider.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {

PYRE_BEHAVIOUR(ShieldDragon);

void ShieldDragon::Init(ShipController* dragon) { ship = dragon; }

void ShieldDragon::OnContactEnter(Collider& other) {
  const Node& touched = *other.GetNode();
  // The controller may sit on a parent of the touched node.
  if (EnemyController* rock = touched.HasTag("Enemy_R1") ? touched.GetInParents<EnemyController>() : nullptr) {
    rock->ForceDie();
  } else if (IHealth* enemy = touched.Get<IHealth>()) {
    enemy->HP(ship->Atk);
  } else {
    // A touch that hurts nothing leaves the shield up.
    return;
  }
  ship->shipData->ActiveShieldItem(false);
  Battle().Hud().DisActiveUiItem(TypeItem::Shield);
}

}  // namespace pyre
