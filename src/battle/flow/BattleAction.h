#pragma once

#include "battle/flow/FSM.h"
#include "engine/scene/Routine.h"

namespace pyre {

class GameController;
class ShipController;
class UiMainInGame;

/// The base of what the battle does in one state.
class BattleAction : public FSMAction {
 public:
  BattleAction(FSMState* state, GameController& battle) : FSMAction(state), gameController(battle) {}

 protected:
  /// A dragon hangs high over the field this long, and takes as long to come down.
  static constexpr float kLandingSeconds = 1.5f;

  ShipController& Dragon() const;
  UiMainInGame& Hud() const;
  /// One frame of the scenery, the enemies and the pickups.
  void UpdateWorld() const;
  /// Whether the battle is still in this action's state.
  bool IsCurrent() const;
  /// Ends this state's wait with play, unless the battle has moved on meanwhile, as when a match has ended.
  void BeginPlay() const;
  /// Lands a world-score team and announces its round.
  Routine LandTeam() const;

  GameController& gameController;
};

}  // namespace pyre
