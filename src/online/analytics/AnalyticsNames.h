/*
 * Holds the strings that callers hand to the analytics log, as compile-time constants shared by
 * every source file that includes them. Each is a view of a literal, so it needs no start-up work
 * and stays valid for the whole run. Some are complete names, some end in an underscore and need a
 * suffix, and the last four hold a placeholder for a level. What gets reported or stored is the
 * string and not the identifier: renaming a constant changes nothing outside the code, while
 * editing a string splits new data from the old.
 */
#pragma once

#include <string_view>

namespace pyre::Analytics {

// Where a video is offered; also the reason given for its reward.
inline constexpr std::string_view video_endgame = "endgame";
// This value and the one before it have no `video_` in front, unlike the rest of the group, so a
// filter on that beginning misses both.
inline constexpr std::string_view video_respawn = "resqawn";
inline constexpr std::string_view video_energy = "video_energy";
inline constexpr std::string_view video_coin = "video_coin";
inline constexpr std::string_view video_play_with_item = "video_play_with_item";
inline constexpr std::string_view video_x2dailygift = "video_x2dailygift";
inline constexpr std::string_view video_feather = "video_feather";
inline constexpr std::string_view video_soul_stone = "video_soul_stone";
inline constexpr std::string_view video_giftbox = "video_giftbox";
inline constexpr std::string_view video_giftbox_ws = "video_giftbox_ws";
// The capitals are part of the value, and string comparison tells them apart from small letters.
inline constexpr std::string_view video_Unlock_Dragon = "video_Unlock_Dragon";
inline constexpr std::string_view video_reset_daily_special_deal = "video_reset_daily_special_deal";
inline constexpr std::string_view video_shop_chest = "video_shop_chest";
inline constexpr std::string_view video_shop_fragment = "video_shop_fragment";
inline constexpr std::string_view video_shop_money = "video_shop_money";
inline constexpr std::string_view video_daily_quest = "video_daily_quest";

// Why coins or gems were earned or spent.
inline constexpr std::string_view mode_campaign = "campaign";
inline constexpr std::string_view mode_ws = "world_score";
// The value is spelled differently from the identifier, so a search for one does not find the
// other.
inline constexpr std::string_view mode_endlest = "endless";
inline constexpr std::string_view chest_ws = "chest_ws";
inline constexpr std::string_view play_ws = "play_ws";
inline constexpr std::string_view shop_coin = "shop_coin";
inline constexpr std::string_view shop_energy = "shop_energy";
inline constexpr std::string_view shop_daily_special_deal = "shop_daily_special_deal";
inline constexpr std::string_view shop_chest = "shop_chest";
inline constexpr std::string_view chest_mode = "chest_mode";
inline constexpr std::string_view open_chest_iap = "open_chest_iap";
inline constexpr std::string_view daily_gift = "daily_gift";
// An identifier cannot begin with a digit, hence the underscore. An underscore before a digit is
// reserved only in the global namespace, which this is not in.
inline constexpr std::string_view _7daylogin = "7daylogin";
inline constexpr std::string_view chest_mode_quest = "chest_quest";
inline constexpr std::string_view unlock_Slot_Dradron = "unlock_slot_dradron";
inline constexpr std::string_view unlock_Pet = "unlock_pet";
inline constexpr std::string_view unlock_Dragon = "unlock_dragon";
inline constexpr std::string_view unlock_RS = "unlock_rs";
inline constexpr std::string_view upgrade_Pet = "upgrade_pet";
inline constexpr std::string_view upgrade_Dragon = "upgrade_dragon";
inline constexpr std::string_view upgrade_RS = "upgrade_rs";
inline constexpr std::string_view BOOSTER = "booster";
// This and the next two are beginnings that need a suffix: with 3 added, this one becomes
// `respawn_3`.
inline constexpr std::string_view RESPAWN = "respawn_";
inline constexpr std::string_view daily_login = "daily_login_";
inline constexpr std::string_view watch_video = "watch_video_";

// Events, and the beginnings of events that end in a level or a name.
inline constexpr std::string_view click_video = "click_video";
inline constexpr std::string_view FIRST_WIN_RATE = "first_winrate_";
inline constexpr std::string_view LEVEL_WIN = "level_win_";
inline constexpr std::string_view LEVEL_LOSE = "level_lose_";
inline constexpr std::string_view LEVEL_PLAY = "level_play_";
// This begins with the whole of `LEVEL_PLAY`, so level 7 gives `level_play_7` there and
// `level_play_endless_7` here. A filter on `level_play_` alone catches both.
inline constexpr std::string_view LEVEL_PLAY_PASS_ENDLESS = "level_play_endless_";
inline constexpr std::string_view LEVEL_PLAY_CAMPAIGN = "play_campaign";
inline constexpr std::string_view LEVEL_PLAY_ENDLESS = "play_endless";
inline constexpr std::string_view LEVEL_PLAY_WS = "play_ws";
inline constexpr std::string_view LEVEL_PLAY_PVP = "play_pvp";
inline constexpr std::string_view LEVEL_PLAY_2V2 = "play_2v2";
inline constexpr std::string_view LEVEL_PLAY_MISSION = "play_mission";
inline constexpr std::string_view LEVEL_PLAY_EVENT = "play_event";
// The same string as `LEVEL_PLAY_PVP`, so events sent under either constant fall into one series.
inline constexpr std::string_view PLAY_PVP = "play_pvp";
inline constexpr std::string_view PLAY_BOSS_MODE = "play_boss_mode_";
inline constexpr std::string_view BUY_DRAGON_BY_IAP = "dragon_buy_by_iap_is_";
inline constexpr std::string_view collect_coin = "collect_coin";
inline constexpr std::string_view spent_coin = "spent_coin";
inline constexpr std::string_view collect_gem = "collect_gem";
inline constexpr std::string_view spent_gem = "spent_gem";
inline constexpr std::string_view I_UPGRADE_SHIP = "upgrade_ship_";
// Complete names, although they start like `I_UPGRADE_SHIP`. A numeric id after that beginning, as
// in `upgrade_ship_4`, cannot collide with them.
inline constexpr std::string_view UPGRADE_MAIN_SHIP_GEM = "upgrade_ship_gem";
inline constexpr std::string_view UPGRADE_MAIN_SHIP_COIN = "upgrade_ship_coin";
inline constexpr std::string_view LIMITBREAK_SHIP_GEM = "limitbreak_ship_gem";
inline constexpr std::string_view PLAY_COOP = "play_coop";
inline constexpr std::string_view WIN_COOP = "win_coop";
inline constexpr std::string_view LOSE_COOP = "lose_coop";
inline constexpr std::string_view REMATCH_COOP = "rematch_coop";
inline constexpr std::string_view level_up = "level_up";
inline constexpr std::string_view join_group = "join_group";
inline constexpr std::string_view leave_group = "leave_group";
// `AnalyticsLogServer::LogSelectContent` writes this name as a literal of its own, so a change
// here has to be made there too.
inline constexpr std::string_view select_content = "select_content";

// The record of a PvP match.
inline constexpr std::string_view PVP_DATA = "pvp_data";
// Power and score have a key for each side, but matching has a single one, under the first side's
// suffix.
inline constexpr std::string_view MATCHING_P1 = "matching_p1";
inline constexpr std::string_view POWER_P1 = "power_p1";
inline constexpr std::string_view POWER_P2 = "power_p2";
inline constexpr std::string_view SCORE_P1 = "score_p1";
inline constexpr std::string_view SCORE_P2 = "score_p2";

// Steps of showing an advertisement.
inline constexpr std::string_view log_cant_watch_ads_no_internet = "monetize_cant_watch_ads_no_internet";
inline constexpr std::string_view log_interstitial_request = "monetize_interstitial_request";
// The endings `_reward` and `_normal` keep the two uses of an interstitial apart, so both are
// needed to count how often one was shown.
inline constexpr std::string_view log_show_video_reward = "monetize_show_video_reward";
inline constexpr std::string_view log_show_interstitial_reward = "monetize_show_interstitial_reward";
inline constexpr std::string_view log_no_video_reward = "monetize_no_video_reward";
inline constexpr std::string_view log_no_video_no_interstitial_reward = "monetize_no_video_no_interstitial_reward";
inline constexpr std::string_view log_show_interstitial_normal = "monetize_show_interstitial_normal";
inline constexpr std::string_view log_no_interstitial_normal = "monetize_no_interstitial_normal";

// Kinds of selected content.
inline constexpr std::string_view pvp_mode = "pvp_mode";
inline constexpr std::string_view main_shop = "main_shop";
inline constexpr std::string_view mission_mode = "mission_mode";
inline constexpr std::string_view boss_fight_mode = "boss_fight_mode";
inline constexpr std::string_view popup_level = "popup_level";
inline constexpr std::string_view on_click_iap_popup = "on_click_iap_popup";

// The device keys of the counters kept for each level.
inline constexpr std::string_view keyWin = "level_{0}_win";
inline constexpr std::string_view keyLose = "level_{0}_lose";
// A different beginning keeps these counters from sharing a key with the two above for the same
// level.
inline constexpr std::string_view predictkeyWin = "predict_{0}_win";
inline constexpr std::string_view predictkeyLose = "predict_{0}_lose";

}  // namespace pyre::Analytics
