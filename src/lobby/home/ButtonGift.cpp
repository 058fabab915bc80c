/*
 * Opens the lobby's info popup for the gift kind held in the bound fields whenever the button is
 * clicked; Bind must fill the button before OnStart subscribes to it.
 */
#include "engine/ui/Ui.h"
#include "lobby/LobbyController.h"

namespace pyre {

/// Makes a button explain one kind of gift.
class ButtonGift final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "btnGift", btnGift);
    fields.Required("typeGift", typeGift);
  }

  void OnStart() override { btnGift->onClick.Add(this, &ButtonGift::OnClickButtonGift); }

 private:
  void OnClickButtonGift() { Lobby().OpenPopupInfo(typeGift, false); }

  Ref<Button> btnGift;
  TypeGift typeGift = TypeGift::Coin;
};

PYRE_BEHAVIOUR(ButtonGift);

}  // namespace pyre
