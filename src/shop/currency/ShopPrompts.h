#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class GemOfferCell;
class Text;

/// A pack of coins that is sold for gems.
struct InfoPackCoin {
  int ID = 1;  ///< Its picture, counted from 1.
  int AmountCoin = 0;
  int PriceGem = 0;
};

/// Asks before a pack of coins is bought.
class PopupConfirmBuyCoin final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(const InfoPackCoin& infoData);

 private:
  void OnClickBuy();

  std::vector<Ref<Node>> listObjCoins;
  Ref<GemOfferCell> offer;
};

PYRE_ENUM(TypeEnoughResource, Coin, Gem, Energy, Fragment);

/// Tells of a shortage, and leads to the shop that mends it.
class PopupNotEnoughResource final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  /// Without words of its own it says that the shop has more.
  void SetInfo(TypeEnoughResource missing, const std::string& why = {});

  /// Passed on to the shop when it is opened for fragments.
  Action actionOpenShop;
  Action actionCloseShop;

 private:
  void OnClickBuy();

  Ref<Text> txtButton;
  Ref<Text> txtWhy;
  /// By `TypeEnoughResource`.
  std::vector<Ref<Node>> pictures;
  TypeEnoughResource type = TypeEnoughResource::Coin;
};

}  // namespace pyre
