#include "battle/flow/GameController.h"
#include "engine/core/Time.h"
#include "foundation/managers/GameManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

/// Asks before the battle is given up. Its coins are lost; its feathers are kept.
class UiExitMission final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    Offer("OnClickBtnExit", &UiExitMission::OnClickBtnExit);
  }

 private:
  // The pause screen stays: closing it would start the countdown back into the battle.
  void OnClickBtnExit() {
    OnBackPressed();
    Time::SetScale(1);
    Battle().SetNumberFeather();
    GameManager& manager = *GameManager::Instance();
    manager.currentScreenLobby = TypeScreenLooby::NONE;
    if (GameController::Mode() == GameMode::WORLD_SCORE) manager.typeLoading = TypeLoading::WORLSCORE;
    LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
  }
};

/// Holds the battle. However it is closed, a countdown leads back into play.
class UiPause final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    fields.Required("uiExitMission", uiExitMission);
    Offer("OnClickBtnResume", &UiPause::OnBackPressed);
    Offer("OnClickBtnExit", &UiPause::OnClickBtnExit);
  }

  void Show(bool isShown, bool /*isHide*/) override {
    const bool closes = IsShow() && !isShown;
    UICanvas::Show(isShown, true);
    if (closes) Battle().FsmController.ChangeState(GameState::PrepareResumGame);
  }

 private:
  void OnClickBtnExit() {
    uiExitMission->Show(true, true);
    SoundManager::Instance()->PlaySoundButton();
  }

  Ref<UiExitMission> uiExitMission;
};

}  // namespace

PYRE_BEHAVIOUR(UiExitMission);
PYRE_BEHAVIOUR(UiPause);

}  // namespace pyre
