#pragma once

#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class GiftCells;

/// Shows what a chest would give, in one row or two. It grants nothing.
class PopupReward final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitGift(const GiftList& listDataGift);

 private:
  Ref<GiftCells> transContent1;
  Ref<GiftCells> transContent2;
};

}  // namespace pyre
