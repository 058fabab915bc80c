#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Engine.h"

namespace pyre {

enum class AdId { None = 0, Interstitial = 3, RewardedVideo = 5 };

/// What came of offering a video. With the two `Show` results a reward may follow, unless the placement is capped.
enum class RewardAdStatus { NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward };

using RewardCallback = std::function<void(int)>;

struct AdListeners {
  Action onOpening{};
  Action onClosed{};
  Action onLeavingApplication{};
  RewardCallback onGetReward{};
};

/// The advertisement service of the registry.
struct IAdsManager {
  virtual ~IAdsManager() = default;

  virtual void RegisterInterstitialListener(AdListeners listeners) = 0;
  virtual bool ShowInterstitial(std::string_view placement, AdId id) = 0;
  virtual bool IsInterstitialLoaded(AdId id) = 0;
  /// `onRewarded` runs once, when the ad has been watched: with 1, or at once with 0 for the owner of the 30-day pass.
  /// `isAutoLog` has the steps of the decision logged.
  virtual RewardAdStatus ShowAdsReward(RewardCallback onRewarded, std::string_view placement, bool isAutoLog) = 0;

  bool ShowInterstitial(std::string_view placement, AdId id, AdListeners listeners) {
    RegisterInterstitialListener(std::move(listeners));
    return ShowInterstitial(placement, id);
  }
};

}  // namespace pyre
