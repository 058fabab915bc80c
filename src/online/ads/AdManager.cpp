/*
 * Decides what a video offer leads to and carries the reward back to whoever made the offer. The
 * checks run in a fixed order: the pass, the network, a rewarded video, then an interstitial as
 * the fallback. The reward callback waits in the shared listeners while the ad is on show, and the
 * mediation controller has it paid through PayReward once the ad closes. Registering new listeners
 * replaces the whole set, so one reward at most is waiting.
 */
#include "online/ads/AdManager.h"

#include "foundation/profile/Profile.h"
#include "foundation/save/AccountSave.h"
#include "foundation/screens/DialogBehaviour.h"
#include "online/ads/AdMediationController.h"
#include "online/analytics/Analytics.h"
#include "online/services/Network.h"
#include "online/services/SdkManager.h"

namespace pyre {
namespace {

constexpr int kPassReward = 0;
constexpr int kWatchedReward = 1;

void AdvanceAdQuests() {
  for (const TypeQuest quest : {TypeQuest::See_Ads_1, TypeQuest::See_Ads_3, TypeQuest::See_Ads_2}) {
    RunningProfile().UpdateQuest(quest, 1);
  }
}

}  // namespace

PYRE_BEHAVIOUR(AdManager);

void AdManager::Bind(Fields& fields) { BindOrOwn(fields, "adMediation", adMediation); }

void AdManager::OnAwake() { SdkManager::Instance().RegisterService(ServiceType::ADVERTISEMENT, this); }

RewardAdStatus AdManager::ShowAdsReward(RewardCallback onRewarded, std::string_view placement, bool isAutoLog) {
  const auto log = [isAutoLog](std::string_view event) {
    if (isAutoLog) Analytics::LogEventByName(event);
  };

  if (AccountSave::CheckNoVideo()) {
    // The pass pays before this function returns and opens no ad, so the ad quests do not advance
    // on this path.
    if (onRewarded) onRewarded(kPassReward);
    return RewardAdStatus::ShowVideoReward;
  }
  if (!Service<Network>().isReachable) {
    log("Monetize_reward_no_internet");
    log("Monetize_interstitial_no_internet");
    return RewardAdStatus::NoInternet;
  }
  // When there is no video, this check has already requested an interstitial, which gives the
  // fallback below a chance to be loaded.
  if (IsReady()) {
    if (adMediation->isRewardedVideoPlacementCapped(placement)) {
      // A capped placement still returns the Show result, but the callback is dropped without
      // being run.
      log("Monetize_reward_capped");
    } else {
      ShowForReward(AdId::RewardedVideo, placement, std::move(onRewarded));
    }
    return RewardAdStatus::ShowVideoReward;
  }

  log("Monetize_no_reward");
  if (!adMediation->IsLoaded()) {
    log("Monetize_no_interstitial");
    log("Monetize_no_reward_no_interstitial");
    return RewardAdStatus::NoVideoNoInterstitialReward;
  }
  if (adMediation->isInterstitialPlacementCapped(placement)) {
    log("Monetize_interstitial_capped");
  } else {
    ShowForReward(AdId::Interstitial, placement, std::move(onRewarded));
  }
  return RewardAdStatus::ShowInterstitialReward;
}

void AdManager::ShowForReward(AdId id, std::string_view placement, RewardCallback onRewarded) {
  // The quests advance after the caller's callback, and also when that callback is empty.
  const auto reward = [onRewarded](int value) {
    if (onRewarded) onRewarded(value);
    AdvanceAdQuests();
  };
  ShowInterstitial(placement, id, {.onGetReward = reward});
}

bool AdManager::IsReady() {
  if (!adMediation->IsRewardedAdsLoaded()) adMediation->RequestInterstitial();
  // Asked afresh, because the request above may have changed what the client has.
  return adMediation->IsRewardedAdsLoaded();
}

bool AdManager::ShowInterstitial(std::string_view placement, AdId id) {
  // For AdId::None this check itself runs onClosed and succeeds, after which nothing is left to
  // show.
  if (!IsInterstitialLoaded(id)) return false;
  if (id == AdId::RewardedVideo) return adMediation->ShowRewardedVideoAd(placement);
  return id == AdId::None || adMediation->ShowInterstitialAd(placement);
}

bool AdManager::IsInterstitialLoaded(AdId id) {
  if (id == AdId::RewardedVideo) return adMediation->IsRewardedAdsLoaded();
  if (id == AdId::Interstitial) return adMediation->IsLoaded();
  if (id != AdId::None) return false;
  // The empty ad is always there, and over at once.
  if (const Action onClosed = listeners.onClosed) onClosed();
  return true;
}

// The slot is emptied before the call, so a callback that offers another ad keeps the listener it
// has just registered, and a second close pays nothing.
void AdManager::PayReward() {
  if (const RewardCallback reward = std::exchange(listeners.onGetReward, {})) reward(kWatchedReward);
}

void WarnIfNoVideo(RewardAdStatus status) {
  if (status == RewardAdStatus::NoInternet) DialogBehaviour::Warn("lb_connect_internet");
  if (status == RewardAdStatus::NoVideoNoInterstitialReward) DialogBehaviour::Warn("lb_no_video");
}

RewardAdStatus OfferVideo(Life owner, std::string_view placement, Action onRewarded) {
  const auto reward = [owner, onRewarded](int) {
    // The ad may outlast the screen that offered it; the reward is then skipped, though the quests
    // still advance.
    if (!owner.IsOver()) onRewarded();
  };
  const RewardAdStatus status = AdManager::Instance()->ShowAdsReward(reward, placement, /*isAutoLog=*/true);
  WarnIfNoVideo(status);
  return status;
}

}  // namespace pyre
