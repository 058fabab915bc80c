/*
 * Two separate ways into the social service meet here. ConnectSocialAccount hands the login to the
 * backend client's FBManager, while the FacebookController methods go through FbController.
 * LoginFacebook runs as a chain of callbacks: a successful login asks for the user's details,
 * these store the player's name, and then the profile picture is requested. Callbacks hold the
 * controller through a Ref and test it before use.
 */
#include "online/social/FacebookController.h"

#include "engine/data/Localization.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/rules/Utilities.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"
#include "foundation/sound/SoundManager.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Network.h"
#include "online/social/FBManager.h"
#include "online/social/FbController.h"

namespace pyre {

void ConnectSocialAccount() {
  // Either sign is enough to stop: a live social session, or a stored id from an earlier link even
  // when no session is open.
  if (Social().IsLoggedIn() || !PlayerDataManager::GetFBId().empty()) return;
  if (!Service<Network>().isReachable) {
    DialogBehaviour::Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), Localize("lb_connect_internet"));
    return;
  }
  ZentorIO::Instance().fbManager().FirstLogin();
  SoundManager::Instance()->PlaySoundButton();
}

void FacebookController::LoginFacebook() {
  DebugCustom::Log("Login facebook");
  FbController::Instance()->LoginWithReadPermission([self = Ref(this)](bool isLoggedIn, const SocialResult&) {
    if (!isLoggedIn) {
      DialogBehaviour::Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), Localize("lb_login_failed"));
      return;
    }
    Helper::ShowToast("Login Success");
    // The toast needs no controller, so it appears first; the details are requested only while
    // this object still exists to receive them.
    if (!self) return;
    FbController::Instance()->GetUserInfomation(
        [self](const FbUserInfo& info) {
          if (self) self->OnGetUserInforSuccess(info);
        },
        [self](const std::string& why) {
          if (self) self->OnGetUserInforFail(why);
        });
  });
}

bool FacebookController::IsLogin() const { return FbController::Instance()->IsLoggedIn(); }

void FacebookController::InviteFriends(const std::vector<std::string>& friendList) {
  // The list goes by address, which selects the overload that accepts a null list; the reported
  // number of invitations is dropped.
  FbController::Instance()->InviteFriends("Play with me", &friendList, [](int) {});
}

void FacebookController::OnGetUserInforSuccess(const FbUserInfo& info) {
  PlayerDataManager::SetUserName(info.Name);
  FbController::Instance()->GetCurrentUserProfilePicture([self = Ref(this)](const Sprite* sprite) {
    if (self) self->SetAvatar(sprite);
  });
}

void FacebookController::ShareFB() {
  const Deployment& deployment = ZentorConfig::Settings();
  FbController::Instance()->FeedShare(
      deployment.OPEN_LINK_RATE, "Pyrelune", "Play with me", "Amazing game. Play with me", deployment.OPEN_LINK_RATE,
      [](bool isShared) { DebugCustom::Log(isShared ? "Share Success" : "Share Fail"); });
}

PYRE_BEHAVIOUR(FacebookController);

}  // namespace pyre
