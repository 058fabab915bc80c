/*
 * Connects the foundation to the online layer by implementing its hook interfaces with small
 * adapters that hold no state and forward each call to analytics, the network and account
 * services, the cloud copy or the backend client. The start routine installs these adapters first,
 * then starts the backend client and the cloud sync, and finally brings up the game service and
 * the ad manager. Foundation code reached while those services start therefore finds its hooks in
 * place.
 */
#include "online/ApplicationStart.h"

#include "foundation/OnlineHooks.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "online/backend/Readings.h"
#include "online/backend/ZentorIO.h"
#include "online/services/Context.h"
#include "online/services/GameService.h"
#include "online/services/Network.h"
#include "online/services/ZentorUtils.h"
#include "online/sync/UserDataServices.h"

namespace pyre {
namespace {

struct FoundationAnalytics final : AnalyticsHooks {
  void LogCoinChange(std::string_view reason, int amount) override {
    // The sign picks the event and stays in the amount: -50 is logged as spent with the value -50.
    // A zero takes the earn branch, where LogCurrency drops it.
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

struct CloudCopy final : DataSyncHooks {
  void ChangePrivateNewValue(std::string_view key, const Json& value) override {
    UserDataServices::Instance().ChangePrivateNewValue(key, value, false);
  }
};

struct ServerClock final : ServerTimeHooks {
  void RequestServerTime(float timeoutSeconds, OnTime onTime, OnError onError) override {
    ZentorIO::Instance()
        .SendMessage<net::GetServerTimeResponse>(net::GetServerTimeRequest(), timeoutSeconds, false)
        .Subscribe(
            Life(), [onTime](const net::GetServerTimeResponse& reply) { onTime(TimeServer(reply)); },
            [onError](std::exception_ptr error) {
              try {
                // An exception_ptr cannot be read directly, so it is thrown again here to get at
                // its message.
                std::rethrow_exception(error);
              } catch (const std::exception& thrown) {
                onError(thrown.what());
              }
            });
  }
};

}  // namespace

void ApplicationStart::OnStartBeforeSceneLoad() {
  InstallHooks<AnalyticsHooks>(std::make_unique<FoundationAnalytics>());
  InstallHooks<OnlineHooks>(std::make_unique<DeviceAndAccount>());
  InstallHooks<DataSyncHooks>(std::make_unique<CloudCopy>());
  InstallHooks<ServerTimeHooks>(std::make_unique<ServerClock>());
  RegisterSceneEvent();
  RegisterServices();
  // Called for the creation alone. Until this instance exists, the readiness check in Analytics
  // fails and the events that depend on it are dropped.
  GameService::Instance();
  AdManager::Instance();
}

void ApplicationStart::RegisterSceneEvent() {
  // Nothing in the game routes messages through a router, so there is none to register or reset.
}

void ApplicationStart::RegisterServices() {
  RegisterService<ZentorIO>();
  RegisterService<UserDataServices>();
}

}  // namespace pyre
