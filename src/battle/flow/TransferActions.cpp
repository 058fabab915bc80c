#include "battle/flow/TransferActions.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/items/ItemController.h"
#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"
#include "battle/pools/PoolController.h"
#include "combat/shots/SkornBulletManager.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "player/ShipController.h"
#include "player/ShipData.h"

namespace pyre {
namespace {

constexpr float kEndlessDamagePerLevel = 0.1f;

void OpenCurtain(UiMainInGame& hud) {
  hud.gPanelOff->SetActive(false);
  hud.gPanelOn->SetActive(true);
}

}  // namespace

void TranferLevelEndlessModeAction::OnEnter() {
  EndlessHooks& endless = Hooks<EndlessHooks>();
  RunningProfile().CurrentLevelSelect = endless.GetLevel();
  endless.RatioBonusAtk = std::min(endless.RatioBonusAtk + kEndlessDamagePerLevel, 1.0f);
  gameController.InitEndlessMode();
  gameController.ChangeStateAfter(Tables().dataGameConfig.timeMoveStart, GameState::InGame);
  ++endless.IndexLevel;
  gameController.ResetSpeedup();
}

void TranferLevelEndlessModeAction::OnUpdate() {
  gameController.mapController->UpdateMap();
  Dragon().UpdateMovePet();
  Dragon().UpdateState();
  gameController.mapController->UpdateIslandMoveStart();
}

void TranferLevelWSModeAction::OnEnter() {
  OpenCurtain(Hud());
  WorldScoreHooks& run = Hooks<WorldScoreHooks>();
  ++run.indexRound;
  run.GetLevel();
  run.InitTransfer();
  run.InitDragonWS();
  run.InitStartDragonPrestartGame();
  gameController.StartRoutine(Land());
  SkornBulletManager::Instance().RemoveAllBulletAppear();
  gameController.poolController->RestoreAllBullet();
  gameController.ResetSpeedup();
}

Routine TranferLevelWSModeAction::Land() {
  co_await LandTeam();
  Hud().ActiveBtnPause(true);
}

void TranferLevelWSModeAction::OnUpdate() {
  gameController.mapController->UpdateMap();
  Hooks<WorldScoreHooks>().UpdatePetPrestartGame();
  gameController.mapController->UpdateIslandMoveStart();
}

void TranferLevelPvpAction::OnEnter() {
  gameController.InitPlayerInput();
  Dragon().shipData->SetAnimation(TypeAniDragon::FLY);
  gameController.StartRoutine(IEWaitSetup());
}

Routine TranferLevelPvpAction::IEWaitSetup() {
  co_await Seconds(1.5f);
  Hud().gPanelOff->SetActive(true);
  co_await Seconds(1);
  OpenCurtain(Hud());
  // The match may have ended behind the curtain.
  if (!gameController.FsmController.Is(GameState::TranferLvlPvp)) co_return;

  gameController.mapController->isRunUpdateBackground = true;
  Hooks<PvpHooks>().SelectMatchLevel(++indexLevel);
  Hooks<PvpHooks>().InitTranferLevel();
  gameController.ChangeStateAfter(1, GameState::InGame);
  gameController.data.isChangeLvlPvp = true;
}

void TranferLevelPvpAction::OnUpdate() {
  Dragon().UpdateMovePet();
  Dragon().UpdateState();
  gameController.mapController->UpdateMap();
  gameController.mapController->UpdateIslandPlay();
  gameController.itemController->UpdateItems();
}

}  // namespace pyre
