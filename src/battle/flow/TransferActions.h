#pragma once

#include "battle/flow/BattleAction.h"

// The flight from one level to the next inside one battle.
namespace pyre {

class TranferLevelEndlessModeAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;
};

class TranferLevelWSModeAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  Routine Land();
};

class TranferLevelPvpAction final : public BattleAction {
 public:
  using BattleAction::BattleAction;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  Routine IEWaitSetup();
  void LoadLevelToPlay();
  Routine GoShoot();

  /// The place in the match's list of levels.
  int indexLevel = 0;
  RoutineHandle setup;
};

}  // namespace pyre
