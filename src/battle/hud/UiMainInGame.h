#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class ShipController;

PYRE_ENUM(TypeNoti, Win, Lose);

class UiMainInGame : public Behaviour {
 public:
  void SetLayoutAvatar(int idDragon);
  void SetupBtnSkillDragon(int type, int index, ShipController* ship);
  void OnClickBtnPause();
  void ActiveWarningSpeedup();
  void ActiveBtnPause(bool isActive);
  void ActiveBtnSKill(bool isActive, int index);
  void ActiveSKill(bool isActive, int index);
  void ActiveNotiEndGame(TypeNoti type, bool isDie);
  void ActiveNotiMission();
  void ActiveUiSelectSkillDragonEndless(bool isActive);
  void SetAlphaPanelBG(float alpha);
  void ActiveGroupUiMain(bool isActive);
  Routine SetUICountDown(float seconds);
  void UpdateUiTarget(int percent, bool isCompleted);

  Ref<Node> gPanelOn;
  Ref<Node> gPanelOff;
};

}  // namespace pyre
