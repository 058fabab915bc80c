#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class ElementLimitedEventDeal;
class ElementLimitedSpecialDeal;
class UIShopGem;

/// Lists every pack of the deals at once, for a store's reviewers.
class UIShopIosReview final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

 private:
  using Cells = std::vector<Ref<ElementLimitedSpecialDeal>>;

  Cells listSupplyPacks;
  Cells listFragmentPacks;
  Cells listDragonPacks;
  Cells listGoldPacks;
  Ref<ElementLimitedEventDeal> packBigSale;
  Ref<UIShopGem> uishopReviewDiscout;
};

}  // namespace pyre
