#pragma once

#include "battle/flow/BattleAction.h"

namespace pyre {

/// The level is won or the dragon is down: on to the next dragon, the revive offer or the end.
class PreGameOverAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;

 private:
  void LeaveTryNow();
  /// False when the team has no dragon left.
  bool SendNextDragon();
  void OfferRevive();
  void ContinueMatch();
};

/// The result: its screen, or in the modes of several levels the way to the next.
class GameOverAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  /// Of the campaign or the boss mode.
  void EndLevel();
  void EndEndless();
  void EndGamePvP();
  void ShowUiVictory();
  void ShowUiFail();
  void LogEventEndGame(bool isWin) const;
};

}  // namespace pyre
