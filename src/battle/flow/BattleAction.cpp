/*
 * Steps shared by the actions of the battle's states, all carried out through the one
 * GameController.
 */
#include "battle/flow/BattleAction.h"

#include "battle/flow/GameController.h"
#include "battle/items/ItemController.h"
#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"

namespace pyre {

ShipController& BattleAction::Dragon() const { return *gameController.shipController; }

UiMainInGame& BattleAction::Hud() const { return gameController.Hud(); }

void BattleAction::UpdateWorld() const {
  gameController.mapController->UpdateMap();
  gameController.UpdateEnemy();
  gameController.itemController->UpdateItems();
}

bool BattleAction::IsCurrent() const {
  return gameController.FsmController.GameFSM.GetCurrentState() == GetOwner()->GetId();
}

void BattleAction::BeginPlay() const {
  // LandTeam gets here after two waits, and a change made now would pull the battle out of
  // whatever state it has reached since.
  if (IsCurrent()) gameController.FsmController.ChangeState(GameState::InGame);
}

Routine BattleAction::LandTeam() const {
  WorldScoreHooks& run = Hooks<WorldScoreHooks>();
  // DragonLanding goes out after 1.5 seconds; the round and play follow at 3.
  co_await Seconds(kLandingSeconds);
  run.DragonLanding(kLandingSeconds, kLandingSeconds);
  co_await Seconds(kLandingSeconds);
  run.NextRound(run.indexRound);
  BeginPlay();
}

}  // namespace pyre
