/*
 * Starts the online services: asks whether analytics can run, waits for the answer in a routine,
 * and meanwhile sets up attribution. The answer travels through analyticsReady, which the check
 * writes and the routine polls. Only Done leads on to push messages, remote configuration and user
 * properties.
 */
#include "online/services/GameService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/CampaignSave.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/AnalyticsService.h"
#include "online/services/PlatformClients.h"

namespace pyre {
namespace {

// Five waits of one second: an answer that comes later still changes analyticsReady, but nothing
// is started by it.
constexpr int kMostWaits = 5;
constexpr float kWaitSeconds = 1;

void SetUserProperties() {
  Analytics::SetUserProperty("last_login", ToText(Clock::Now().DayOfYear()));
  Analytics::SetUserProperty("app_version", ZentorConfig::VersionName);
  Analytics::SetUserProperty("current_level", ToText(CampaignSave::GetLevelReached()));
}

}  // namespace

PYRE_BEHAVIOUR(GameService);

void GameService::InitData() {
  CheckAnalyticsDependencies();
  StartRoutine(InitAnalytics());
  Hooks<AttributionClient>().Init(ZentorConfig::Settings().Attribution_Dev_Key, ZentorConfig::package_name);
  Hooks<AttributionClient>().RequestConversionData();
}

void GameService::CheckAnalyticsDependencies() {
  try {
    // The answer may come after this object is gone, so the callback tests its Ref before writing.
    Hooks<AnalyticsService>().CheckDependencies([self = Ref(this)](bool areAvailable) {
      if (self) self->analyticsReady = areAvailable ? VerifyAnalytics::Done : VerifyAnalytics::Error;
      if (!areAvailable) Log::Error("The analytics service is not available");
    });
  } catch (const std::exception& error) {
    analyticsReady = VerifyAnalytics::Error;
    Log::Error(Format("The analytics service could not be checked: {0}", error.what()));
  }
}

Routine GameService::InitAnalytics() {
  for (int waits = 0; waits < kMostWaits && analyticsReady == VerifyAnalytics::Verifying; ++waits) {
    co_await RealSeconds(kWaitSeconds);
  }
  if (analyticsReady == VerifyAnalytics::Done) InitializeAnalytics();
  if (analyticsReady == VerifyAnalytics::Verifying) Log::Error("The analytics service did not become ready");
}

void GameService::InitializeAnalytics() {
  try {
    // Set before the calls below because RemoteConfigServiceInit is given its value. The handler
    // takes it back when one of them throws.
    analyticsInitialized = true;
    const auto ignore = [](std::string_view) {};
    Hooks<PushClient>().Listen(ignore, ignore);
    ZentorRemoteConfig::RemoteConfigServiceInit(analyticsInitialized);
    ZentorRemoteConfig::FetchData([self = Ref(this)] {
      if (self) self->isLoadRemoteConfigSucces = true;
    });
    Hooks<AnalyticsService>().SetCollectionEnabled(true);
    SetUserProperties();
  } catch (const std::exception& error) {
    // A failed start also counts as the end of the fetch, so code that waits for this flag can go
    // on.
    isLoadRemoteConfigSucces = true;
    analyticsInitialized = false;
    Log::Error(Format("The analytics service could not be started: {0}", error.what()));
  }
}

}  // namespace pyre
