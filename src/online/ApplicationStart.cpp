#include "online/ApplicationStart.h"

#include "foundation/OnlineHooks.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "online/services/Context.h"
#include "online/services/GameService.h"
#include "online/services/Network.h"
#include "online/services/ZentorUtils.h"

namespace pyre {
namespace {

struct FoundationAnalytics final : AnalyticsHooks {
  void LogCoinChange(std::string_view reason, int amount) override {
    amount < 0 ? Analytics::LogSpentCredit(reason, amount) : Analytics::LogEarnCredit(reason, amount);
  }
  void LogGemChange(std::string_view reason, int amount) override {
    amount < 0 ? Analytics::LogSpentGem(reason, amount) : Analytics::LogEarnGem(reason, amount);
  }
  void LogAttributionLoginCount() override { Analytics::LogAttributionLoginCount(); }
};

struct DeviceAndAccount final : OnlineHooks {
  bool IsNetworkReachable() override { return Service<Network>().isReachable; }
  std::string DeviceId() override { return ZentorUtils::GetDeviceId(); }
  std::string CountryCode() override { return Context::CurrentUserProfile().CountryCode; }
  std::string ZentorId() override { return Context::CurrentUserProfile().ZentorId; }
};

}  // namespace

void ApplicationStart::OnStartBeforeSceneLoad() {
  InstallHooks<AnalyticsHooks>(std::make_unique<FoundationAnalytics>());
  InstallHooks<OnlineHooks>(std::make_unique<DeviceAndAccount>());
  GameService::Instance();
  AdManager::Instance();
}

}  // namespace pyre
