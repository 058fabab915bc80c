/*
 * Drives the long shop page in its two roles, as a tab of the lobby and as a screen over others.
 * Init sets up the sections once, and SetLayoutPriceIAP refreshes only what can change between
 * visits. Show turns on the bottom panel for the overlay role, and OnBackPressed undoes this and
 * returns the node to the lobby's panel. Move and SnapTo both work from GetPosTarget, the first
 * with a gap above the section and a timed scroll.
 */
#include "shop/page/UIShopIapNew.h"

#include "engine/ui/Ui.h"
#include "lobby/LobbyController.h"
#include "progression/event/UIPopupEventLoop.h"
#include "shop/chests/UIShopChest.h"
#include "shop/deals/DailyDeals.h"
#include "shop/deals/SaleSections.h"
#include "shop/deals/UIShopLimitedSpecialDeal.h"
#include "shop/page/UIShopGem.h"
#include "shop/premium/UIShopPremium.h"

namespace pyre {
namespace {

constexpr float kScrollSeconds = 1;

}  // namespace

PYRE_BEHAVIOUR(UIShopIapNew);

void UIShopIapNew::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("uiShopPremium", uiShopPremium);
  fields.Required("uiShopChest", uiShopChest);
  fields.Required("uiShopGem", uiShopGem);
  fields.Required("uiShopDailySpecialDeal", uiShopDailySpecialDeal);
  fields.Required("uiShopPack", uiShopPack);
  fields.Required("uiShopEventPack", uiShopEventPack);
  fields.Required("UiShopBigSaleDeal", UiShopBigSaleDeal);
  fields.Required("gBottom", gBottom);
  fields.Required("scrollRect", scrollRect);
  fields.Required("rectShopDiamond", rectShopDiamond);
  fields.Required("rectShopCoin", rectShopCoin);
  fields.Required("rectShopChest", rectShopChest);
  fields.Optional("offsetYGem", offsetYGem);
  fields.Optional("offsetYCoin", offsetYCoin);
  fields.Optional("offsetYChest", offsetYChest);
}

void UIShopIapNew::Init() {
  uiShopGem->Init();
  uiShopChest->Init();
  // Each deal yields the light and the home page to those before it.
  UiShopBigSaleDeal->Init();
  uiShopEventPack->Init();
  uiShopPack->Init();
  uiShopDailySpecialDeal->Init();
  uiShopPremium->InitInfo();
}

void UIShopIapNew::SetLayoutPriceIAP() {
  // A full Init, because this is where the gem section checks whether a new day has begun and
  // moves its discount.
  uiShopGem->Init();
  uiShopEventPack->SetPrice();
}

void UIShopIapNew::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  // A call that hides the page stops here, so the bottom panel and the scrolling are left as they
  // were.
  if (!IsShow()) return;
  ActivePanelBottom(true);
  uiShopEventPack->SetPrice();
}

void UIShopIapNew::OnBackPressed() {
  ActivePanelBottom(false);
  // The page may have been moved under another screen, so it is put back under the lobby's panel;
  // false is passed for keeping its world position.
  GetNode()->SetParent(Lobby().panelShopIAPTranform, false);
  UICanvas::OnBackPressed();
  // Comes after the base call so that the page ends up active whatever closing did to it: as the
  // lobby's tab it has to remain visible.
  SetActive(true);
  // A chest may have given feathers.
  if (const auto event = Lobby().uiPopupEventLoop; event && event->IsShow()) event->SetLayout();
}

void UIShopIapNew::ActivePanelBottom(bool isActive) {
  gBottom->SetActive(isActive);
  // Scrolling hands over only while the page is a tab; as an overlay, with the bottom panel shown,
  // it keeps the gesture.
  scrollRect->handsOver = !isActive;
}

void UIShopIapNew::Move(TypeGoIap type) {
  // Types other than these three leave the scroll where it is.
  if (type == TypeGoIap::GoShopGem) ScrollAbove(*rectShopDiamond, offsetYGem);
  if (type == TypeGoIap::GoShopCoin) ScrollAbove(*rectShopCoin, offsetYCoin);
  if (type == TypeGoIap::GoShopChest) ScrollAbove(*rectShopChest, offsetYChest);
}

void UIShopIapNew::ScrollAbove(const RectTransform& section, float offset) {
  // With a section at 900 and an offset of 100, the scroll stops at 800, which leaves a gap of 100
  // above the section.
  scrollRect->ScrollTo(GetPosTarget(section) - offset, kScrollSeconds);
}

void UIShopIapNew::SnapTo(const RectTransform& target) { scrollRect->ScrollTo(GetPosTarget(target)); }

float UIShopIapNew::GetPosTarget(const RectTransform& target) const { return scrollRect->OffsetOf(target.GetNode()); }

}  // namespace pyre
