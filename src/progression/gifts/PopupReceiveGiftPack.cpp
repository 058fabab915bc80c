#include "progression/gifts/PopupReceiveGiftPack.h"

#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "progression/gifts/Gifting.h"
#include "progression/widgets/GiftCells.h"

namespace pyre {
namespace {

constexpr int kFragmentsForOwnedUnit = 200;

const GiftList& ContentsOf(IdPack pack) { return Tables().iapConfig.dictInfoPackage.at(pack).listRewardPack; }

const SpriteRef& IconOfStoredKind(int kind) { return Tables().dataUI.GetInfoGift(static_cast<TypeGift>(kind)).icon; }

TypeGift DragonOnSale() {
  for (const TypeGift dragon : {TypeGift::Dragon06, TypeGift::Dragon08, TypeGift::Dragon10}) {
    if (WholeUnitOf(dragon)->type == PlayerDataManager::GetIdDragonSale()) return dragon;
  }
  return TypeGift::Dragon05;
}

/// The dragon pack gives fragments in place of a pet or rune stone that the player had already.
bool IsPaidInFragments(TypeGift type) {
  if (!PlayerDataManager::Instance()->IsCheckPetAndRsUnlockPackDragon) return false;
  if (type == TypeGift::Pet05) return PlayerDataManager::GetUnlockPet(WholeUnitOf(type)->type);
  return type == TypeGift::RS05 && PlayerDataManager::GetUnlockRunestone(WholeUnitOf(type)->type);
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
    ShowItem(transContent->Cell<ElementUIGiftPack>(index), contents[index]);
  }
}

void PopupReceiveGiftPack::ShowItem(ElementUIGiftPack& cell, const DataElementGift& gift) const {
  if (IsPaidInFragments(gift.type)) {
    cell.SetInfo(Tables().dataUI.GetInfoGift(FragmentOf(*WholeUnitOf(gift.type))).icon, kFragmentsForOwnedUnit, true);
  } else {
    cell.SetInfo(GetIconGift(gift.type), gift.amount, IsShowAmount(idpack));
  }
}

void PopupReceiveGiftPack::OnBackPressed() {
  UICanvas::OnBackPressed();
  FlyToCurrencyBar(ContentsOf(idpack), Position());
  if (const Action claim = actionClaim) claim();
}

const SpriteRef& PopupReceiveGiftPack::GetIconGift(TypeGift type) {
  switch (type) {
    case TypeGift::Fragment_Dragon_Equipped:
      return IconOfStoredKind(PlayerDataManager::GetFragmentDragonSale());
    case TypeGift::Fragment_Pet_Equipped:
      return IconOfStoredKind(PlayerDataManager::GetFragmentPetSale());
    case TypeGift::Fragment_RS_Equipped:
      return IconOfStoredKind(PlayerDataManager::GetFragmentRSSale());
    case TypeGift::Dragon_Random_Sale:
      return Tables().dataUI.GetInfoGift(DragonOnSale()).iconShopPack;
    default:
      return Tables().dataUI.GetInfoGift(type).iconShopPack;
  }
}

bool PopupReceiveGiftPack::IsShowAmount(IdPack id) {
  const bool isDragonPack = id >= IdPack::DRAGON_PACK_X2_COIN_R5 && id <= IdPack::DRAGON_PACK_X4_GEM_R5;
  return !isDragonPack && id != IdPack::STARTER_PACK;
}

}  // namespace pyre
