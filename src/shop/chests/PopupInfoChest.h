#pragma once

#include <vector>

#include "engine/data/Localization.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"

namespace pyre {

class GiftCells;
class Image;
class PriceButton;
class Text;

/// Tells what a chest holds, and sells it as often as the player likes.
class PopupInfoChest final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init(TypeChest type);

 private:
  void OnClickBtnBuy();

  Ref<Text> txtTitle;
  Ref<Image> imgChest;
  Ref<GiftCells> listGifts;
  Ref<PriceButton> btnBuy;
  /// Both by `TypeChest`.
  std::vector<TextKey> titles;
  SpriteRefs listSprChests;
  TypeChest _type = TypeChest::RS_CHEST;
};

}  // namespace pyre
