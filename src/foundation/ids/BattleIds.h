#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// The pickups.
PYRE_ENUM(TypeItem, Coin, Health, Shield, Magnet, SpeedUp, Feather, EggDragon, Coin_VyEgg);

/// The pooled effects.
PYRE_ENUM(TypeEffectExploision, Effect_Exploision_Bullet, Effect_Explosion_Enemy_50, Effect_Explosion_Enemy_100,
          Effect_Explosion_Enemy_150, Effect_Light_Yellow, Eff_Light_Green, Eff_Shield, Eff_Item_Health,
          Eff_Item_Speedup, Eff_Item_Magnet, Effect_Explosion_Enemy_B1, Effect_Explosion_Bullet_UnDestroyable,
          Effect_VyEgg_Break_Green, Effect_VyEgg_Break_Blue, Effect_VyEgg_Break_Gold, Effect_VyEgg_Break_Purple,
          Effect_Explosion_Enemy_Fire_50, Effect_Explosion_Enemy_Fire_100, Effect_Explosion_Enemy_Fire_150, NONE = 99);

/// The pooled one-shot sounds of a battle.
PYRE_ENUM(TypeSoundIngame, Sound_Fx_Explosion_Enemy, Sound_Fx_Explosion_Enemy_150, Sound_Fx_Explosion_Enemy_Boss,
          Sound_Fx_Explosion_Enemy_B1, Sound_Fx_Footstep_Enemy_VyS2, Sound_Fx_Hit_Enemy_L1, Sound_Fx_Boss_Voice);

/// The scenery of a level.
PYRE_ENUM(TypeMap, WIND, SNOW, DESERT, TOWN, OCEAN_CINDRAL, VOLCANO_CINDRAL, JUNGLE_CINDRAL, DESERT_CINDRAL,
          DESERT_CINDRAL_2, CAVE_CINDRAL, ICE_CINDRAL);

}  // namespace pyre
