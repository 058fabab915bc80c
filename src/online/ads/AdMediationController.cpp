/*
 * Stands between the ad manager and the installed ad client: requests go down to the client, and
 * its events come back as listener calls, log entries and reward payments. A rewarded video is
 * tracked by one flag, which is cleared when a video opens or starts, set when it ends or is
 * rewarded, and consumed when it closes. An interstitial needs no such flag, since its closing is
 * enough to pay.
 */
#include "online/ads/AdMediationController.h"

#include "engine/scene/Timers.h"
#include "foundation/config/ZentorConfig.h"
#include "foundation/screens/WaitingCanvas.h"
#include "online/ads/AdManager.h"
#include "online/analytics/Analytics.h"
#include "online/services/Network.h"
#include "online/services/PlatformClients.h"

namespace pyre {
namespace {

constexpr float kRequestEverySeconds = 10;
constexpr float kUnrewardedWaitSeconds = 5;

AdClient& Client() { return Hooks<AdClient>(); }

/// Takes a copy, since a listener may replace itself.
void Notify(Action listener) {
  if (listener) listener();
}

}  // namespace

PYRE_BEHAVIOUR(AdMediationController);

void AdMediationController::Bind(Fields& fields) { BindOrOwn(fields, "adsManager", adsManager); }

void AdMediationController::OnCreate() {
  Client().Init(ZentorConfig::Settings().adNetworkKey, Hooks<AttributionClient>().AttributionId());
  Client().events.Add(this, &AdMediationController::OnAdEvent);
  // Repeats in real time, because an ad can set the game's time scale to zero. Each run does
  // nothing while an interstitial is ready or the network is away.
  Timers::Every(
      this, kRequestEverySeconds, [this] { RequestInterstitial(); }, TimeBase::Real);
}

void AdMediationController::OnApplicationPause(bool paused) { Client().SetPaused(paused); }

void AdMediationController::RequestInterstitial() {
  if (!IsInitInterstitial() && Service<Network>().isReachable) Client().LoadInterstitial();
}

bool AdMediationController::IsInitInterstitial() const { return Client().IsAvailable(AdId::Interstitial); }

// The answer is the state right after the request, so an ad that takes time to load counts only at
// a later call.
bool AdMediationController::IsLoaded() {
  RequestInterstitial();
  return IsInitInterstitial();
}

bool AdMediationController::IsRewardedAdsLoaded() const { return Client().IsAvailable(AdId::RewardedVideo); }

bool AdMediationController::isRewardedVideoPlacementCapped(std::string_view placement) const {
  return Client().IsCapped(AdId::RewardedVideo, placement);
}

bool AdMediationController::isInterstitialPlacementCapped(std::string_view placement) const {
  return Client().IsCapped(AdId::Interstitial, placement);
}

bool AdMediationController::ShowRewardedVideoAd(std::string_view placement) {
  Client().Show(AdId::RewardedVideo, placement);
  // True means that the client was asked, not that a video appeared; a refusal arrives separately
  // as ShowFailed.
  return true;
}

bool AdMediationController::ShowInterstitialAd(std::string_view placement) {
  if (!IsLoaded()) return false;
  Client().Show(AdId::Interstitial, placement);
  return true;
}

void AdMediationController::OnAdEvent(AdId kind, AdEvent event) {
  kind == AdId::RewardedVideo ? OnVideoEvent(event) : OnInterstitialEvent(event);
}

void AdMediationController::OnVideoEvent(AdEvent event) {
  switch (event) {
    case AdEvent::BecameAvailable:
      return Notify(adsManager->onLoaded);
    case AdEvent::Opened:
      // Cleared so that a reward left over from an earlier video cannot count for this one.
      isRewarded = false;
      Notify(adsManager->listeners.onOpening);
      return Analytics::LogEventByName("Monetize_reward_success");
    case AdEvent::Started:
      isRewarded = false;
      return;
    case AdEvent::Ended:
    case AdEvent::Rewarded:
      isRewarded = true;
      return;
    case AdEvent::Closed:
      return OnVideoClosed();
    case AdEvent::ShowFailed:
      isRewarded = false;
      if (adsManager->onFailedToLoad) adsManager->onFailedToLoad("the video could not be shown");
      return Analytics::LogEventByName("Monetize_reward_failed");
  }
}

void AdMediationController::OnVideoClosed() {
  Notify(adsManager->listeners.onClosed);
  // The flag is reset before paying, since the reward callback may itself start another video.
  if (std::exchange(isRewarded, false)) return adsManager->PayReward();
  // Dropped now, so that the end of the wait cannot take the reward of a later video.
  adsManager->listeners.onGetReward = {};
  WaitingCanvas::Instance()->Show("", {}, kUnrewardedWaitSeconds);
}

void AdMediationController::OnInterstitialEvent(AdEvent event) {
  if (event == AdEvent::Opened) Analytics::LogEventByName("Monetize_interstitial_success");
  if (event == AdEvent::ShowFailed) Analytics::LogEventByName("Monetize_interstitial_failed");
  // Paid on any close, however early: leaving a three-second interstitial after one second still
  // earns the reward.
  if (event == AdEvent::Closed) adsManager->PayReward();
}

}  // namespace pyre
