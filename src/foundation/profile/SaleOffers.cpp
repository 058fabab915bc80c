/*
 * Decides which sale popups may open by themselves, keeps the gem packs still on offer, and
 * supplies the rotation of limited deals. The popup flags last only as long as this object,
 * whereas bought gem packs are also recorded in the save, from which the list is built on first
 * use.
 */
#include "foundation/profile/SaleOffers.h"

#include <array>

#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/rules/OfferRules.h"
#include "foundation/save/PlayerDataManager.h"

namespace pyre {
namespace {

constexpr std::array kGemSalePacks{IdPack::BIG_SALE_GEM_2, IdPack::BIG_SALE_GEM_3, IdPack::BIG_SALE_GEM_1};
constexpr std::string_view kDefaultRotation = R"({"config":[6,2,6,6,2,9,6,2,9,9,2]})";
constexpr int kDefaultPopupLevel = 4;

/// Takes the run's one showing of a popup, if the player has come far enough for sale popups.
bool TakeShowing(bool& wasShown) {
  const int firstLevel = ZentorRemoteConfig::GetIntConfig("lvl_show_popup_big_sale", kDefaultPopupLevel);
  // The level is tested before the exchange, so a player who is too low keeps the showing for
  // later in the run. Callers put their own conditions ahead of this call for the same reason.
  return PlayerDataManager::GetLevelReached() >= firstLevel && !std::exchange(wasShown, true);
}

}  // namespace

bool SaleOffers::IsShowBigSaleStart() {
  return Helper::IsBigSale() && InfoSpecialDealPack && !InfoSpecialDealPack->IsBought && TakeShowing(isShowBigSale);
}

bool SaleOffers::IsShowBigSaleGem() { return Helper::IsBigSaleEventGem() && TakeShowing(isShowBigSaleGem); }

bool SaleOffers::IsShowBigSaleHalloween() {
  return Helper::TypePackBigSaleSpecialEvent() != -1 && TakeShowing(isShowBigSaleSpecialEvent);
}

std::vector<IdPack>& SaleOffers::ListIdPackGemSales() {
  // An unset optional means not loaded yet; an empty list means sold out and is not rebuilt.
  if (!gemPacksOnSale) {
    gemPacksOnSale.emplace(kGemSalePacks.begin(), kGemSalePacks.end());
    std::erase_if(*gemPacksOnSale, PlayerDataManager::IsBuyBigSaleGem);
  }
  return *gemPacksOnSale;
}

void SaleOffers::AddAllPacksSaleGem() {
  for (const IdPack pack : kGemSalePacks) PlayerDataManager::SetBuyBigSaleGem(pack, false);
  ListIdPackGemSales().assign(kGemSalePacks.begin(), kGemSalePacks.end());
}

void SaleOffers::RemoveIdPackBigSaleGem(IdPack id) {
  if (ListIdPackGemSales().empty()) return;
  std::erase(ListIdPackGemSales(), id);
  PlayerDataManager::SetBuyBigSaleGem(id, true);
}

const SlotPackRotation& SaleOffers::InfoSlotPackSpecialSale() {
  if (rotation.config.empty()) {
    Json setting = ZentorRemoteConfig::GetListsConfig("shop_pack_special_deal_config", kDefaultRotation);
    // Fewer than 11 entries would leave slots without a deal, so the built-in rotation then
    // replaces the whole list.
    if (setting["config"].Items().size() < SlotPackRotation::kSlots) setting = Json::Parse(kDefaultRotation);
    rotation.config = setting["config"].AsInts().value();
  }
  return rotation;
}

}  // namespace pyre
