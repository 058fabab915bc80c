// How a level ends: the game controller's operations that decide and announce its result.

#include "battle/flow/GameController.h"
#include "battle/hud/UiMainInGame.h"
#include "battle/level/MapController.h"
#include "battle/modes/ModeHooks.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "combat/shots/SkornBulletManager.h"
#include "engine/scene/Timers.h"
#include "foundation/save/PlayerDataManager.h"
#include "player/ShipController.h"

namespace pyre {
namespace {

constexpr float kDeathSeconds = 1;
constexpr float kResultNoticeSeconds = 3;
/// The victory banner waits this long, so as not to cover a boss's death.
constexpr float kLastBlastSeconds = 1.4f;
constexpr float kSkillChoiceSeconds = 5;

}  // namespace

// The pending change also keeps `JudgeLevel` from ending the level during this second.
void GameController::OnDragonDied() { ChangeStateAfter(kDeathSeconds, GameState::PreGameOver); }

void GameController::JudgeLevel() {
  // A pending change of state has precedence, so a level cleared just as the dragon falls is not
  // won here. Something must call this again later.
  if (isVictory || !isActionIngame || pendingState.IsRunning() || !mapController->IsWaveEnd) return;
  // Empty entries are skipped, and an empty list counts as cleared.
  if (std::ranges::none_of(listEnemy, [](const auto& enemy) { return enemy && enemy->HoldsLevel(); })) EndGame();
}

// Campaign, endless and boss mode set `IsEndGameLevel` through `CloseLevel`, which makes a second
// call return at once. The other two branches do not set it themselves.
void GameController::EndGame() {
  if (IsEndGameLevel) return;
  switch (Mode()) {
    case GameMode::CAMPAIGN:
      return EndGameCampaingMode();
    case GameMode::ENDLESS:
      return EndGameEndlessMode();
    case GameMode::BOSS_MODE:
      return EndGameBossMode();
    case GameMode::WORLD_SCORE:
      return Hooks<WorldScoreHooks>().EndGameWS();
    case GameMode::PVP:
      return FsmController.ChangeState(GameState::GameOver);
  }
}

void GameController::CloseLevel() {
  IsEndGameLevel = true;
  data.IsNoBack = true;
  SkornBulletManager::Instance().RemoveAllBulletEnemy();
}

void GameController::LockControls() {
  data.IsNoBack = true;
  Hud().ActiveBtnPause(false);
  Hud().ActiveBtnSKill(false, 0);
  shipController->DisActiveSkill();
}

void GameController::EndGameCampaingMode() {
  CloseLevel();
  LockControls();
  const bool isFirstEver = PlayerDataManager::GetLevelReached() == 1;
  // On the first level of all any percentage wins. The cast drops the fraction, so a target of
  // 79.5 is met by 79.
  if (isFirstEver || data.percentCompleted >= static_cast<int>(Helper::TargetPercent())) return Win();

  data.typeReasonGameover = TypeReasonGameOver::NOT_DESTROY_TARGET_ENEMY;
  Hud().ActiveNotiEndGame(TypeNoti::Lose, false);
  // A try-out has no result screen: the state before the game-over takes it back to the lobby.
  ChangeStateAfter(kResultNoticeSeconds, IsTryNow() ? GameState::PreGameOver : GameState::GameOver);
}

void GameController::EndGameBossMode() {
  CloseLevel();
  LockControls();
  Win();
}

void GameController::Win() {
  isVictory = true;
  // The banner comes at 1.4 seconds and the state changes at 3, which leaves it about 1.6 seconds.
  Timers::After(this, kLastBlastSeconds, [this] { Hud().ActiveNotiEndGame(TypeNoti::Win, false); });
  SetBeforShowWin(kResultNoticeSeconds);
}

void GameController::EndGameEndlessMode() {
  Log::Debug("End Game Endless");
  CloseLevel();
  isVictory = true;
  Hud().ActiveUiSelectSkillDragonEndless(true);
  StartRoutine(IEDisableUiSelectSkill());
  // The same constant closes the choice of skill and starts the change of state, so the panel does
  // not outlast the level.
  SetBeforShowWin(kSkillChoiceSeconds);
  Hooks<EndlessHooks>().AddEgg(1);
}

Routine GameController::IEDisableUiSelectSkill() {
  co_await Seconds(kSkillChoiceSeconds);
  Hud().ActiveUiSelectSkillDragonEndless(false);
}

void GameController::ChangeStateAfter(float seconds, GameState state) {
  // A repeated game-over is dropped before the pending change is touched. Any other request
  // replaces what was waiting, and its delay starts from zero.
  if (state == GameState::GameOver && FsmController.Is(state)) return;
  DropPendingState();
  pendingState = StartRoutine(ChangeStateLater(seconds, state));
}

Routine GameController::ChangeStateLater(float seconds, GameState state) {
  co_await Seconds(seconds);
  // Cleared before the switch: the new state may schedule a change of its own, and clearing
  // afterwards would lose that handle. Stopping it would also hit this very routine.
  pendingState = {};
  FsmController.ChangeState(state);
}

void GameController::SetNumberFeather() {
  // With 12 feathers collected and 5 already booked, 7 are added and the mark moves to 12; a
  // second call then adds 0.
  const int unsettled = data.NumberFeather - std::exchange(data.TmpNumberFeather, data.NumberFeather);
  PlayerDataManager::SetNumberFeather(unsettled);
}

}  // namespace pyre
