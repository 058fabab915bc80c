#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

struct FbUserInfo;
struct Sprite;

/// What a connect button does: nothing when the account is linked already, a notice when there is no network, and
/// otherwise the social login that the backend client then links.
void ConnectSocialAccount();

/// Entry points for controls that work through the social helper. A login here takes the player's name from the
/// service and links nothing.
class FacebookController final : public Behaviour {
 public:
  void LoginFacebook();
  bool IsLogin() const;
  void InviteFriends(const std::vector<std::string>& friendList);
  void LogOut() {}
  void ShowLeaderboard() {}
  void GetFriends() {}
  void FeedShare() {}

 private:
  void ShareFB();
  void SetAvatar(const Sprite*) {}
  void OnGetUserInforSuccess(const FbUserInfo& info);
  void OnGetUserInforFail(const std::string&) {}
  void OnGetLeaderBoardSuccess() {}
  void OnGetLeaderBoardFail() {}
  void OnGetFriendSuccess() {}
  void OnGetFriendFail() {}
};

}  // namespace pyre
