#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace pyre {

/// The social service's account on this device, while logged in.
struct SocialAccessToken {
  std::string UserId;
  std::string TokenString;
  std::vector<std::string> Permissions;
};

/// How a login, a dialog or a query ended: cancelled, failed with a text, or done.
struct SocialResult {
  static SocialResult Done(Json reply = {}) { return {false, {}, std::move(reply)}; }
  static SocialResult Failed(std::string error) { return {false, std::move(error), {}}; }
  static SocialResult WasCancelled() { return {true, {}, {}}; }

  bool Cancelled = false;
  std::string Error;
  /// A query's reply, or a dialog's.
  Json RawResult;
};

/// The social service as the game uses it: log in, ask about the player, open its dialogs. The game ships with
/// `LocalSocialService`; a real client would take its place through `InstallHooks`.
struct SocialService {
  using OnResult = std::function<void(const SocialResult&)>;
  enum class Method { GET, POST, DELETE };
  enum class ShareDialogMode { AUTOMATIC, NATIVE, WEB, FEED };

  virtual ~SocialService() = default;
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsInitialized() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, OnResult onResult) = 0;
  virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, OnResult onResult) = 0;
  virtual void LogOut() = 0;
  virtual void Graph(const std::string& path, Method method, const std::map<std::string, std::string>& form,
                     OnResult onResult) = 0;
  /// Asks friends to play; the result's `RawResult` may hold "to", the ids asked.
  virtual void AppRequest(const std::string& message, const std::vector<std::string>& to, int maxRecipients,
                          const std::string& data, const std::string& title, OnResult onResult) = 0;
  virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                         const std::string& photo, ShareDialogMode mode, OnResult onResult) = 0;
  virtual void FeedShare(const std::string& to, const std::string& link, const std::string& linkName,
                         const std::string& caption, const std::string& description, const std::string& picture,
                         OnResult onResult) = 0;
  /// The address the game was opened with; its result's `RawResult` is that text.
  virtual void GetAppLink(OnResult onResult) = 0;
  /// The service's base address for pictures of a user.
  virtual std::string GraphBase() = 0;
};

}  // namespace pyre

namespace pyre {

/// The social service in use: the local one, unless a test or a platform layer has put in another.
SocialService& Social();
void InstallSocialService(std::unique_ptr<SocialService> service);

}  // namespace pyre
