#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The shop page's two passes (template `shop/premium`). It is hidden while the player holds both.
class UIShopPremium final : public Behaviour {
 public:
  /// Has the lobby's section, if there is one, show the passes as they are saved.
  static void FollowSavedPasses();

  void Bind(Fields& fields) override;
  void InitInfo();

 private:
  void SetLayoutPremium7D(bool isPurchased);
  void SetLayoutPremium30D(bool isPurchased);
  void CheckActive();
  void OnClickBuy();

  /// Each pass's row as owned, and as on offer.
  Ref<Node> gPurchasedPremium7D;
  Ref<Node> gPurchasePremium7D;
  Ref<Node> gPurchasedPremium30D;
  Ref<Node> gPurchasePremium30D;
};

}  // namespace pyre
