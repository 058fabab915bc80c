/*
 * Shows the contents of a bought pack without granting them. InitGift remembers the pack id, so
 * that OnBackPressed can look up the same contents for the flight to the currency bar. The claim
 * action runs last.
 */
#include "progression/gifts/PopupReceiveGiftPack.h"

#include "foundation/tables/GameData.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/GiftCells.h"
#include "shop/packs/IapController.h"
#include "shop/packs/PackRules.h"

namespace pyre {
namespace {

/// A companion that the pack has just given is owned by now, and must not be shown as the fragments for an owned one.
DataElementGift AsGranted(const DataElementGift& entry) {
  // Granted() has to hold this purchase already, so the popup is to be filled after the pack is
  // given.
  return AmountOf(IapController::Instance()->Granted(), entry.type) > 0 ? entry : AsOffered(entry);
}

}  // namespace

PYRE_BEHAVIOUR(PopupReceiveGiftPack);

void PopupReceiveGiftPack::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("transContent", transContent);
}

void PopupReceiveGiftPack::InitGift(IdPack idPack) {
  idpack = idPack;
  const GiftList& contents = ContentsOf(idpack);
  transContent->Resize(static_cast<int>(contents.size()));
  for (int index = 0; index < std::ssize(contents); ++index) {
    const DataElementGift gift = AsGranted(contents[index]);
    transContent->Cell<ElementUIGiftPack>(index).SetInfo(GetIconGift(gift.type), gift.amount, IsShowAmount(idpack));
  }
}

void PopupReceiveGiftPack::OnBackPressed() {
  UICanvas::OnBackPressed();
  FlyToCurrencyBar(ContentsOf(idpack), Position());
  if (const Action claim = actionClaim) claim();
}

const SpriteRef& PopupReceiveGiftPack::GetIconGift(TypeGift type) {
  return Tables().dataUI.GetInfoGift(type).iconShopPack;
}

bool PopupReceiveGiftPack::IsShowAmount(IdPack id) {
  // Relies on the order of IdPack: a value placed between these two bounds counts as a dragon pack
  // and loses its amounts.
  const bool isDragonPack = id >= IdPack::DRAGON_PACK_X2_COIN_R5 && id <= IdPack::DRAGON_PACK_X4_GEM_R5;
  return !isDragonPack && id != IdPack::STARTER_PACK;
}

}  // namespace pyre
