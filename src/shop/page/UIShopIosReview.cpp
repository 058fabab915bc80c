/*
 * Fills a page that lists the packs family by family, outside the rotation of the deals. On start,
 * ListFamily gives each cell of a family the next pack id, the gem sale gets a single cell, and a
 * UIShopGem shows the gem packs.
 */
#include "shop/page/UIShopIosReview.h"

#include "shop/deals/DealCells.h"
#include "shop/page/UIShopGem.h"

namespace pyre {
namespace {

constexpr int kListingSlot = -3;

/// Each cell has its pack's number for a slot, well clear of the rotation's.
void ListFamily(const std::vector<Ref<ElementLimitedSpecialDeal>>& cells, IdPack first, TypePackLimitedDeal type) {
  for (int index = 0; index < std::ssize(cells); ++index) {
    // The cells take consecutive ids, so the third cell of a family gets first + 2. A list longer
    // than its family would run on into the ids that follow.
    const int pack = ToInt(first) + index;
    cells[index]->Init(static_cast<IdPack>(pack), pack, type);
  }
}

}  // namespace

PYRE_BEHAVIOUR(UIShopIosReview);

void UIShopIosReview::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listSupplyPacks", listSupplyPacks);
  fields.Required("listFragmentPacks", listFragmentPacks);
  fields.Required("listDragonPacks", listDragonPacks);
  fields.Required("listGoldPacks", listGoldPacks);
  fields.Required("packBigSale", packBigSale);
  fields.Required("uishopReviewDiscout", uishopReviewDiscout);
}

void UIShopIosReview::OnStart() {
  ListFamily(listSupplyPacks, IdPack::SUPPLY_PACK_X2_COIN, TypePackLimitedDeal::Supply_Pack);
  ListFamily(listFragmentPacks, IdPack::FRAGMENT_PACK_X2_COIN, TypePackLimitedDeal::Fragment_Pack);
  ListFamily(listDragonPacks, IdPack::DRAGON_PACK_X2_COIN_R5, TypePackLimitedDeal::Dragon_Pack);
  ListFamily(listGoldPacks, IdPack::ROYAL_GOLD_PACK_X2, TypePackLimitedDeal::Gold_Pack);
  packBigSale->Init(IdPack::BIG_SALE_GEM_2, kListingSlot, TypePackEventDeal::BIG_SALE_GEM);
  // Whether this shows the reviewers' layout depends on IsShopGemReview, which the UIShopGem reads
  // from its own fields.
  uishopReviewDiscout->Init();
}

}  // namespace pyre
