#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/GameIds.h"

namespace pyre {

class Image;
class Text;

/// The colour of a price that the player cannot pay.
inline constexpr Color kTooDear{1, 0.5f, 0.46f, 1};

struct Price {
  bool IsAffordable() const;
  /// Spends it under that analytics name. When the player has too little, opens the shop for that currency instead.
  bool Pay(std::string_view placement) const;

  TypeMoney money = TypeMoney::Free;
  int amount = 0;
};

/// A button that shows a price, its face grey while the player cannot afford it (templates `widgets/price` and
/// `widgets/offer`). Its click handler begins `if (!btnBuy->Pay("placement")) return;`.
class PriceButton final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;

  void SetPrice(Price value);
  const Price& GetPrice() const { return price; }
  bool Pay(std::string_view placement) const { return price.Pay(placement); }

 private:
  /// Found once: a search by class in each frame would cast every behaviour of the node.
  Ref<Image> face;
  Ref<Image> icon;
  Ref<Text> label;
  Price price;
};

}  // namespace pyre
