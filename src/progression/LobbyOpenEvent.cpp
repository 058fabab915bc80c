/*
 * Opens the lobby's event popups and a few general ones, pairing a prefab path with the transform
 * it goes under. Screens opened through OpenCached are given a controller field and a callback
 * that sets them up and shows them. AnnounceEvent and OfferRating are conditional and open nothing
 * when their check fails.
 */
#include "lobby/LobbyController.h"
#include "progression/event/EventLoopManager.h"
#include "progression/event/EventPopups.h"
#include "progression/event/UIEvent.h"
#include "progression/event/UIPopupEventLoop.h"
#include "progression/settings/PopupRateGame.h"

namespace pyre {

void LobbyController::BindEvent(Fields& fields) { fields.Required("uiEvent", uiEvent); }

void LobbyController::SetUpEvent() {
  EventLoopManager& event = FeatherEvent();
  event.Setup();
  uiEvent->Setup();
}

void LobbyController::AnnounceEvent() {
  EventLoopManager& event = FeatherEvent();
  if (!event.IsOpenPopupIntro()) return;
  // The flag is lowered before the popup opens, so whatever the opening runs already sees it
  // lowered.
  event.IsOpenIntro = false;
  OpenPopupIntroEventLoop();
}

void LobbyController::OpenPopupEventLoop(Action actOpen, Action actClose) {
  OpenCached(uiPopupEventLoop, PathPrefabs::POPUP_EVENT_LOOP, bodyTranform, [=](UIPopupEventLoop& screen) {
    ShowFullScreen(screen, actOpen, actClose);
    screen.SetLayout();
  });
}

void LobbyController::OpenPopupInfoRewardEventLoop(int type, TAB_DRAGON tab, Action actClose) {
  // Either prefab has to carry a UIPopupInfoShopEvent, because the one callback below sets up
  // both.
  const char* path =
      IsFeatherShopOpen() ? PathPrefabs::POPUP_INFO_EVENT_LOOP : PathPrefabs::POPUP_INFO_EVENT_LOOP_NO_SHOP;
  OpenCached(uiPopupInfoRewardEventLoop, path, popupTranform1, [=](UIPopupInfoShopEvent& popup) {
    ShowFullScreen(popup, {}, actClose);
    popup.Init(type, tab);
  });
}

void LobbyController::OpenPopupLockLevelEvent(int lvl) {
  OpenCached(popupNotiLockEevent, PathPrefabs::POPUP_LOCK_LEVEL_EVENT, popupTranform2, [=](PopupNotiLockEevent& popup) {
    popup.Init(lvl);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupIntroEventLoop() {
  // The field is overwritten on every call and so points to the newest intro popup.
  uiPopupIntroEventLoop = &OpenFresh<UiPopupIntroEventLoop>(PathPrefabs::POPUP_INTRO_EVENT_LOOP, popupTranform1);
  uiPopupIntroEventLoop->Show(true, false);
  uiPopupIntroEventLoop->Init();
}

void LobbyController::OpenPopupProfile() { OpenFresh(PathPrefabs::POPUP_PROFILE, popupTranform1); }

void LobbyController::OpenPopupSetting() { OpenFresh(PathPrefabs::POPUP_SETTING, popupTranform1); }

void LobbyController::OpenPopupChangeName() { OpenFresh(PathPrefabs::POPUP_CHAGENAME, popupTranform1); }

void LobbyController::OfferRating() {
  // The request is tested here and not in OpenPopupRateGame, so a direct call to that method opens
  // the popup without one.
  if (PopupRateGame::TakeRequest()) OpenPopupRateGame();
}

void LobbyController::OpenPopupRateGame() {
  OpenCached(popupRateGame, PathPrefabs::POPUP_RATE_GAME, popupTranform2,
             [](UICanvas& popup) { popup.Show(true, false); });
}

}  // namespace pyre
