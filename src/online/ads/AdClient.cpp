#include "online/ads/AdClient.h"

#include "online/ads/AdStandIn.h"

namespace pyre {

bool AdClient::IsAvailable(AdId kind) const {
  const bool isBusy = AdStandIn::Existing() && AdStandIn::Existing()->IsShow();
  return !isBusy && (kind == AdId::RewardedVideo ? hasVideo : hasInterstitial);
}

void AdClient::Show(AdId kind, std::string_view) {
  if (!IsAvailable(kind)) return events(kind, AdEvent::ShowFailed);
  AdStandIn::Instance()->Play(kind, [this, kind](AdEvent event) { events(kind, event); });
}

}  // namespace pyre
