#pragma once

#include <optional>
#include <vector>

#include "foundation/ids/ShopIds.h"

namespace pyre {

/// The looks of a limited deal's cell and button.
PYRE_ENUM(TypePackLimitedDeal, Supply_Pack, Fragment_Pack, Dragon_Pack, Gold_Pack, Stater_Pack);
/// The seasonal deals.
PYRE_ENUM(TypePackBigSaleDeal, NONE = -1, BIG_SALE_HALLOWEEN, BIG_SALE_NOEL);

/// A deal that the shop has on show, noted so that other screens can offer it too.
template <class Kind>
struct DealOnShow {
  bool IsBought = false;
  Kind TypePack{};
  pyre::IdPack IdPack = pyre::IdPack::NONE;
  int CurrentSlot = -1;
  bool IsBigSale = false;
};

/// The rotation of limited deals: a `TypePackXSpecialDeal` for each slot.
struct SlotPackRotation {
  static constexpr int kSlots = 11;

  std::vector<int> config;
};

/// The part of the profile that knows the deals on offer, and which sale popups this run has shown.
class SaleOffers {
 public:
  /// Each is true at most once a run: when its popup should open by itself.
  bool IsShowBigSaleStart();
  bool IsShowBigSaleGem();
  bool IsShowBigSaleHalloween();

  /// The gem sale's packs that are still on offer.
  std::vector<IdPack>& ListIdPackGemSales();
  void AddAllPacksSaleGem();
  /// Marks a pack of the gem sale as bought.
  void RemoveIdPackBigSaleGem(IdPack id);

  /// Read from remote configuration once a run.
  const SlotPackRotation& InfoSlotPackSpecialSale();

  std::optional<DealOnShow<TypePackLimitedDeal>> InfoSpecialDealPack;
  std::optional<DealOnShow<TypePackEventDeal>> InfoEventDealPack;
  std::optional<DealOnShow<TypePackBigSaleDeal>> InfoBigSaleSpecialEventPack;

 private:
  bool isShowBigSale = false;
  bool isShowBigSaleGem = false;
  bool isShowBigSaleSpecialEvent = false;
  std::optional<std::vector<IdPack>> gemPacksOnSale;
  SlotPackRotation rotation;
};

}  // namespace pyre
