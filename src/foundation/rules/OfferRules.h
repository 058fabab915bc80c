#pragma once

#include <optional>
#include <vector>

#include "foundation/ids/ShopIds.h"

namespace pyre::Helper {

/// False for a pack whose units the player has already.
bool IsCanShowPack(IdPack idPack);
/// Which variant of a deal comes next, 1 with coins or 0 with gems: the first is drawn, and then they alternate.
int GetTypePackRandom(TypePackXSpecialDeal idPack);
bool IsPackDragonSold(int idPack);
/// Whether a bought deal's slot stays empty until its refresh time.
bool IsWaitTimeRefreshNewDealPack();

/// Whether today is a day of the big sale.
bool IsBigSale();
/// Whether today is a day of the gem sale and a pack of it is left. A new day puts all packs back on offer.
bool IsBigSaleEventGem();
/// The gem sale's packs that are still on offer.
std::vector<IdPack>& GetIdSaleBigGems();
/// The place of the gem pack that today's weekday puts on sale, if it has one.
std::optional<int> GemCellOnWeekdaySale();
/// The kind of today's seasonal deal; -1 when there is none or it was bought.
int TypePackBigSaleSpecialEvent();

}  // namespace pyre::Helper
