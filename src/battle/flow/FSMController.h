#pragma once

#include <memory>
#include <vector>

#include "battle/flow/FSM.h"
#include "engine/core/Enum.h"

namespace pyre {

class GameController;

PYRE_ENUM(GameState, PrepareStartGame = 1, InGame, PauseGame, PrepareResumGame, PreGameOver, PrepareRevive, GameOver,
          PrepareBackup, TranferLvlEndless, TranferLvlWS, TranferLvlPvp);

/// The battle's states, each with its one action.
class FSMController {
 public:
  /// Builds the machine without starting it.
  void InitFSM(GameController& gameController);
  void ChangeState(GameState newState);
  bool Is(GameState state) const { return GameFSM.GetCurrentState() == ToInt(state); }

  FSM GameFSM{"game FSM"};

 private:
  template <class StateAction>
  void AddState(GameState state, GameController& gameController);

  std::vector<std::unique_ptr<FSMAction>> actions;
};

}  // namespace pyre
