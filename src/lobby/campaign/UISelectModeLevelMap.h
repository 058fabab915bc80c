#pragma once

#include "lobby/campaign/LevelSetUp.h"

namespace pyre {

class UIPlayWithItem;

/// The set-up of a campaign level. Besides Play, it can start the battle after a video, with a free booster.
class UISelectModeLevelMap final : public LevelSetUp {
 public:
  void Bind(Fields& fields) override;
  /// Before every opening.
  void Init();
  void SetReward(TypeModeLevel type) override;
  void SetActivePlay(bool isActive) override;
  void SetActivePlayPlayWithItem(bool isActive);

 private:
  std::string Title() const override;
  int Zone() const override;
  int EnergyCost() const override;
  GiftList Rewards() const override;
  bool HasBattle() const override;
  std::string WhyLocked() const;

  void OnClickBtnPlay() override;
  void OnClickPlayWithItem();
  void ActionPlayWithItem();
  void CommitToBattle();
  /// Hides the video start for what is left of its cooldown.
  void GetTimeVideoPlayWithItem();
  void ShowNextBoosterIcon();

  Ref<Text> txtRequire;
  Ref<Text> txtUnlockLevel;
  Ref<Node> btnPlayWithItem;
  Ref<Image> imgIconItemVideo;
  Ref<UIPlayWithItem> uiPlayWithItem;
  int idItemVideo = -1;
  bool isActivePlay = false;
  bool isActiveVideo = true;
  bool isInited = false;
};

}  // namespace pyre
