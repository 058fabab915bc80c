#pragma once

#include "foundation/TutorialHooks.h"

// How a screen of the lobby plays its part in the tutorial.
namespace pyre::TutorialSteps {

/// The steps that lead the player to equip a first pet, or a first rune stone.
struct EquipSteps {
  StepTut openTab;
  StepTut select;
  StepTut equip;
};

inline constexpr EquipSteps kPet{StepTut::Go_UI_Select_Pet, StepTut::Select_Pet, StepTut::Equip_Pet};
inline constexpr EquipSteps kRuneStone{StepTut::Go_UI_Select_RS, StepTut::Select_RS, StepTut::Equip_RS};

inline bool IsDue(StepTut step) { return Hooks<TutorialHooks>().CheckStatusTutorials(step); }

/// Each acts only on a step that is due, and says whether it was.
inline bool Finish(StepTut step) {
  if (!IsDue(step)) return false;
  Hooks<TutorialHooks>().DoneAction(step);
  return true;
}

inline bool PointAt(StepTut step, Node* target) {
  if (!IsDue(step)) return false;
  Hooks<TutorialHooks>().RunTutorials(step, target);
  return true;
}

}  // namespace pyre::TutorialSteps
