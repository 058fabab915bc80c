#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/tables/SpriteRef.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class Image;
class Text;

/// One reward as an icon and an amount (template `widgets/gift`). A tap explains it.
class ElementUIGift : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Shows the kind's usual icon and the plain amount.
  void Show(const DataElementGift& gift, bool isHideBG = false);
  void SetInfo(const SpriteRef& spr, const std::string& value, TypeGift type, bool isHideBG);
  /// Ticks the cell off.
  void SetClaimed(bool isClaimed);
  void OnClickButtonGift();

 private:
  Ref<Image> imgIcon;
  Ref<Text> txtQuantity;
  Ref<Node> claimed;
  TypeGift type = TypeGift::Coin;
  bool isHideBG = false;
};

/// One item of an obtained pack.
class ElementUIGiftPack final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  /// An amount above one is always shown.
  void SetInfo(const SpriteRef& spr, int value, bool isShowAmount);

 private:
  Ref<Image> imgIcon;
  Ref<Text> txtQuantity;
  Ref<Node> objBgAmount;
};

/// An icon of the lobby that explains one fixed kind of reward: `ElementPopupInfo: {type: Gem}`, `button: ShowInfo`.
class ElementPopupInfo final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void ShowInfo();

 private:
  TypeGift type = TypeGift::Coin;
};

}  // namespace pyre
