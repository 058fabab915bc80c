#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// The shop's packs; the two negative values are markers. The names are part of storage keys.
PYRE_ENUM(IdPack, PACK_START = -2, NONE, GEM_1, GEM_2, GEM_2_Discount, GEM_3, GEM_3_Discount, GEM_4, GEM_4_Discount,
          GEM_5, GEM_5_Discount, GEM_6, GEM_6_Discount, STARTER_PACK, FEATHER_1, FEATHER_2, FEATHER_3,
          SUPPLY_PACK_X2_COIN, SUPPLY_PACK_X3_COIN, SUPPLY_PACK_X4_COIN, SUPPLY_PACK_X2_GEM, SUPPLY_PACK_X3_GEM,
          SUPPLY_PACK_X4_GEM, FRAGMENT_PACK_X2_COIN, FRAGMENT_PACK_X3_COIN, FRAGMENT_PACK_X4_COIN, FRAGMENT_PACK_X2_GEM,
          FRAGMENT_PACK_X3_GEM, FRAGMENT_PACK_X4_GEM, DRAGON_PACK_X2_COIN_R5, DRAGON_PACK_X3_COIN_R5,
          DRAGON_PACK_X4_COIN_R5, DRAGON_PACK_X2_GEM_R5, DRAGON_PACK_X3_GEM_R5, DRAGON_PACK_X4_GEM_R5,
          ROYAL_GOLD_PACK_X2, ROYAL_GOLD_PACK_X3, ROYAL_GOLD_PACK_X4, ROYAL_GOLD_PACK_X5, BIG_SALE_GEM_1,
          BIG_SALE_GEM_2, BIG_SALE_GEM_3, BIG_SALE_HALLOWEEN, SOUL_STONE_1, SOUL_STONE_2, SOUL_STONE_3, PREMIUM_7DAY,
          PREMIUM_30DAY);

/// The chests on sale.
PYRE_ENUM(TypeChest, RS_CHEST, PET_CHEST, DRAGON_CHEST, SPECIAL_CHEST);

/// The shop that a shortage prompt opens.
PYRE_ENUM(TypeGoIap, None, GoShopGem, GoShopCoin, GoShopChest);

/// What a slot of the limited special-deal rotation offers. There is no value 3.
PYRE_ENUM(TypePackXSpecialDeal, FRAGMENT_PACK_X2, FRAGMENT_PACK_X3, FRAGMENT_PACK_X4, SUPPLY_PACK_X2 = 4,
          SUPPLY_PACK_X3, SUPPLY_PACK_X4, DRAGON_PACK_X2_R5, DRAGON_PACK_X3_R5, DRAGON_PACK_X4_R5, ROYAL_GOLD_PACK_X2,
          ROYAL_GOLD_PACK_X3, ROYAL_GOLD_PACK_X4, ROYAL_GOLD_PACK_X5, STARTER_PACK);

/// The deals that the lobby advertises.
PYRE_ENUM(TypePackEventDeal, STARTER_PACK, BIG_SALE_GEM);

}  // namespace pyre
