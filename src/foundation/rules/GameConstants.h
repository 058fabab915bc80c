/*
 * Holds the fixed limits for zones, levels and modes next to the resource paths of level layouts,
 * battle screens and pickups; being inline constexpr, each name can be included by many sources
 * and still stand for one object.
 */
#pragma once

#include <string>

namespace pyre::Helper {

inline constexpr int LEVEL_OF_A_ZONE = 10;
inline constexpr int LEVEL_BOSS_OF_A_ZONE = 3;
inline constexpr int TOTAL_ZONE = 16;
inline constexpr int TOTAL_ZONE_BOSS = 7;
inline constexpr int LEVEL_UNLOCK_MODE_WS = 20;
inline constexpr int MAX_COUNT_PLAY_WS = 5;
inline constexpr int STAR_DRAGON_SOUL_ACTIVE = 3;

// Level layouts; the level's number follows.
inline constexpr char Path_LevelMap[] = "LevelMap/Level_";
inline constexpr char Path_LevelMapVy[] = "LevelMap_Vy/Level_";
inline constexpr char Path_LevelTest[] = "LevelTest/Level_";
inline constexpr char Path_LevelBossMode[] = "LevelBoss/Level_";

// The battle's screens and pickups.
inline constexpr char Path_UiPause[] = "00 UI/Ingame/UiPause";
inline constexpr char Path_UiVictory[] = "00 UI/Ingame/UiVictory";
inline constexpr char Path_UiVictoryBossMode[] = "00 UI/Ingame/UiVictoryBossMode";
inline constexpr char Path_UIEndgameWS[] = "00 UI/03 WS/01_UI_WS_Ingame/UIEndGameWS";
inline constexpr char Path_UiResqawn[] = "00 UI/Ingame/UiResqawn";
inline constexpr char Path_UiLose[] = "00 UI/Ingame/UiLose";
inline constexpr char Path_UiLose_BossMode[] = "00 UI/Ingame/UiLoseBossMode";
inline constexpr char Path_UiLose_Endless[] = "00 UI/Ingame/UiLoseEndless";
// Ends in a slash and names no resource by itself: a pickup's own name has to follow, while the
// screen paths above are complete as they stand.
inline constexpr char Path_Items[] = "00 ItemMove/";

}  // namespace pyre::Helper
