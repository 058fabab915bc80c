#pragma once

#include <string>
#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Image;
class Text;
struct Sprite;

/// A screen that closes, without a click, when its background is tapped.
class UICanvasPopup : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnClickBG() { Show(false, true); }

 private:
  Ref<Button> btnBG;
};

/// A screen that always hides the lobby's main panel, and whose body can spring open.
class UIPopup : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown, bool /*isShowAnimation*/) override { UICanvas::Show(isShown, true); }
  void ShowPopup();
  void HidePopup() { Show(false, false); }

 private:
  Ref<Node> PopupContainer;
  Vec2 scaleVector{0.65f, 0.65f};
  float time = 0.25f;
};

/// A panel that shows and hides but is no screen: the back key does not know of it.
class BasePopup : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  virtual void Init() {}
  virtual void Show(bool isShow);

 private:
  bool isDestroy = false;
};

/// Tells what is locked, and what opens it.
class PopupCheckUnlock final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(const std::string& strUnlock, const std::string& strRequirementUnlock, const Sprite* spr);

 private:
  Ref<Text> txtUnlock;
  Ref<Text> txtRequirementUnlock;
  Ref<Image> imgIcon;
};

/// The two looks of a ranking screen's region tab.
class ButtonRegion final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void ChangeState(bool isActive);

 private:
  std::vector<Ref<Node>> objActive;
  std::vector<Ref<Node>> objDisAtive;
};

}  // namespace pyre
