#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "online/ads/IAdsManager.h"

namespace pyre {

enum class ServiceType {
  SDK_MANAGER,
  ADVERTISEMENT,
  BUBBLE_ADVERTISEMENT,
  MORE_GAME,
  AUTHENTICATION,
  LEADERBOARD,
  PAYMENT,
  REMOTE_DATA,
  PLAYER_DATA,
  TRACKING,
  LOCATION
};

/// A floating advertisement.
struct IBubbleAdManager {
  virtual ~IBubbleAdManager() = default;
  virtual void RegisterListener(AdListeners listeners) = 0;
  virtual void LoadBubbleAd() = 0;
  virtual void ShowBubbleAd() = 0;
  virtual void HideBubbleAd() = 0;
  virtual bool IsBubbleAdShowing() const = 0;
  virtual bool IsBubbleAdLoading() const = 0;
  virtual bool OnBack() = 0;
};

/// A list of the maker's other games.
struct IMoreGamesManager {
  virtual ~IMoreGamesManager() = default;
  virtual void RegisterListener(AdListeners listeners) = 0;
  virtual void LoadMoreGames() = 0;
  virtual void ShowMoreGames() = 0;
  virtual void HideMoreGames() = 0;
  virtual bool IsMoreGamesShowing() const = 0;
  virtual bool IsMoreGamesLoading() const = 0;
  virtual bool OnBack() = 0;
};

/// Marks a store's payment service.
struct IPaymentManager {
  virtual ~IPaymentManager() = default;
};

struct IServiceManager {
  virtual ~IServiceManager() = default;
  virtual void RegisterService(ServiceType serviceType, Object* service) = 0;
  virtual void UnregisterService(ServiceType serviceType, Object* service) = 0;
};

/// The platform services by kind. The first that registers for a slot keeps it, until it leaves or is destroyed.
class SdkManager final : public IServiceManager {
 public:
  static SdkManager& Instance() { return Service<SdkManager>(); }

  void RegisterService(ServiceType serviceType, Object* service) override;
  void UnregisterService(ServiceType serviceType, Object* service) override;

  /// Chooses the maker's web server; an empty key keeps the old one.
  void Init(std::string_view key, bool useSandbox);
  const std::string& ClientKey() const { return clientKey; }
  bool IsSandbox() const { return isSandbox; }
  const std::string& GetServerUrl() const;

  Ref<IAdsManager> AdsManager;
  Ref<IBubbleAdManager> BubbleAdManager;
  Ref<IMoreGamesManager> MoreGamesManager;
  Ref<IPaymentManager> PaymentManager;

 private:
  void WithSlot(ServiceType serviceType, auto change);

  std::string clientKey;
  bool isSandbox = true;
};

/// The request headers of the maker's web services.
namespace SdkManagerConstants {

inline constexpr std::string_view kClientKeyHeader = "X-Client-Key";
inline constexpr std::string_view kSecretKeyHeader = "X-Secret-Key";
inline constexpr std::string_view kDeviceIdHeader = "X-Device-Id";
inline constexpr std::string_view kDeviceOsHeader = "X-Device-Os";
inline constexpr std::string_view kAuthTokenHeader = "X-Auth-Token";
inline constexpr std::string_view kContentTypeHeader = "Content-Type";
inline constexpr std::string_view kJsonContentType = "application/json";

}  // namespace SdkManagerConstants

enum class SdkReturnCode { SUCCESS };

}  // namespace pyre
