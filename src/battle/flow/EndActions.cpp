#include "battle/flow/EndActions.h"

#include "battle/flow/GameController.h"
#include "battle/hud/UiIngameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/modes/ModeHooks.h"
#include "engine/scene/Timers.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "online/analytics/Analytics.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kDeathNoticeSeconds = 2;

void ReturnToLobby() { LoadingScene::LoadLevelAsync(LoadingScene::kLobby); }

}  // namespace

void PreGameOverAction::OnEnter() {
  const GameMode mode = GameController::Mode();
  if (GameController::IsTryNow()) return LeaveTryNow();
  if (mode == GameMode::WORLD_SCORE) return Hooks<WorldScoreHooks>().PreGameOVerWS();
  if (mode == GameMode::PVP) return ContinueMatch();
  if (gameController.isVictory) return gameController.IEGameOver(0);
  if (mode == GameMode::ENDLESS || !SendNextDragon()) OfferRevive();
}

void PreGameOverAction::LeaveTryNow() {
  if (gameController.isVictory) {
    Dragon().MoveFinished(ReturnToLobby);
  } else {
    ReturnToLobby();
  }
}

bool PreGameOverAction::SendNextDragon() {
  const int slot = gameController.GetSlotNext();
  if (slot < 0) return false;
  gameController.data.IsRevival = false;
  gameController.CurrentSlot = gameController.data.CurrentSlotFighting = slot;
  gameController.FsmController.ChangeState(GameState::PrepareBackup);
  return true;
}

void PreGameOverAction::OfferRevive() {
  gameController.data.IsRevival = true;
  if (++gameController.data.numberBackup <= Tables().playerData.maxBackup) {
    gameController.uiIngame->OpenUiUiResqawn();
  } else {
    gameController.IEGameOver(0);
  }
}

void PreGameOverAction::ContinueMatch() {
  if (gameController.isVictory) {
    gameController.EndGame();
  } else if (SendNextDragon()) {
    Hooks<PvpHooks>().OnChangeNumberLife(Hooks<PvpHooks>().OwnLives() - 1);
  } else {
    gameController.data.isTimeupPVP = true;
    gameController.IEGameOver(0);
  }
}

void GameOverAction::OnEnter() {
  gameController.DropPendingState();
  switch (GameController::Mode()) {
    case GameMode::CAMPAIGN:
      return EndLevel(false);
    case GameMode::BOSS_MODE:
      return EndLevel(true);
    case GameMode::ENDLESS:
      return EndEndless();
    case GameMode::WORLD_SCORE:
      return Hooks<WorldScoreHooks>().GameOverWS();
    case GameMode::PVP:
      return gameController.data.isTimeupPVP ? EndGamePvP() : Hooks<PvpHooks>().TranferLevelChangePvp();
  }
}

void GameOverAction::EndLevel(bool isBossMode) {
  gameController.IsEndGameLevel = true;
  gameController.SetNumberFeather();
  gameController.LockControls();
  const auto showResult = [this, isBossMode] { ShowResult(isBossMode); };
  if (gameController.isVictory || gameController.data.typeReasonGameover != TypeReasonGameOver::DIE) {
    Dragon().MoveFinished(showResult);
  } else {
    Hud().ActiveNotiEndGame(TypeNoti::Lose, true);
    Timers::After(&gameController, kDeathNoticeSeconds, showResult);
  }
}

void GameOverAction::ShowResult(bool isBossMode) {
  UiIngameController& screens = *gameController.uiIngame;
  if (gameController.isVictory) {
    isBossMode ? screens.OpenUiVictoryBossMode() : screens.OpenUiUiVictory();
  } else {
    gameController.data.typeReasonGameover = TypeReasonGameOver::NONE;
    isBossMode ? screens.OpenUiUiLoseBossMode() : screens.OpenUiUiLose();
  }
  gameController.data.IsNoBack = false;
  if (!isBossMode) LogEventEndGame(gameController.isVictory);
}

void GameOverAction::LogEventEndGame(bool isWin) const {
  const Profile& profile = RunningProfile();
  EndGameParameter parameter;
  for (int slot = 0; slot < Tables().playerData.maxSlotDragon; ++slot) {
    const int dragon = profile.GetDataShipEquipOnSlot(slot);
    if (dragon >= 0) parameter.dragons.push_back(dragon);
  }
  parameter.number_resqawn = gameController.data.NumberResqawn;
  parameter.typeMode = profile.CurrentModeSelect;
  (isWin ? Analytics::LogEndGameWin : Analytics::LogEndGameLose)(profile.CurrentLevelSelect, parameter);
}

void GameOverAction::EndEndless() {
  if (gameController.isVictory) return gameController.FsmController.ChangeState(GameState::TranferLvlEndless);
  gameController.IsEndGameLevel = true;
  gameController.data.typeReasonGameover = TypeReasonGameOver::NONE;
  gameController.uiIngame->OpenUiUiLoseEndless();
  gameController.data.IsNoBack = false;
  gameController.SetNumberFeather();
  RunningProfile().CurrentLevelSelect = PlayerDataManager::GetLevelReached() - 1;
}

void GameOverAction::EndGamePvP() {
  if (gameController.isVictory) {
    Hooks<PvpHooks>().EndGame(gameController.data.score);
  } else {
    Hooks<PvpHooks>().Fail();
  }
  Dragon().MoveFinished({});
}

void GameOverAction::OnUpdate() {
  const bool isMourning =
      !gameController.isVictory && gameController.data.typeReasonGameover == TypeReasonGameOver::DIE;
  if (isMourning && GameController::Mode() != GameMode::WORLD_SCORE) UpdateWorld();
}

}  // namespace pyre
