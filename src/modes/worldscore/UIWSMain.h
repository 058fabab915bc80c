#pragma once

#include <array>

#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/tables/SpriteRef.h"
#include "modes/worldscore/InfoDragonWS.h"
#include "modes/worldscore/LiveRankingWS.h"

namespace pyre {

/// A team dragon's tab on the HUD: its portrait, its team number and its health. Tapping it steers that dragon.
class TapDragonWS final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void InitInfo(int slot, TypeDragon typeDragon, bool isChosen);
  void Active(bool isShown);
  /// The dragon's share of health; the trailing bar follows over ten frames.
  void UpdateUp(float ratio);
  void OnClick();
  void ScaleUp();
  void ScaleDown();
  /// The shade that runs out while another switch must wait.
  void ShowWaiting();

  int index = 0;
  bool isActive = false;

 private:
  void Look(bool isChosen);
  Routine SlowHp(float step);
  Routine Waiting();

  Ref<Text> txtTeam;
  Ref<Image> imgTeam, imgIconDragon, hpBar, hpBarSlow, bgOff;
  Ref<Node> gUnSelect;
  Ref<Node> transScale;
  Ref<RectTransform> rec;
  RoutineHandle ieSlowHp, ieWaitingActive;
  float waitingActive = 0.1f;
};

/// The world-score layer of the battle's HUD: the run's score and round, the next-round banner, a tab for each team
/// dragon, and the board around the player, on which the player's row climbs as the score grows.
class UIWSMain final : public Behaviour {
 public:
  /// The layer of the running battle's HUD, or null.
  static UIWSMain* InBattle();

  void Bind(Fields& fields) override;
  void OnDestroy() override { WaitChange.Dispose(); }

  void InitInfo();
  void GetAroundMe();
  void OnGetRankingSuccess(const std::string& body);
  void UpdateScore();
  void UpdateRanking();
  void SwapRanking(int rowIndex) { board.SwapRanking(rowIndex); }
  void ChangeTap(int slot);
  void ChangeTapRandom(int slot);
  void NextRound(int round);
  void HideAllTap();
  void ActiveCanvas(bool isActive);

  int indexChoose = 0;
  std::array<Ref<TapDragonWS>, kTeamsWS> listTapDragon;
  /// The tabs' background, by turn.
  SpriteRefs sprTeam;
  LiveRankingWS board;
  float timeWaitChange = 5;
  bool isActiveChangeTap = true;
  TimerHandle WaitChange;

 private:
  void ShowWaitingOthers(int chosen) const;

  Ref<CanvasGroup> canvasGroup;
  Ref<Text> txtScore, txtRoundMain, txtNextRound;
  Ref<Node> gRaking, gRound;
};

}  // namespace pyre
