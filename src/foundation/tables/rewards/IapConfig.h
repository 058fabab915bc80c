#pragma once

#include <map>
#include <vector>

#include "engine/data/Localization.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// One pack of the shop.
struct InfoPackage {
  TextKey name;
  GiftList listRewardPack;
  int numBuy = 0;  ///< How often one offer of it can be taken; 0 for no limit.
  int vippoint = 0;
};

struct InfoSlotPack {
  TypePackXSpecialDeal Id{};
};

/// What the shop's packs hold.
struct IapConfig {
  void Bind(Fields& fields);

  std::map<IdPack, InfoPackage> dictInfoPackage;
  std::vector<int> listPercentSalePacks;  ///< The discount shown on packs of two, three, four and five times the value.
  std::vector<InfoSlotPack> listInfoSlotPacks;
};

}  // namespace pyre
