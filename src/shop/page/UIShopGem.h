#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/ShopIds.h"

namespace pyre {

class Countdown;
class Text;

/// One pack of gems, which on its day of discount holds more.
class ElementShopIAP final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// The discount holds only until the day's discounted pack has been obtained.
  void InitInfo(bool isOnSale);

 private:
  void OnClickBuy();
  void OnPurchaseSucess(IdPack idpack, bool isSuccess);

  IdPack idPack = IdPack::NONE;
  IdPack idPackDiscount = IdPack::NONE;
  IdPack idPackCurrent = IdPack::NONE;
  bool isDiscount = false;
  Ref<Text> txtDiamond;
  Ref<Node> gNotiDiscount;
};

/// The gem packs (template `shop/gems`). A discount moves from one to another each day.
class UIShopGem final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// Moves the discount on if its day is over, and shows the packs.
  void Init();

 private:
  void GetTimeReset();
  void InitShopNormal(bool isReset);
  void InitShopReview(bool isDiscounted);

  std::vector<Ref<ElementShopIAP>> listElement;
  Ref<Countdown> txtTimeReset;
  /// Marks the copy that is shown to a store's reviewers, which takes no part in the rotation.
  bool IsShopGemReview = false;
};

}  // namespace pyre
