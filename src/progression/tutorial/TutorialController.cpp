/*
 * Connects the game to the tutorial steps: the installed hooks forward to this singleton, which
 * finds the step's action by number and passes the call on. CheckStatusTutorials asks whether a
 * step is due, RunTutorials shows it, and DoneAction stores it as done, hides the overlay and
 * frees the lobby lists. A step that throws, or a required control that stays out of reach, leads
 * to GiveUp.
 */
#include "progression/tutorial/TutorialController.h"

#include "foundation/TutorialHooks.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "lobby/campaign/UISelectLevelMap.h"
#include "lobby/collection/UISelectDragon.h"
#include "progression/tutorial/BaseActionTut.h"

namespace pyre {
namespace {

using Save = PlayerDataManager;

constexpr int kLastTutorialLevel = 2;

TutorialController& Tutorial() { return *TutorialController::Instance(); }

struct InstalledTutorial final : TutorialHooks {
  bool CheckStatusTutorials(StepTut step) override { return Tutorial().CheckStatusTutorials(step); }
  void RunTutorials(StepTut step, Node* target) override { Tutorial().RunTutorials(step, target); }
  void UpdateTutorials(StepTut step) override { Tutorial().UpdateTutorials(step); }
  void DoneAction(StepTut step) override { Tutorial().DoneAction(step); }
  void HideTutorial() override { Tutorial().HideTutorial(); }
  bool IsRunning() const override { return Tutorial().isRuningTutorials(); }
  bool IsLeading() const override {
    return !Tutorial().isDoneAllTutorials() && !Save::GetStateTutorial(StepTut::Go_Play_Campaign);
  }
};

/// The lobby holds its lists still until the step that needs them so is done.
void UnlockScrollingAfter(StepTut step) {
  if (!LobbyController::Existing()) return;
  if (step == StepTut::Equip_RS) {
    Lobby().uiSelectDragon->ActiveScroll(true);
  } else if (step == StepTut::Select_Level_2) {
    Lobby().uiSelectLevelMap->ActiveScroll(true);
    Lobby().tabViewController->ActiveScroll(true);
  }
}

}  // namespace

PYRE_BEHAVIOUR(TutorialController);

void TutorialController::InstallHooks() { pyre::InstallHooks<TutorialHooks>(std::make_unique<InstalledTutorial>()); }

void TutorialController::Bind(Fields& fields) {
  fields.Required("uiTut", uiTut);
  fields.Required("listActionTut", listActionTut);
}

void TutorialController::Check(Fields& fields) {
  const auto stepOf = [](const Ref<BaseActionTut>& action) { return action->step; };
  // ActionOf uses the step's number as an index into this list, so a wrong order would run a
  // different step.
  fields.Expect(std::ranges::equal(listActionTut, ValuesOf<StepTut>(), {}, stepOf), "every step is needed, in order");
}

void TutorialController::OnAwake() {
  for (const auto& action : listActionTut) action->Init(*this);
  uiTut->onTargetLost.Add(this, &TutorialController::GiveUp);
  // The steps after this one only lead back to the map, and are not worth resuming.
  isOver = Save::GetStateTutorial(StepTut::Equip_RS);
}

bool TutorialController::isDoneAllTutorials() {
  // With level 2 reached the tutorial goes on; with level 3 it is over. The result is latched, so
  // a later change of the remote setting cannot bring it back in this session.
  isOver = isOver || Save::GetLevelReached() > kLastTutorialLevel || !AreTutorialsShown();
  return isOver;
}

bool TutorialController::AreTutorialsShown() { return ZentorRemoteConfig::GetBoolConfig("isShowTutorials", true); }

bool TutorialController::isRuningTutorials() const {
  // While level 1 is the highest reached, this is true whatever the steps say.
  return Save::GetLevelReached() == 1 || wasLastStepDue || uiTut->RequiredControl();
}

bool TutorialController::CheckStatusTutorials(StepTut step) {
  // Each question overwrites the last answer, so only the step asked about most recently counts in
  // isRuningTutorials.
  wasLastStepDue = ActionOf(step).IsRunActionTut();
  return wasLastStepDue;
}

void TutorialController::RunTutorials(StepTut step, Node* target) {
  try {
    // A tap step throws when it has no target; catching it here ends the tutorial instead of
    // passing the error to the calling screen.
    ActionOf(step).RunAction(target);
  } catch (const std::exception& error) {
    ReportError(error.what(), this);
    GiveUp();
  }
}

void TutorialController::UpdateTutorials(StepTut step) { ActionOf(step).UpdateTutorials(); }

void TutorialController::DoneAction(StepTut step) {
  ActionOf(step).Done();
  HideTutorial();
  wasLastStepDue = false;
  UnlockScrollingAfter(step);
}

void TutorialController::HideTutorial() {
  uiTut->HideHandTutorial();
  uiTut->HideCircleTutorial();
}

void TutorialController::GiveUp() {
  // Storing every step as done keeps them from coming due again, even after a restart, and going
  // through DoneAction also unlocks the lobby scrolling.
  for (const StepTut step : ValuesOf<StepTut>()) DoneAction(step);
}

BaseActionTut& TutorialController::ActionOf(StepTut step) const { return *listActionTut.at(ToInt(step)); }

}  // namespace pyre
