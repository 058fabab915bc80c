#pragma once

#include "foundation/managers/Singleton.h"
#include "online/ads/IAdsManager.h"

namespace pyre {

class AdMediationController;

/// What every video offer goes through: it chooses between the pass, a video and an interstitial, pays the reward and
/// advances the quests. The game has no banners.
class AdManager final : public Singleton<AdManager>, public IAdsManager {
 public:
  static constexpr SingletonAttribute kSingleton{"AdManager", true};

  void Bind(Fields& fields) override;

  RewardAdStatus ShowAdsReward(RewardCallback onRewarded, std::string_view placement, bool isAutoLog) override;
  /// Whether a rewarded video is available; if not, an interstitial is requested.
  bool IsReady();

  void RegisterInterstitialListener(AdListeners replacements) override { listeners = std::move(replacements); }
  using IAdsManager::ShowInterstitial;
  bool ShowInterstitial(std::string_view placement, AdId id) override;
  bool IsInterstitialLoaded(AdId id) override;

  /// Hands the reward to its listener, which then is spent.
  void PayReward();

  AdListeners listeners;
  Action onLoaded;
  std::function<void(std::string_view)> onFailedToLoad;

 private:
  void OnAwake() override;
  void ShowForReward(AdId id, std::string_view placement, RewardCallback onRewarded);

  Ref<AdMediationController> adMediation;
};

/// The warning that answers an offer for which there was no network or no ad; nothing for the other results.
void WarnIfNoVideo(RewardAdStatus status);

/// A whole video offer: shows the ad or the warning, and runs `onRewarded` if it is earned while `owner` lasts.
RewardAdStatus OfferVideo(Life owner, std::string_view placement, Action onRewarded);

}  // namespace pyre
