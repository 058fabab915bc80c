#include "progression/widgets/PriceButton.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"
#include "progression/gifts/Gifting.h"

namespace pyre {

PYRE_BEHAVIOUR(PriceButton);

bool Price::IsAffordable() const {
  if (money == TypeMoney::Free) return true;
  return (money == TypeMoney::Coin ? RunningProfile().GetCoin() : RunningProfile().GetGem()) >= amount;
}

bool Price::Pay(std::string_view placement) const {
  if (!IsAffordable()) {
    OpenShopFor(money);
    return false;
  }
  if (money == TypeMoney::Coin) RunningProfile().AddCoin(-amount, placement);
  if (money == TypeMoney::Diamond) RunningProfile().AddGem(-amount, placement);
  return true;
}

void PriceButton::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("label", label);
  face = Get<Image>();
}

// A red price would be hard to read on a green or gold face: the face goes grey instead, and still takes the tap that
// says what is missing.
void PriceButton::OnLateFrame() {
  if (face) face->SetGrey(!price.IsAffordable());
}

void PriceButton::SetPrice(Price value) {
  price = value;
  const bool isFree = price.money == TypeMoney::Free;
  const TypeGift currency = price.money == TypeMoney::Coin ? TypeGift::Coin : TypeGift::Gem;
  icon->SetActive(!isFree);
  Tables().dataUI.GetInfoGift(currency).icon.ShowOn(*icon);
  if (isFree) return label->SetKey("btn_free");
  label->SetText(ShownNumber(price.amount, "n0"));
}

}  // namespace pyre
