/*
 * Gives each screen template's resource path a name, so that code can load it without repeating
 * the string. The compiler checks the names but not the paths, so a path that matches no template
 * shows up only when something tries to load it. When a template is moved or renamed, its path
 * here must change with it. Constant names and template names often differ, so search for both.
 */
#pragma once

/// The resource paths of the screen templates.
namespace pyre::PathPrefabs {

// LoadingScene::Instance loads this one when the current scene holds no loading popup. Being
// inline, each constant is one object shared by all the files that include it, and the literal it
// points to lives as long as the program.
inline constexpr const char* POPUP_LOADING_SCENE = "00 UI/Popup/PopupLoadingScene";
inline constexpr const char* POPUP_CHECK_UNLOCK = "00 UI/Popup/PopupCheckUnlock";

inline constexpr const char* UI_SELECT_LEVEL_MAP = "00 UI/01 Lobby/UISelectLevelMap";
inline constexpr const char* UI_SELECT_LEVEL_BOSS_MAP = "00 UI/01 Lobby/UISelectLevelBossMap";
inline constexpr const char* UI_SELECT_MODE_LEVEL_MAP = "00 UI/01 Lobby/UISelectModeLevelMap";
// The constant ends in BOSS, but the template's name goes on with Map, like the other three level
// screens above.
inline constexpr const char* UI_SELECT_MODE_LEVEL_BOSS = "00 UI/01 Lobby/UISelectModeLevelBossMap";
inline constexpr const char* UI_SELECT_DRAGON = "00 UI/01 Lobby/UISelectDragon";
inline constexpr const char* UI_SHOP_IAP = "00 UI/01 Lobby/UIShopIAP";
inline constexpr const char* POPUP_NOT_ENOUGH_ADVANCED_TECH = "00 UI/01 Lobby/PopupNotEnoughAdvancedTech";
inline constexpr const char* POPUP_UNLOCK_DRAGON_NEST = "00 UI/01 Lobby/PopupUnlockDragonNest";
inline constexpr const char* POPUP_CHECK_UNLOCK_DRAGON_NEST = "00 UI/01 Lobby/PopupCheckUnlockDragonNest";
inline constexpr const char* POPUP_NOT_ENOUGH_RESOURCE = "00 UI/01 Lobby/PopupNotEnoughResource";
inline constexpr const char* POPUP_INFO_DRAGON = "00 UI/01 Lobby/PopupInfoDragon";
inline constexpr const char* POPUP_INFO_INDEX_DRAGON = "00 UI/01 Lobby/PopupInfoIndexDragon";
// The template's name has a capital K inside Skill. Keep the path letter for letter.
inline constexpr const char* POPUP_INFO_SKILL = "00 UI/01 Lobby/PopupInfoSKill";
inline constexpr const char* POPUP_EVOLVE = "00 UI/01 Lobby/PopupEvolve";
inline constexpr const char* POPUP_EVOLVE_SUCCESS = "00 UI/01 Lobby/PopupEvolveSuccess";
// The prefix of a constant does not tell that of its template: this one says POPUP and loads a UI
// template, as POPUP_UI_QUEST does below.
inline constexpr const char* POPUP_HONOR = "00 UI/01 Lobby/UIHonor";
// The template is named for the resource alone, without the word shop; the coin shop below follows
// the same pattern.
inline constexpr const char* POPUP_SHOP_ENERGY = "00 UI/01 Lobby/PopupEnergy";
inline constexpr const char* POPUP_SHOP_COIN = "00 UI/01 Lobby/PopupCoin";
inline constexpr const char* POPUP_MULTI_LANGUAGE = "00 UI/01 Lobby/PopupMultiLanguage";
inline constexpr const char* POPUP_SETTING = "00 UI/01 Lobby/PopupSetting";
// A template of its own beside POPUP_SETTING. Nothing here picks between the two, so the code that
// opens the settings must.
inline constexpr const char* POPUP_SETTING_IOS = "00 UI/01 Lobby/PopupSettingIOS";
// The constant and the template spell this differently, so a search for one does not find the
// other.
inline constexpr const char* POPUP_CHAGENAME = "00 UI/01 Lobby/PopupChangeName";
// The constant says replace where the template says reset; both mean this one popup.
inline constexpr const char* POPUP_REPLACE_QUEST = "00 UI/01 Lobby/PopupResetQuest";
inline constexpr const char* POPUP_EVENT_LOOP = "00 UI/01 Lobby/UIPopupEventLoop";
inline constexpr const char* POPUP_RATE_GAME = "00 UI/01 Lobby/PopupRateGame";
inline constexpr const char* POPUP_UI_QUEST = "00 UI/01 Lobby/UIQuest";
inline constexpr const char* POPUP_PREMIUM = "00 UI/01 Lobby/PopupPremium";

inline constexpr const char* POPUP_RECEIVE_GIFT = "00 UI/01 Lobby/PopupGift/PopupReceiveGift";
// The folder is the general gift one, not the world-score folders further down where most WS
// templates are.
inline constexpr const char* POPUP_RECEIVE_RANKING_REWARD_WS = "00 UI/01 Lobby/PopupGift/PopupReceiveGiftRankingWS";
inline constexpr const char* POPUP_REWARD = "00 UI/01 Lobby/PopupGift/PopupReward";
inline constexpr const char* POPUP_INFO = "00 UI/01 Lobby/PopupGift/PopupInfo";
inline constexpr const char* POPUP_INFO_CHEST = "00 UI/01 Lobby/PopupGift/PopupInfoChest";
// The template is named for buying a fragment, though the constant speaks of the daily special
// deal.
inline constexpr const char* POPUP_CONFIRM_DAILY_SPECIAL_DEAL = "00 UI/01 Lobby/PopupGift/PopupConfirmBuyFragment";
inline constexpr const char* POPUP_CONFIRM_BUY_COIN = "00 UI/01 Lobby/PopupGift/PopupConfirmBuyCoin";

// Differs from POPUP_RECEIVE_GIFT in both folder and name, so the two must not be swapped.
inline constexpr const char* POPUP_RECEIVE_GIFT_PACK = "00 UI/01 Lobby/PopupGiftPack/PopupReceiveGiftPack";

inline constexpr const char* POPUP_DAILYGIFT = "00 UI/01 Lobby/03 UIDailyGift/UIDailyGift";
// The numbers in folder names such as 03 are part of the path and cannot be dropped or reordered
// here alone.
inline constexpr const char* POPUP_7DayReward = "00 UI/01 Lobby/03 UIDailyGift/UI7DayReward";

inline constexpr const char* POPUP_PROFILE = "00 UI/01 Lobby/04 UIProfile/PopupProfile";

inline constexpr const char* UI_DRAGON_SOUL = "00 UI/01 Lobby/05 UIDragonSoul/UIDragonSoul";
inline constexpr const char* POPUP_INFO_DRAGON_SOUL = "00 UI/01 Lobby/05 UIDragonSoul/PopupInfoDragonSoul";
// The template's name has nothing of the constant's, so look for it by its path.
inline constexpr const char* POPUP_SHOP_DRAGON_SOUL = "00 UI/01 Lobby/05 UIDragonSoul/PopupShopVy";

// Open in the constant is Unlock in the template. The lock popup below is a separate template, and
// the boss mode has the same pair.
inline constexpr const char* POPUP_OPEN_ENDLESS_MODE = "00 UI/01 Lobby/PopupEndless/PopupUnlockEndless";
inline constexpr const char* POPUP_LOCK_ENDLESS_MODE = "00 UI/01 Lobby/PopupEndless/PopupLockEndless";

inline constexpr const char* POPUP_OPEN_BOSS_MODE = "00 UI/01 Lobby/PopupBossMode/PopupUnlockBossMode";
inline constexpr const char* POPUP_LOCK_BOSS_MODE = "00 UI/01 Lobby/PopupBossMode/PopupLockBossMode";
// For a level of the boss mode, where POPUP_LOCK_BOSS_MODE is for the mode itself.
inline constexpr const char* POPUP_LOCK_LEVEL_BOSS_MODE = "00 UI/01 Lobby/PopupBossMode/PopupLockLevelBossMode";

inline constexpr const char* POPUP_LOCK_LEVEL_EVENT = "00 UI/01 Lobby/Event/PopupLockEvent";
// The event loop templates in this folder begin with Ui, not UI as elsewhere.
inline constexpr const char* POPUP_INFO_EVENT_LOOP = "00 UI/01 Lobby/Event/UiPopupInfoEventLoop";
inline constexpr const char* POPUP_INFO_EVENT_LOOP_NO_SHOP = "00 UI/01 Lobby/Event/UiPopupInfoEventLoopNoShop";
inline constexpr const char* POPUP_INTRO_EVENT_LOOP = "00 UI/01 Lobby/Event/UiPopupIntroEventLoop";

// The path has Stater where the constant has STARTER. It must match the template's own name, so
// changing the spelling here alone would break the load.
inline constexpr const char* POPUP_STARTER_PACK = "00 ShopPack/PopupStaterPack";
// The 5 is in the constant only; the path carries no number.
inline constexpr const char* POPUP_DRAGON_PACK_5 = "00 ShopPack/PopupDragonPack";
inline constexpr const char* POPUP_SUPPLY_PACK = "00 ShopPack/PopupSupplyPack";
inline constexpr const char* POPUP_FRAGMENT_PACK = "00 ShopPack/PopupFragmentPack";
inline constexpr const char* POPUP_ROYAL_GOLD_PACK = "00 ShopPack/PopupRoyalGoldPack";
inline constexpr const char* POPUP_BIG_SALE_GEM = "00 ShopPack/PopupBigSaleGem";
inline constexpr const char* POPUP_BIG_SALE_HALLOWEEN = "00 ShopPack/PopupBigSaleHalloween";
// The one template of this folder whose name does not begin with Popup.
inline constexpr const char* POPUP_SHOP_REVIEW_IOS = "00 ShopPack/ShopIOS_Review";

inline constexpr const char* UI_VIP = "00 UI/02 Vip/UIVip";

inline constexpr const char* UI_PRESTART_MODE_WS = "00 UI/03 WS/02_UI_WS_Lobby/UIPreStartModeWS";
inline constexpr const char* POPUP_VICTORY_CHEST = "00 UI/03 WS/02_UI_WS_Lobby/PopupVictoryChest";
inline constexpr const char* UI_SELECT_TEAM_WS = "00 UI/03 WS/02_UI_WS_Lobby/UISelectTeamWS";
// A different template from POPUP_CHECK_UNLOCK, with a capital L inside UnLock.
inline constexpr const char* POPUP_CHECK_UNLOCK_WS = "00 UI/03 WS/02_UI_WS_Lobby/PopupCheckUnLockWS";

inline constexpr const char* POPUP_RANKING_WS = "00 UI/03 WS/03_UI_WS_Ranking/UIRanking";
inline constexpr const char* POPUP_RANKING_LAST_SEASON_WS = "00 UI/03 WS/03_UI_WS_Ranking/PopupYourRankLastSeasonWS";
inline constexpr const char* POPUP_PROFILE_USER_WS = "00 UI/03 WS/03_UI_WS_Ranking/PopupProfileUser";
inline constexpr const char* POPUP_SEASON_END_WS = "00 UI/03 WS/03_UI_WS_Ranking/PopupSeasonEndWS";
inline constexpr const char* POPUP_REWARDS_RANKING_WS = "00 UI/03 WS/03_UI_WS_Ranking/PopupRewardsRankingWS";
inline constexpr const char* POPUP_ATTENTION_LOGIN_FB = "00 UI/03 WS/03_UI_WS_Ranking/PopupAttentionLoginFb";

// These paths start at Pvp, outside the 00 UI folder that holds the lobby screens.
inline constexpr const char* Path_Pvp_Lobby = "Pvp/PVP_Lobby";
inline constexpr const char* Path_Pvp_Matching_1vs1 = "Pvp/PVP_Matching1vs1";
inline constexpr const char* Path_Pvp_Result_1vs1 = "Pvp/PVP_Result1vs1";
inline constexpr const char* Path_Pvp_Rematch = "Pvp/PVP_RematchPopup";
inline constexpr const char* Path_Pvp_Prestart_1vs1 = "Pvp/UIPrestartPvp";
inline constexpr const char* Path_Pvp_LuckyCard = "Pvp/PVP_LuckyCard";
// In the Pvp folder despite its general name.
inline constexpr const char* POPUP_UI_BATTLE_MODE = "Pvp/UISelectBattleMode";
inline constexpr const char* POPUP_UI_RANKING_PVP = "Pvp/UIPrestartRankingPvp";

}  // namespace pyre::PathPrefabs
