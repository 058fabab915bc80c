#pragma once

#include "battle/flow/BattleAction.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

/// The dragon dives in through the clouds.
class PreStartGameAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  Routine IEDragonLanding();
  void MoveStartDone();
};

/// Play.
class InGameAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnExit() override;

 private:
  void DropReviveShieldLater();
  void StartTutorial();
};

/// Nothing moves: the time scale is 0.
class PauseGameAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
};

/// The countdown after a pause.
class PrepareResumeGameAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnExit() override;

 private:
  Routine Resume();
};

/// Reserved: nothing leads here.
class PrepareRiviveAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
};

/// The team's next dragon, or a revived one, flies in under a shield.
class PrepareBackupAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  TypeDragon ChooseDragon();
  Routine Land();
};

}  // namespace pyre
