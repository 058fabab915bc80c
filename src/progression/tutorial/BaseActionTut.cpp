/*
 * Holds what the tutorial steps share: their bound fields, the stored done flag and the check
 * whether to run now. Init must come before IsRunActionTut and Overlay, which both go through
 * controller.
 */
#include "progression/tutorial/BaseActionTut.h"

#include "foundation/save/PlayerDataManager.h"
#include "progression/tutorial/TutorialController.h"

namespace pyre {

void BaseActionTut::Bind(Fields& fields) {
  fields.Required("step", step);
  fields.Required("say", speech.words);
  fields.Required("height", speech.height);
  fields.Optional("pause", speech.pause);
  fields.Optional("dims", speech.dims);
}

void BaseActionTut::Init(TutorialController& owner) { controller = &owner; }

bool BaseActionTut::IsRunActionTut() const {
  // A step that outlives the tutorial depends only on the remote switch, not on the level reached.
  const bool isOn = OutlivesTutorial() ? controller->AreTutorialsShown() : !controller->isDoneAllTutorials();
  return isOn && IsDue();
}

void BaseActionTut::Done() { PlayerDataManager::SetStateTutorial(step, true); }

UITutorial& BaseActionTut::Overlay() const { return *controller->uiTut; }

}  // namespace pyre
