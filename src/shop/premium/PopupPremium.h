#pragma once

#include <vector>

#include "foundation/ids/ShopIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Text;

/// One pass in the pass popup: what it gives, and either its button or the mark that it is running.
class ElementPopupPremium : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitInfo();

 protected:
  ElementPopupPremium(IdPack pass, int lengthInDays) : idPack(pass), days(lengthInDays) {}

  virtual bool IsOwned() const = 0;
  /// Writes what the pass pays each day.
  virtual void ShowTerms() = 0;

  const IdPack idPack;

 private:
  void OnClickBuy();
  void OnPurchaseSucess(IdPack idpack, bool isSuccess);

  const int days;
  Ref<Button> btnBuy;
  Ref<Text> txtDay;
  Ref<Node> gPurchase;
  Ref<Node> gPurchased;
  std::vector<Ref<Node>> listTick;
};

/// The two passes side by side.
class PopupPremium final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo();

 private:
  Ref<ElementPopupPremium> elementPopupPremium7D;
  Ref<ElementPopupPremium> elementPopupPremium30D;
};

}  // namespace pyre
