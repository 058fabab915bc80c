/*
 * Opens two lobby popups, another player's profile and the account link reminder, by the same
 * asynchronous path. Each opener hands GetInstanceAsync its slot in the shared ProfileScreensKept
 * and a callback that stores the popup there and shows it, so a later call passes in the popup
 * kept before. The reminder closes itself when the login event reports success.
 */
#include "lobby/profiles/ProfileScreens.h"

#include "engine/core/Engine.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/managers/GameManager.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/PathPrefabs.h"
#include "lobby/LobbyController.h"
#include "lobby/profiles/PopupProfileUserWS.h"
#include "online/social/FacebookController.h"

namespace pyre {
namespace {

/// Asks the player to link the account, and closes once a social login has succeeded.
class PopupAttentionLoginFB final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    Offer("OnClickBtnConnectFB", &PopupAttentionLoginFB::OnClickBtnConnectFB);
  }

  void OnStart() override {
    // The login result arrives as an event, not from the button's own call, so the popup listens
    // from its start until OnDestroy removes the same listener.
    EventManager::Instance().AddListener(this, &PopupAttentionLoginFB::SetLoginFBSuccess);
    PlayerDataManager::SetNotiLoginFB();
  }

  void OnDestroy() override {
    EventManager::Instance().RemoveListener(this, &PopupAttentionLoginFB::SetLoginFBSuccess);
  }

  void OnClickBtnConnectFB() { ConnectSocialAccount(); }
  void SetLoginFBSuccess(const EventLoginFBSuccess& event) {
    // A failed login leaves the popup open, so the player can press the button again.
    if (event.isLoginFBSuccess) OnBackPressed();
  }
};

PYRE_BEHAVIOUR(PopupAttentionLoginFB);

/// The kept screens of this Part of the lobby.
struct ProfileScreensKept {
  Ref<PopupProfileUserWS> profile;
  Ref<PopupAttentionLoginFB> attention;
};

}  // namespace

void OpenPopupProfileUserWS(const net::InfoProfileWS& data, const std::string& name, const Sprite* avatar) {
  auto& kept = Service<ProfileScreensKept>().profile;
  // The callback may run after this call has returned, so data and name are copied into it. The
  // avatar is held as a bare pointer, and its sprite must still exist when the callback runs.
  GameManager::Instance()->GetInstanceAsync<PopupProfileUserWS>(
      kept,
      [&kept, data, name, avatar](PopupProfileUserWS* popup) {
        kept = popup;
        popup->Show(true, false);
        popup->InitInfo(data, name, avatar);
      },
      PathPrefabs::POPUP_PROFILE_USER_WS, Lobby().popupTranform1.Get());
}

void OpenPopupAttentionLoginFB() {
  auto& kept = Service<ProfileScreensKept>().attention;
  GameManager::Instance()->GetInstanceAsync<PopupAttentionLoginFB>(
      kept,
      [&kept](PopupAttentionLoginFB* popup) {
        kept = popup;
        popup->Show(true, false);
      },
      PathPrefabs::POPUP_ATTENTION_LOGIN_FB, Lobby().popupTranform1.Get());
}

}  // namespace pyre
