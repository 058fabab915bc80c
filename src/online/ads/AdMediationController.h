#pragma once

#include "engine/scene/Behaviour.h"
#include "online/ads/AdClient.h"

namespace pyre {

class AdManager;

/// Starts the ad client, keeps an interstitial loaded, and turns the client's events into the facade's callbacks.
class AdMediationController final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

  /// Loads one, unless one is ready or there is no network.
  void RequestInterstitial();
  bool IsInitInterstitial() const;
  /// Requests an interstitial, and then says whether one is ready.
  bool IsLoaded();
  bool IsRewardedAdsLoaded() const;
  bool isRewardedVideoPlacementCapped(std::string_view placement) const;
  bool isInterstitialPlacementCapped(std::string_view placement) const;

  bool ShowRewardedVideoAd(std::string_view placement);
  bool ShowInterstitialAd(std::string_view placement);

 private:
  void OnAdEvent(AdId kind, AdEvent event);
  void OnVideoEvent(AdEvent event);
  void OnVideoClosed();
  void OnInterstitialEvent(AdEvent event);

  Ref<AdManager> adsManager;
  /// The video on show has earned its reward.
  bool isRewarded = false;
};

}  // namespace pyre
