/*
 * Runs the event's popups: the intro, the level notice, and the prize view with its feather shop.
 * In the shop, each row offers a video and, once that is granted, saves the feathers, uses up one
 * of the day's shared videos and has all rows drawn again. The event screen beneath gets its new
 * count at once, but it pays out milestones only when the shop closes and lays it out again.
 */
#include "progression/event/EventPopups.h"

#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "lobby/campaign/UISelectLevelMap.h"
#include "lobby/collection/UnitViews.h"
#include "online/ads/AdManager.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/event/EventLoopManager.h"
#include "progression/event/EventThemeView.h"
#include "progression/event/UIPopupEventLoop.h"
#include "progression/widgets/Countdown.h"

namespace pyre {

PYRE_BEHAVIOUR(UiPopupIntroEventLoop);
PYRE_BEHAVIOUR(PopupNotiLockEevent);
PYRE_BEHAVIOUR(ElementShopEventLoop);
PYRE_BEHAVIOUR(UIPopupInfoShopEvent);

void UiPopupIntroEventLoop::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("view", view);
  fields.Required("txtTime", txtTime);
  Offer("OnClickBtnJoin", &UiPopupIntroEventLoop::OnClickBtnJoin);
}

void UiPopupIntroEventLoop::Init() {
  view->Show(FeatherEvent().theme);
  // Shows the time left in the open window, so this popup is meant for an event that is already
  // active.
  txtTime->For(FeatherEvent().GetRemainTime());
}

void UiPopupIntroEventLoop::OnClickBtnJoin() {
  Lobby().tabViewController->OnChooseElementFromSelection(TabViewController::kEvent);
  // The map can be up when the player joins, and it would stay open over the tab just chosen.
  if (Lobby().IsMapShown()) Lobby().uiSelectLevelMap->OnBackPressed();
  OnBackPressed();
}

void PopupNotiLockEevent::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtDes", txtDes);
}

void PopupNotiLockEevent::Init(int level) { txtDes->SetText(Localize("lb_lock_noti_lvl_boss", level)); }

void ElementShopEventLoop::Bind(Fields& fields) {
  fields.Required("btnBuy", btnBuy);
  fields.Required("txtCount", txtCount);
  fields.Required("price", price);
  fields.Required("objDisable", objDisable);
  Offer("OnClickBtnBuy", &ElementShopEventLoop::OnClickBtnBuy);
}

void ElementShopEventLoop::Init(int index) {
  // Kept in a member because Grant pays out this same amount later.
  count = Tables().eventLoopConfig.listCountFeathersPackage.at(index);
  txtCount->SetText(count);
  const int videosLeft = PlayerDataManager::GetNumberVideoEventLoop();
  // With three videos left of five this shows 3/5.
  price->SetText(FormatShown("<color=#FEA816>{0}/</color>{1}", videosLeft, EventLoopManager::kVideosPerDay));
  btnBuy->SetInteractable(videosLeft > 0);
  objDisable->SetActive(videosLeft <= 0);
}

void ElementShopEventLoop::OnClickBtnBuy() {
  // The feathers are given in the callback, not on the tap itself.
  OfferVideo(this, Analytics::video_feather, [this] { Grant(); });
}

void ElementShopEventLoop::Grant() {
  // This setter adds its argument to the feathers, whereas the next one stores a total: with 3
  // videos left it saves 2.
  PlayerDataManager::SetNumberFeather(count);
  PlayerDataManager::SetNumberVideoEventLoop(PlayerDataManager::GetNumberVideoEventLoop() - 1);
  // Refreshes the number only. A milestone reached here is paid by SetLayout when the shop closes.
  if (const auto screen = Lobby().uiPopupEventLoop) screen->UpdateUiFeather();
  // Dereferenced unchecked, so a row must sit beneath a UIPopupInfoShopEvent.
  UIPopupInfoShopEvent& shop = *GetNode()->GetInParents<UIPopupInfoShopEvent>(true);
  // Redraws every row, since the last video of the day has to disable them all.
  shop.ShowPackages();
  PlayerDataManager::RunMoveItem(TypeMoveItem::Feather, Position(), shop.GetPosDragon()->Position());
}

void UIPopupInfoShopEvent::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("view", view);
  // A template without rows shows the prize alone.
  fields.Optional("listPackages", listPackages);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtName", txtName);
  fields.Required("txtDes", txtDes);
  fields.Required("pose", pose);
  // Fewer rows than table entries are fine; one row more would make the lookup in
  // ElementShopEventLoop::Init throw.
  fields.Expect(listPackages.size() <= Tables().eventLoopConfig.listCountFeathersPackage.size(),
                "every row needs its feathers in the event's table");
}

void UIPopupInfoShopEvent::Init(int type, TAB_DRAGON tab) {
  // Comes before the rows are drawn, as they read the number of videos that this may refill.
  EventLoopManager::ResetNewDay();
  ShowPackages();
  view->Show(FeatherEvent().theme);
  // With NONE the texts and the pose stay as the template or an earlier call left them.
  if (tab != TAB_DRAGON::NONE) ShowPrize(type, tab);
}

void UIPopupInfoShopEvent::ShowPackages() {
  for (int row = 0; row < std::ssize(listPackages); ++row) listPackages[row]->Init(row);
}

void UIPopupInfoShopEvent::ShowPrize(int type, TAB_DRAGON tab) {
  const Unit prize(tab, type);
  txtTitle->SetKey(TitleKeyOf(tab));
  txtName->SetText(prize.Name());
  txtDes->SetKey(DescriptionKeyOf(prize));
  pose->Show(prize);
}

void UIPopupInfoShopEvent::OnBackPressed() {
  UICanvas::OnBackPressed();
  // The event screen may not exist, for the prize can also be shown without it. Laying it out
  // grants what the new feathers have reached.
  if (const auto screen = Lobby().uiPopupEventLoop) screen->SetLayout();
}

// The target that feathers fly to from a row.
Node* UIPopupInfoShopEvent::GetPosDragon() const { return pose->GetNode(); }

}  // namespace pyre
