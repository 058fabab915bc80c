/*
 * Fills and empties the service slots through WithSlot, which hands the slot of a kind to a
 * templated lambda, as each slot has its own contract type. A kind without a slot, such as
 * TRACKING, changes nothing.
 */
#include "online/services/SdkManager.h"

#include "foundation/config/ZentorConfig.h"

namespace pyre {

void SdkManager::WithSlot(ServiceType serviceType, auto change) {
  if (serviceType == ServiceType::ADVERTISEMENT) change(AdsManager);
  if (serviceType == ServiceType::BUBBLE_ADVERTISEMENT) change(BubbleAdManager);
  if (serviceType == ServiceType::MORE_GAME) change(MoreGamesManager);
  if (serviceType == ServiceType::PAYMENT) change(PaymentManager);
}

void SdkManager::RegisterService(ServiceType serviceType, Object* service) {
  WithSlot(serviceType, [service]<class Contract>(Ref<Contract>& slot) {
    // A service that does not implement the contract casts to null, which leaves the slot free.
    if (!slot) slot = dynamic_cast<Contract*>(service);
  });
}

void SdkManager::UnregisterService(ServiceType serviceType, Object* service) {
  WithSlot(serviceType, [service]<class Contract>(Ref<Contract>& slot) {
    // Only the holder empties a slot, so a service that came second cannot remove the first.
    if (slot == dynamic_cast<Contract*>(service)) slot = nullptr;
  });
}

void SdkManager::Init(std::string_view key, bool useSandbox) {
  if (!key.empty()) clientKey = key;
  isSandbox = useSandbox;
}

const std::string& SdkManager::GetServerUrl() const {
  return isSandbox ? ZentorConfig::Settings().sandboxServerUrl : ZentorConfig::Settings().liveServerUrl;
}

}  // namespace pyre
