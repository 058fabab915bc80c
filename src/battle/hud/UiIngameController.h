#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

class UiMainInGame;

class UiIngameController : public Behaviour {
 public:
  void Init();
  void OpenUiUiResqawn();
  void OpenUiUiVictory();
  void OpenUiUiLose();
  void OpenUiUiLoseEndless();
  void OpenUiVictoryBossMode();
  void OpenUiUiLoseBossMode();

  Ref<UiMainInGame> uiMain;
};

}  // namespace pyre
