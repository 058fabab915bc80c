#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Countdown;
class ElementProcess;
class ElementRewardEventLoop;
class EventThemeView;
class RectTransform;
class Text;
struct Rewards;

/// The event screen: the player's feathers on the track of milestones, and where more are to be had.
class UIPopupEventLoop final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  /// Also grants every milestone that is reached and not yet claimed.
  void SetLayout();
  void UpdateUiFeather();

 private:
  void ShowTrack(const std::vector<Rewards>& rewards);
  void SetupTime();
  void SetRewards(const std::vector<Rewards>& rewards) const;
  void OnClickBtnShop();

  Ref<EventThemeView> view;
  std::vector<Ref<ElementRewardEventLoop>> listElementRewards;
  std::vector<Ref<ElementProcess>> listElementProcess;
  Ref<RectTransform> RectTranFeather;
  Ref<Node> btnShop;
  Ref<Text> txtCountFeather;
  Ref<Text> txtTimeCaption;
  Ref<Countdown> txtTime;
  int countFeather = 0;
};

/// Whether the remote settings offer feathers for videos.
bool IsFeatherShopOpen();

}  // namespace pyre
