#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Button;
class Image;
class PageView;
class RectTransform;
class TabViewController;
struct Sprite;

/// One button of the tab bar. The current one is twice as wide, and its icon grows.
class TabViewButtonElement final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitConstant(int index, TabViewController& controller);
  void OnBeChoose() { Highlight(true); }
  void OnBeUnChoose() { Highlight(false); }

 private:
  void Highlight(bool isChosen);
  Vec2 SizeWhen(bool isChosen) const;

  Ref<Button> btnClicker;
  Ref<Image> imgBG;
  Ref<Node> recTransformIcon;
  Ref<RectTransform> recTransform;
  Ref<TabViewController> tabVewController;
  float defaultWidthValue = 120;
};

/// The lobby's five pages and the bar that switches between them.
class TabViewController final : public Behaviour {
 public:
  enum Page { kShop, kCollection, kHome, kVideoShop, kEvent };

  void Bind(Fields& fields) override;
  void Init();
  /// Turns to a page.
  void OnChooseElementFromSelection(int index);
  /// The shop tab's new-offer badge, which cannot be raised while the shop is the current page.
  void ActiveNotiNewOfferIAP(bool isActive);
  /// Switches swiping on or off.
  void ActiveScroll(bool isActive);
  Node* GetPosBtnMain() const { return listElement.at(kHome)->GetNode(); }
  const Sprite* TabBackground(bool isChosen) const { return listPrite[isChosen ? 0 : 1]; }

  static constexpr int defaultCusor = kHome;
  int currentIndexChooser = kShop;

 private:
  void ChangeTab(int index);
  void OnHomeShown();

  std::array<const Sprite*, 2> listPrite{};
  std::vector<Ref<TabViewButtonElement>> listElement;
  Ref<PageView> scrollViewController;
  Ref<Node> objNotiNewOffer;
  Ref<Node> objNotiTextOffer;
};

}  // namespace pyre
