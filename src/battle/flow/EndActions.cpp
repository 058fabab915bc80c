/*
 * Decides what follows when a fight ends. PreGameOverAction goes by try-now, mode and victory: it
 * sends the next dragon, offers a revive, or passes the end on to the GameController or the mode's
 * hooks. GameOverAction then picks the ending for the mode. Both share the battle's data, where
 * the reason for the defeat also decides whether the world keeps moving behind the ending.
 */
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
  // In ENDLESS the left side already settles it, so SendNextDragon, which changes the state, is
  // not called. In the modes left here besides, the revive is offered once no dragon can be sent.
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
  // Written before the change of state, so that whatever runs on entering PrepareBackup already
  // sees the new slot.
  gameController.data.IsRevival = false;
  gameController.CurrentSlot = gameController.data.CurrentSlotFighting = slot;
  gameController.FsmController.ChangeState(GameState::PrepareBackup);
  return true;
}

void PreGameOverAction::OfferRevive() {
  gameController.data.IsRevival = true;
  // The count rises with each call, not with a revive accepted: from 0 and with a maxBackup of 2,
  // two calls open the offer and the third ends the game.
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
    // Without this flag GameOverAction would take the PvP ending for a change of level and not
    // call EndGamePvP.
    gameController.data.isTimeupPVP = true;
    gameController.IEGameOver(0);
  }
}

void GameOverAction::OnEnter() {
  gameController.DropPendingState();
  switch (GameController::Mode()) {
    case GameMode::CAMPAIGN:
    case GameMode::BOSS_MODE:
      return EndLevel();
    case GameMode::ENDLESS:
      return EndEndless();
    case GameMode::WORLD_SCORE:
      return Hooks<WorldScoreHooks>().GameOverWS();
    case GameMode::PVP:
      return gameController.data.isTimeupPVP ? EndGamePvP() : Hooks<PvpHooks>().TranferLevelChangePvp();
  }
}

void GameOverAction::EndLevel() {
  gameController.IsEndGameLevel = true;
  gameController.SetNumberFeather();
  gameController.LockControls();
  if (gameController.isVictory) {
    Dragon().MoveFinished([this] { ShowUiVictory(); });
  } else if (gameController.data.typeReasonGameover == TypeReasonGameOver::DIE) {
    // A dragon that died is not flown out: the notice stands for two seconds before the screen. A
    // defeat for another reason flies the dragon out first, as a victory does.
    Hud().ActiveNotiEndGame(TypeNoti::Lose, true);
    Timers::After(&gameController, kDeathNoticeSeconds, [this] { ShowUiFail(); });
  } else {
    Dragon().MoveFinished([this] { ShowUiFail(); });
  }
}

void GameOverAction::ShowUiVictory() {
  gameController.data.IsNoBack = false;
  // Boss mode returns here, so its result is not logged.
  if (GameController::Mode() == GameMode::BOSS_MODE) return gameController.uiIngame->OpenUiVictoryBossMode();
  gameController.uiIngame->OpenUiUiVictory();
  LogEventEndGame(true);
}

void GameOverAction::ShowUiFail() {
  // Clearing the reason also ends the mourning in OnUpdate, so the world stops moving once the
  // screen opens.
  gameController.data.typeReasonGameover = TypeReasonGameOver::NONE;
  gameController.data.IsNoBack = false;
  if (GameController::Mode() == GameMode::BOSS_MODE) return gameController.uiIngame->OpenUiUiLoseBossMode();
  gameController.uiIngame->OpenUiUiLose();
  LogEventEndGame(false);
}

void GameOverAction::LogEventEndGame(bool isWin) const {
  const Profile& profile = RunningProfile();
  EndGameParameter parameter;
  for (int slot = 0; slot < Tables().playerData.maxSlotDragon; ++slot) {
    const int dragon = profile.GetDataShipEquipOnSlot(slot);
    // A negative entry is skipped, so the list can be shorter than the team: slots of 4, -1 and 7
    // log dragons 4 and 7.
    if (dragon >= 0) parameter.dragons.push_back(dragon);
  }
  parameter.number_resqawn = gameController.data.NumberResqawn;
  parameter.typeMode = profile.CurrentModeSelect;
  (isWin ? Analytics::LogEndGameWin : Analytics::LogEndGameLose)(profile.CurrentLevelSelect, parameter);
}

void GameOverAction::EndEndless() {
  // A victory is no ending in this mode: it leads to the next level, and the lines below are for a
  // defeat.
  if (gameController.isVictory) return gameController.FsmController.ChangeState(GameState::TranferLvlEndless);
  gameController.IsEndGameLevel = true;
  // Cleared at once, unlike in EndLevel, so OnUpdate does not move the world behind this screen.
  gameController.data.typeReasonGameover = TypeReasonGameOver::NONE;
  gameController.uiIngame->OpenUiUiLoseEndless();
  gameController.data.IsNoBack = false;
  gameController.SetNumberFeather();
  RunningProfile().CurrentLevelSelect = PlayerDataManager::GetLevelReached() - 1;
}

void GameOverAction::EndGamePvP() {
  gameController.IsEndGameLevel = true;
  if (gameController.isVictory) {
    Hooks<PvpHooks>().EndGame(gameController.data.score);
  } else {
    Hooks<PvpHooks>().Fail();
  }
  // The empty callback means that nothing here waits for the flight; the hooks above have already
  // been told the result.
  Dragon().MoveFinished({});
}

void GameOverAction::OnUpdate() {
  const bool isMourning =
      !gameController.isVictory && gameController.data.typeReasonGameover == TypeReasonGameOver::DIE;
  // Keeps the enemies, scenery and pickups going after a death, while the notice is up.
  if (isMourning && GameController::Mode() != GameMode::WORLD_SCORE) UpdateWorld();
}

}  // namespace pyre
