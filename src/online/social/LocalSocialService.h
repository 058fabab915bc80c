#pragma once

#include <filesystem>
#include <string>

#include "online/social/SocialService.h"

namespace pyre {

/// Where this machine's own sign-in keeps its identity, shared by every data folder of the user.
struct SocialSettings {
  std::filesystem::path folder;
};

/// The sign-in that the game ships with in place of a social service. It says what it is: it asks the player whether
/// to sign in with this machine's own identity, which every data folder of the user shares, so that the backend can
/// link their progress. It has no friends, no invitations and no shares.
class LocalSocialService final : public SocialService {
 public:
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override {}
  bool IsInitialized() override { return isInitialized; }
  bool IsLoggedIn() override;
  std::optional<SocialAccessToken> CurrentAccessToken() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, OnResult onResult) override;
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions, OnResult onResult) override;
  void LogOut() override;
  void Graph(const std::string& path, Method method, const std::map<std::string, std::string>& form,
             OnResult onResult) override;
  void AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                  const std::string& data, const std::string& title, OnResult onResult) override;
  void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                 const std::string& photo, ShareDialogMode mode, OnResult onResult) override;
  void FeedShare(const std::string& to, const std::string& link, const std::string& linkName,
                 const std::string& caption, const std::string& description, const std::string& picture,
                 OnResult onResult) override;
  void GetAppLink(OnResult onResult) override;
  std::string GraphBase() override { return "local:"; }

  /// For a test: the next login fails, as a real service's may.
  bool failNextLogin = false;

 private:
  struct Identity {
    std::string userId;
    std::string token;
  };
  /// Made on first use, with a secret that only this user's files hold.
  Identity LoadIdentity();
  void LogIn(std::vector<std::string> permissions, OnResult onResult);

  bool isInitialized = false;
  std::vector<std::string> granted;
};

}  // namespace pyre
