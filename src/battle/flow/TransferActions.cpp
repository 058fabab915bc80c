/*
 * Carries a running battle from one level to the next in endless, world score and PvP. On entry
 * each action picks the next level, or starts the routine that will, and then the map keeps
 * scrolling from `OnUpdate`. Endless goes back to play by a timed change of state, and PvP by a
 * routine with waits around a closed curtain. World score hands its landing to `LandTeam` and
 * gives the pause button back afterwards.
 */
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
// Between two levels of a match: a flight, the closed curtain, and the new sky before its first wave.
constexpr float kFlightSeconds = 1.5f;
constexpr float kCurtainSeconds = 1;
constexpr float kNewSkySeconds = 1;

// The two panels are switched as a pair; `gPanelOff` is the closed curtain, which the PvP transfer
// switches on by itself.
void OpenCurtain(UiMainInGame& hud) {
  hud.gPanelOff->SetActive(false);
  hud.gPanelOn->SetActive(true);
}

}  // namespace

void TranferLevelEndlessModeAction::OnEnter() {
  EndlessHooks& endless = Hooks<EndlessHooks>();
  RunningProfile().CurrentLevelSelect = endless.GetLevel();
  // Each transfer adds 0.1 up to a ceiling of 1: from 0.3 it goes to 0.4, and from 0.95 to 1.
  endless.RatioBonusAtk = std::min(endless.RatioBonusAtk + kEndlessDamagePerLevel, 1.0f);
  gameController.InitEndlessMode();
  // The state changes on a timer as long as the entry flight's time in the game config; nothing in
  // `OnUpdate` ends this transfer.
  gameController.ChangeStateAfter(Tables().dataGameConfig.timeMoveStart, GameState::InGame);
  // Moves on only after this level has been chosen and set up, so the new index counts from the
  // next transfer.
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
  // The round goes up before `GetLevel` and the set-up calls, so they run with the new round in
  // place.
  ++run.indexRound;
  run.GetLevel();
  run.InitTransfer();
  run.InitDragonWS();
  run.InitStartDragonPrestartGame();
  gameController.StartRoutine(Land());
  // Shots left from the last round are cleared, so that they don't reach into the new one.
  SkornBulletManager::Instance().RemoveAllBulletAppear();
  gameController.poolController->RestoreAllBullet();
  gameController.ResetSpeedup();
}

Routine TranferLevelWSModeAction::Land() {
  // The pause button comes back only when the whole landing is over.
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
  // Stops a routine left from an earlier entry; two at once would load two levels for one
  // transfer.
  setup.Stop();
  setup = gameController.StartRoutine(IEWaitSetup());
}

// Takes 3.5 seconds in all: 1.5 of flight, 1 behind the curtain, and 1 under the new sky in
// `GoShoot`. The level is swapped after the middle wait.
Routine TranferLevelPvpAction::IEWaitSetup() {
  co_await Seconds(kFlightSeconds);
  Hud().gPanelOff->SetActive(true);
  co_await Seconds(kCurtainSeconds);
  // Opened before the check below, so that a match that ended meanwhile isn't left behind a closed
  // curtain.
  OpenCurtain(Hud());
  // The match may have ended behind the curtain.
  if (!IsCurrent()) co_return;
  LoadLevelToPlay();
  co_await GoShoot();
}

void TranferLevelPvpAction::LoadLevelToPlay() {
  gameController.mapController->isRunUpdateBackground = true;
  // The index starts at 0 and goes up before use, so the first transfer selects entry 1. It lives
  // in the action and keeps its value from one transfer to the next.
  Hooks<PvpHooks>().SelectMatchLevel(++indexLevel);
  Hooks<PvpHooks>().InitTranferLevel();
  gameController.data.isChangeLvlPvp = true;
}

// Not the controller's pending change of state: that may be the death of a dragon hit by a stray shot.
Routine TranferLevelPvpAction::GoShoot() {
  co_await Seconds(kNewSkySeconds);
  BeginPlay();
}

// Items and islands go on moving during the transfer, as the dragon does.
void TranferLevelPvpAction::OnUpdate() {
  Dragon().UpdateMovePet();
  Dragon().UpdateState();
  gameController.mapController->UpdateMap();
  gameController.mapController->UpdateIslandPlay();
  gameController.itemController->UpdateItems();
}

}  // namespace pyre
