#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "online/ads/IAdsManager.h"

namespace pyre {

enum class AdEvent { BecameAvailable, Opened, Started, Ended, Rewarded, Closed, ShowFailed };

/// The advertisement network. The one that ships shows `AdStandIn` and needs no server; a client of a real one takes
/// its place through `InstallHooks`, before the game starts.
class AdClient {
 public:
  virtual ~AdClient() = default;

  virtual void Init(std::string_view /*applicationKey*/, std::string_view /*userId*/) {}
  virtual void SetPaused(bool /*isPaused*/) {}
  virtual bool IsAvailable(AdId kind) const;
  virtual bool IsCapped(AdId /*kind*/, std::string_view placement) const {
    return cappedPlacements.contains(placement);
  }
  virtual void LoadInterstitial() { ++interstitialRequests; }
  /// A watched video reports opened, started, ended, rewarded and closed, on the main thread.
  virtual void Show(AdId kind, std::string_view placement);

  Signal<AdId, AdEvent> events;

  /// For tests: what the stand-in reports.
  bool hasVideo = true;
  bool hasInterstitial = true;
  std::set<std::string, std::less<>> cappedPlacements;
  int interstitialRequests = 0;
};

}  // namespace pyre
