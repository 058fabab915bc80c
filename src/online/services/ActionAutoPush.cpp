/*
 * Offers a handler that stores one fixed number under the device key gift_offline. The identifier
 * it is given reaches only the log, so different actions leave the same value behind.
 */
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/scene/Behaviour.h"
#include "foundation/save/SavedKey.h"

namespace pyre {
namespace {

const SavedKey<int> kOfflineGift(Store::Device, "gift_offline");
constexpr int kGiftFromNotification = 3;

/// Offers `OnAction` for a notification's action to be bound to.
class ActionAutoPush final : public Behaviour {
 public:
  void Bind(Fields&) override { Offer("OnAction", &ActionAutoPush::OnAction); }

  void OnAction(int identifier) {
    Log::Debug(Format("Got action1 {0}", identifier));
    kOfflineGift.Set(kGiftFromNotification);
    Log::Debug(Format("Got action {0}", identifier));
  }
};

PYRE_BEHAVIOUR(ActionAutoPush);

}  // namespace
}  // namespace pyre
