#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// The kind of battle being played.
PYRE_ENUM(GameMode, CAMPAIGN, ENDLESS, BOSS_MODE, WORLD_SCORE, PVP);

/// The difficulty of a campaign or boss level. The names are part of storage keys.
PYRE_ENUM(TypeModeLevel, Easy, Normal, Heroeic);

/// The scene that is up.
PYRE_ENUM(TypeScreenGame, NONE, LOBBY, GAMEPLAY, LOADING);

/// The lobby screen to come back to; TRYNOW while a unit is being tried out.
PYRE_ENUM(TypeScreenLooby, NONE, SELECT_LEVEL, TRYNOW, SELECT_LEVEL_BOSS, SELECT_WS, SELECT_PVP);

/// Which loading screen is shown.
PYRE_ENUM(TypeLoading, NONE = -1, NORMAL, WORLSCORE);

/// How the finger steers. The stored "Control" setting counts the other way round: 0 is swipe.
PYRE_ENUM(TypeControl, TOUCH, SWIPE);

/// The tutorial's steps, each with a stored done flag.
PYRE_ENUM(StepTut, Move_Ship, Use_Skill_Ship, Collect_Item_Dragon_Ingame, Go_SelectMap_1, Go_Lobby_1,
          Go_Select_Dragon_Lvl_1, Upgrade_Dragon, Go_UI_Select_Pet, Select_Pet, Equip_Pet, Go_UI_Select_RS, Select_RS,
          Equip_RS, Go_Lobby_2, Go_SelectMap_2, Select_Level_2, Go_Play_Campaign);

/// The boss-mode levels; the value is the campaign level of the boss.
PYRE_ENUM(TypeBossMode, BossLvl_4 = 4, BossLvl_7 = 7, BossLvl_10 = 10, BossLvl_14 = 14, BossLvl_17 = 17,
          BossLvl_20 = 20, BossLvl_24 = 24, BossLvl_27 = 27, BossLvl_30 = 30, BossLvl_34 = 34, BossLvl_37 = 37,
          BossLvl_40 = 40, BossLvl_44 = 44, BossLvl_47 = 47, BossLvl_50 = 50, BossLvl_54 = 54, BossLvl_57 = 57,
          BossLvl_60 = 60, BossLvl_64 = 64, BossLvl_67 = 67, BossLvl_70 = 70);

/// The stake of a PvP room.
PYRE_ENUM(TypeMoney, Free, Coin, Diamond);

}  // namespace pyre
