#include "battle/flow/BattleFaults.h"

#include "battle/flow/GameController.h"
#include "engine/core/FaultScope.h"
#include "engine/data/Localization.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/screens/LoadingScene.h"

namespace pyre {
namespace {

struct BattleFault {
  bool isUntold = false;
};

void LeaveForLobby() {
  Service<BattleFault>().isUntold = true;
  if (const Ref<GameController> battle = GameController::Existing()) battle->SetEnabled(false);
  LoadingScene::LoadLevelAsync(LoadingScene::kLobby);
}

/// The scope spans the battle's preparation behind the loading bar, and lasts until another scene than the battle
/// or the loading bar is in place, so that what the battle's remains do meanwhile is not said again.
void FollowScenes(Scenes& scenes) {
  scenes.preparing.Add(Life(), [](int scene) {
    if (scene == LoadingScene::kBattle) Service<FaultScope>().Open([](const std::string&) { LeaveForLobby(); });
  });
  scenes.loaded.Add(Life(), [](int scene) {
    if (scene == LoadingScene::kBattle || scene == LoadingScene::kLoading) return;
    Service<FaultScope>().Close();
    if (scene == LoadingScene::kLobby && std::exchange(Service<BattleFault>().isUntold, false)) {
      DialogBehaviour::Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), Localize("battle_stopped"));
    }
  });
}

}  // namespace

void EndEachBattleAtItsFirstFault() { FollowScenes(Service<Scenes>()); }

}  // namespace pyre
