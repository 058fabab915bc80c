/*
 * Builds the battle's state machine and switches it between states. Each state gets one action
 * object, which this class owns and the machine reaches through a plain pointer.
 */
#include "battle/flow/FSMController.h"

#include "battle/flow/EndActions.h"
#include "battle/flow/PlayActions.h"
#include "battle/flow/TransferActions.h"

namespace pyre {

template <class StateAction>
void FSMController::AddState(GameState state, GameController& gameController) {
  FSMState* added = GameFSM.AddState(ToInt(state));
  // The action lives on the heap, so the pointer handed to the state stays valid when `actions`
  // grows and moves its elements.
  added->AddAction(actions.emplace_back(std::make_unique<StateAction>(added, gameController)).get());
}

// A state must be registered here before `ChangeState` can name it; no state is entered yet.
void FSMController::InitFSM(GameController& gameController) {
  AddState<PreStartGameAction>(GameState::PrepareStartGame, gameController);
  AddState<InGameAction>(GameState::InGame, gameController);
  AddState<PauseGameAction>(GameState::PauseGame, gameController);
  AddState<PrepareResumeGameAction>(GameState::PrepareResumGame, gameController);
  AddState<PreGameOverAction>(GameState::PreGameOver, gameController);
  AddState<PrepareRiviveAction>(GameState::PrepareRevive, gameController);
  AddState<GameOverAction>(GameState::GameOver, gameController);
  AddState<PrepareBackupAction>(GameState::PrepareBackup, gameController);
  AddState<TranferLevelEndlessModeAction>(GameState::TranferLvlEndless, gameController);
  AddState<TranferLevelWSModeAction>(GameState::TranferLvlWS, gameController);
  AddState<TranferLevelPvpAction>(GameState::TranferLvlPvp, gameController);
}

void FSMController::ChangeState(GameState newState) { GameFSM.Start(ToInt(newState)); }

}  // namespace pyre
