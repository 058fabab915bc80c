// The world-score run behind the battle's hooks: the run itself lives on the battle's controller, its HUD in the
// battle's HUD, and both go with the battle.
#include "modes/worldscore/WorldScoreMode.h"

#include "battle/flow/GameController.h"
#include "battle/modes/ModeHooks.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "modes/worldscore/UIWSMain.h"
#include "modes/worldscore/WSController.h"

namespace pyre {
namespace {

// Forwards the battle's hooks to two targets: run steps go through Run to the controller, and
// display updates go through Hud to the tabs. A hook whose target is absent does nothing, so the
// battle may call it without asking first.
class WorldScoreMode final : public WorldScoreHooks {
 public:
  void InitStartWorldScore() override {
    // The reference has to be set here before the other run hooks have any effect; until then Run
    // drops their calls.
    wsController = Battle().GetNode()->Add<WSController>();
    wsController->InitStartWorldScore();
  }

  void GetLevel() override {
    Run([](WSController& run) { run.GetLevel(); });
  }
  void InitTransfer() override {
    Run([](WSController& run) { run.InitTransfer(); });
  }
  void InitDragonWS() override {
    Run([](WSController& run) { run.InitDragonWS(); });
  }
  void InitStartDragonPrestartGame() override {
    Run([](WSController& run) { run.InitStartDragonPrestartGame(); });
  }
  void UpdatePetPrestartGame() override {
    Run([](WSController& run) { run.UpdatePetPrestartGame(); });
  }
  void DragonLanding(float timeWait, float timeLanding) override {
    Run([=](WSController& run) { run.DragonLanding(timeWait, timeLanding); });
  }
  void InitStartDragonIngame() override {
    Run([](WSController& run) { run.InitStartDragonIngame(); });
  }
  void UpdateDragon() override {
    Run([](WSController& run) { run.UpdateDragon(); });
  }
  void EndGameWS() override {
    Run([](WSController& run) { run.EndGameWS(); });
  }
  void PreGameOVerWS() override {
    Run([](WSController& run) { run.PreGameOVerWS(); });
  }
  void GameOverWS() override {
    Run([](WSController& run) { run.GameOverWS(); });
  }

  // Gives the round's Bonus, or 1 when the index lies outside the list. With two levels, rounds 0
  // and 1 use their own value and round 2 gets 1.
  int RoundHpLevel() const override {
    const auto& levels = RunningProfile().levelWS;
    return indexRound >= 0 && indexRound < std::ssize(levels) ? levels[indexRound].Bonus : 1;
  }
  TypePet TeamPet(int indexWS) const override { return wsController ? wsController->TeamPet(indexWS) : TypePet::None; }
  TypeSS TeamRuneStone(int indexWS) const override {
    return wsController ? wsController->TeamRuneStone(indexWS) : TypeSS::None;
  }

  void InitInfo() override {
    // The HUD is looked up again here and in ActiveCanvas. The other display hooks reuse the
    // reference found last, so one of these two has to run before they can show anything.
    uiWSMain = UIWSMain::InBattle();
    Hud([](UIWSMain& hud) { hud.InitInfo(); });
  }
  void ActiveCanvas(bool isActive) override {
    uiWSMain = UIWSMain::InBattle();
    Hud([=](UIWSMain& hud) { hud.ActiveCanvas(isActive); });
  }
  void NextRound(int round) override {
    Hud([=](UIWSMain& hud) { hud.NextRound(round); });
  }
  void UpdateScore() override {
    Hud([](UIWSMain& hud) { hud.UpdateScore(); });
  }
  void UpdateUp(int indexWS, float ratio) override {
    Hud([=](UIWSMain& hud) {
      // The index comes from the caller, so it is checked before it reaches the array of tabs; one
      // out of range is ignored.
      if (indexWS >= 0 && indexWS < kTeamsWS) hud.listTapDragon[indexWS]->UpdateUp(ratio);
    });
  }
  void ChangeTapRandom(int indexDie) override {
    Hud([=](UIWSMain& hud) { hud.ChangeTapRandom(indexDie); });
  }

 private:
  template <class Step>
  void Run(Step step) {
    // Tested on each call rather than once, because the controller can go away with its battle
    // while this object stays installed.
    if (wsController) step(*wsController);
  }
  template <class Step>
  void Hud(Step step) {
    if (uiWSMain) step(*uiWSMain);
  }

  /// Both belong to the running battle, and read as none once it is gone.
  Ref<WSController> wsController;
  Ref<UIWSMain> uiWSMain;
};

}  // namespace

void InstallWorldScoreMode() { InstallHooks<WorldScoreHooks>(std::make_unique<WorldScoreMode>()); }

}  // namespace pyre
