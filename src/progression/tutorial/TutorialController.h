#pragma once

#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/managers/Singleton.h"

namespace pyre {

class BaseActionTut;
class UITutorial;

/// Walks a new player through the first battle, the collection and the start of level 2. The screens that host a step
/// reach it through `TutorialHooks`.
class TutorialController final : public Singleton<TutorialController> {
 public:
  static constexpr SingletonAttribute kSingleton{"TutorialController", true};

  static void InstallHooks();

  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;

  /// Whether the step is due. The answer is also kept as whether the tutorial is running.
  bool CheckStatusTutorials(StepTut step);
  /// A step that fails ends the whole tutorial.
  void RunTutorials(StepTut step, Node* target);
  void UpdateTutorials(StepTut step);
  void DoneAction(StepTut step);
  void HideTutorial();

  /// Once true, it stays so until the game is closed.
  bool isDoneAllTutorials();
  /// Whether the game shows tutorials at all.
  static bool AreTutorialsShown();
  /// The back key is ignored meanwhile.
  bool isRuningTutorials() const;

  Ref<UITutorial> uiTut;

 private:
  void OnAwake() override;
  void GiveUp();
  BaseActionTut& ActionOf(StepTut step) const;

  std::vector<Ref<BaseActionTut>> listActionTut;
  bool isOver = false;
  bool wasLastStepDue = false;
};

}  // namespace pyre
