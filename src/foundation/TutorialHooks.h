#pragma once

#include "foundation/Hooks.h"
#include "foundation/ids/GameIds.h"

namespace pyre {

class Node;

/// What the battle, the lobby and the loading scene ask of the tutorial.
struct TutorialHooks {
  virtual ~TutorialHooks() = default;

  /// Whether the step is due now.
  virtual bool CheckStatusTutorials(StepTut) { return false; }
  virtual void RunTutorials(StepTut, Node* /*target*/) {}
  /// One frame of a step's action.
  virtual void UpdateTutorials(StepTut) {}
  virtual void DoneAction(StepTut) {}
  virtual void HideTutorial() {}
  virtual bool IsRunning() const { return false; }
  /// Whether the lobby still has steps of the tutorial ahead, so that nothing else should call for the player's eye.
  virtual bool IsLeading() const { return false; }
};

}  // namespace pyre
