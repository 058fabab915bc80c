#pragma once

#include "engine/scene/Timers.h"
#include "foundation/screens/UICanvas.h"
#include "online/pictures/FlagLoader.h"

namespace pyre {

class Button;
class Image;
class PVP_Gift;
class Text;
class Toggle;

/// The arena's panel: the rider, their rank and the next one with what it pays, their points and wins, the season's
/// countdown, and the way to a duel, the ranking and the rewards.
class PVP_Lobby final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Fills the panel from what the store holds of the rider.
  void UpdateDisplay();
  void updateRemainTime();

  /// What the panel's side buttons do, for whoever offers it. Without one the ranking and rewards buttons open the
  /// ladder's window, and the others are hidden.
  static inline Action questionMarkButtonClick, pvpButtonClick, rankingButtonClick, rewardButtonClick;

  static constexpr float kTickSeconds = 1;

 private:
  void BindSideButtons();
  void ShowAvatar();

  Ref<Button> backButton, playButton, questionMarkButton, pvpButton, rankingButton, rewardButton;
  Ref<Toggle> tog1vs1, tog1vs3;
  Ref<Image> avatar;
  Ref<Text> name, rankTxt;
  Ref<Image> rankImg;
  Ref<Text> rankTxt2;
  Ref<Image> rankImg2;
  Ref<Text> pvpPoint, winRate, medal, progressTxt;
  Ref<Image> progressImg;
  Ref<Text> remainTime;
  Ref<PVP_Gift> gift;
  Ref<FlagLoader> flagAvatar;
  TimerHandle tick;
  FlagsCache flagsCache;
};

/// Opens the arena's panel under the lobby's body, made once and kept while the lobby stands.
void OpenPvpLobby();

/// Opens the ladder's window at its ranking, or at its rewards.
void OpenPvpRankingReward(bool atRewards);

}  // namespace pyre
