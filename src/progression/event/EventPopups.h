#pragma once

#include <vector>

#include "foundation/ids/UnitIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Countdown;
class EventThemeView;
class Text;
class UnitPose;

/// Announces the open round and its prizes, once a run.
class UiPopupIntroEventLoop final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init();

 private:
  void OnClickBtnJoin();

  Ref<EventThemeView> view;
  Ref<Countdown> txtTime;
};

/// Tells a new player which level opens the event.
class PopupNotiLockEevent final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(int level);

 private:
  Ref<Text> txtDes;
};

/// A row of the feather shop: feathers for a video. All rows draw on the same videos of the day.
class ElementShopEventLoop final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Init(int index);

 private:
  void OnClickBtnBuy();
  void Grant();

  Ref<Button> btnBuy;
  Ref<Text> txtCount;
  Ref<Text> price;
  Ref<Node> objDisable;
  int count = 0;
};

/// Shows one of the event's prizes alive, over the feather shop when that is open.
class UIPopupInfoShopEvent final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(int type, TAB_DRAGON tab);
  /// Feathers won here may have reached a milestone.
  void OnBackPressed() override;
  void ShowPackages();
  Node* GetPosDragon() const;

 private:
  void ShowPrize(int type, TAB_DRAGON tab);

  Ref<EventThemeView> view;
  std::vector<Ref<ElementShopEventLoop>> listPackages;
  Ref<Text> txtTitle;
  Ref<Text> txtName;
  Ref<Text> txtDes;
  Ref<UnitPose> pose;
};

}  // namespace pyre
