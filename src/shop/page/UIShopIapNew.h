#pragma once

#include "foundation/ids/ShopIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class RectTransform;
class ScrollView;
class UIShopBigSaleDeal;
class UIShopChestNew;
class UIShopDailySpecialDeal;
class UIShopGem;
class UIShopLimitedEventDeal;
class UIShopLimitedSpecialDeal;
class UIShopPremium;

/// The shop: one long page of sections, which is the lobby's first tab and can also be shown over other screens.
class UIShopIapNew final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown, bool isHideMain) override;
  /// Goes back to being the tab's page.
  void OnBackPressed() override;

  /// Once, as the lobby starts.
  void Init();
  /// On each visit to the tab.
  void SetLayoutPriceIAP();
  /// Scrolls to that section.
  void Move(TypeGoIap type);
  void SnapTo(const RectTransform& target);

  Ref<UIShopPremium> uiShopPremium;
  Ref<UIShopChestNew> uiShopChest;
  Ref<UIShopGem> uiShopGem;
  Ref<UIShopDailySpecialDeal> uiShopDailySpecialDeal;
  Ref<UIShopLimitedSpecialDeal> uiShopPack;
  Ref<UIShopLimitedEventDeal> uiShopEventPack;
  Ref<UIShopBigSaleDeal> UiShopBigSaleDeal;

 private:
  static constexpr float kUsualOffset = 100;

  void ActivePanelBottom(bool isActive);
  /// The scroll offset that puts a section at the top.
  float GetPosTarget(const RectTransform& target) const;
  void ScrollAbove(const RectTransform& section, float offset);

  Ref<Node> gBottom;
  Ref<ScrollView> scrollRect;
  Ref<RectTransform> rectShopDiamond;
  Ref<RectTransform> rectShopCoin;
  Ref<RectTransform> rectShopChest;
  /// How far above each section the scroll stops.
  float offsetYGem = kUsualOffset;
  float offsetYCoin = kUsualOffset;
  float offsetYChest = kUsualOffset;
};

}  // namespace pyre
