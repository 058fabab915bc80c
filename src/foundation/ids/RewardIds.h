#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// Every kind of reward. The numbers are stored, so new kinds go at the end.
PYRE_ENUM(TypeGift, None = -1, Coin, Gem, Honor, Fragment_Dragon01, Fragment_Dragon02, Fragment_Dragon03,
          Fragment_Dragon04, Fragment_Dragon05, Fragment_Dragon06, Fragment_Pet01, Fragment_Pet02, Fragment_Pet03,
          Fragment_Pet04, Fragment_Pet05, Fragment_Pet06, Fragment_RS01, Fragment_RS02, Fragment_RS03, Fragment_RS04,
          Fragment_RS05, Fragment_RS06, Energy, Fragment_Pet_ALL, Fragment_RS_ALL, Fragment_Dragon_ALL,
          Fragment_Pet_Random, Fragment_RS_Random, Fragment_Dragon_Random, Booster_Random, Booster_ATK, Booster_HP,
          Booster_Cooldown, Booster_Firerate, Dragon01, Dragon02, Dragon03, Dragon04, Dragon05, Dragon06, Pet01, Pet02,
          Pet03, Pet04, Pet05, Pet06, RS01, RS02, RS03, RS04, RS05, RS06, Point_Chest, Fragment_Dragon07,
          Fragment_Dragon08, RS07, RS08, RS09, Pet07, Pet08, Pet09, Dragon07, Dragon08, Dragon09, RS_Chest, Pet_Chest,
          Dragon_Chest, Feather, Fragment_RS07, Fragment_RS08, Fragment_Pet07, Fragment_Pet08, Fragment_Dragon09,
          Fragment_Dragon10, Fragment_Dragon11, Fragment_Dragon12, Fragment_Dragon_Equipped, Fragment_Pet_Equipped,
          Fragment_RS_Equipped, Fragment_Dragon13, Dragon10, Dragon11, Dragon12, Dragon13, Dragon_Random_Sale,
          Fragment_Pet09, Fragment_Pet10, King_Chest, Soul_Stone, Pet10, RS10, Fragment_RS09, Fragment_RS10, Pet11,
          Fragment_Pet11);

/// The icon that flies to a lobby counter when a reward is added.
PYRE_ENUM(TypeMoveItem, Coin, Gem, Enegry, Exp, Dragon_Soul, Feather);

/// The quests. The names are part of storage keys.
PYRE_ENUM(TypeQuest, Play_Dragon_01, Play_Dragon_02, Play_Dragon_03, Play_Dragon_04, Play_Dragon_05, Play_Dragon_06,
          Play_Pet_01, Play_Pet_02, Play_Pet_03, Play_Pet_04, Play_Pet_05, Play_Pet_06, Play_RS_01, Play_RS_02,
          Play_RS_03, Play_RS_04, Play_RS_05, Play_RS_06, See_Ads_1, See_Ads_2, See_Ads_3, Spend_Gem_1, Spend_Gem_2,
          Spend_Gem_3, Spend_Coin_1, Spend_Coin_2, Spend_Coin_3, Upgrade_Dragon_1, Upgrade_Dragon_2, Upgrade_Dragon_3,
          Upgrade_Dragon_4, Upgrade_Dragon_5, Upgrade_Dragon_6, Upgrade_Pet_1, Upgrade_Pet_2, Upgrade_Pet_3,
          Upgrade_Pet_4, Upgrade_Pet_5, Upgrade_Pet_6, Upgrade_RS_1, Upgrade_RS_2, Upgrade_RS_3, Upgrade_RS_4,
          Upgrade_RS_5, Upgrade_RS_6, Play_Easy_Mode, Play_Normal_Mode, Play_Hard_Mode, Play_Dragon, Play_Pet, Play_RS,
          Upgrade_Dragon, Upgrade_Pet, Upgrade_RS);

/// Where a quest's go button leads.
PYRE_ENUM(TypeLinkQuest, UpgradeDragon, UpgradePet, UpgradeRS, SelectLevel, Go_Shop_Video);

/// The four rounds of the rotating feather event.
PYRE_ENUM(TypeEventLoop, Bahamus_Dragon, Longius_Dragon, Radius_Dragon, Almightius_Dragon);

}  // namespace pyre
