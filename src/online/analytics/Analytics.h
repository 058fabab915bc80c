#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/ids/GameIds.h"
#include "online/analytics/AnalyticsNames.h"
#include "online/analytics/LogParameter.h"

namespace pyre {

/// How a campaign level was played.
struct EndGameParameter {
  LogParameters GetLogParameters() const;

  int number_resqawn = 0;
  /// The dragons in the team slots.
  std::vector<int> dragons;
  /// The value of the `TypeModeLevel`.
  int typeMode = 0;
};

PYRE_ENUM(LevelUpLocation, normal_unlocked, boss_fight_unlocked, ship_level, mini_ship_level, ship_skill_level,
          ship_limit_break, vip_level, daily_login, quest_progress, daily_quest, path_of_captain);
PYRE_ENUM(VirtualCurrency, Gem, Coin);

/// What every screen, mode and service reports the player's doings through.
namespace Analytics {

struct PvpSide {
  int power = 0;
  int score = 0;
  std::string_view zentorId;
};

// These are dropped until the analytics service is ready.
void LogEventByName(std::string_view name);
void SetUserProperty(std::string_view key, std::string_view value);
void LogClickVideo(std::string_view placement);
void LogNoVideo();
void LogGamePlay(int level);
void LogGamePlayCampaign();
void LogGameEndless();
void LogGameBossMode();
void LogGamePlayWorldScore();
void LogGamePlayPvp();
void LogLevelPassEndless(int level);
/// A level's first win also reports how many tries it took.
void LogEndGameWin(int level, const EndGameParameter& endGame);
void LogEndGameLose(int level, const EndGameParameter& endGame);
void LogFirstWinRate(int level, double rate);
void LogBuyDragonByIAP(std::string_view name);
void LogRate(int star, int level);
/// Amounts are signed, so a spend is negative.
void LogSpentCredit(std::string_view reason, int amount);
void LogEarnCredit(std::string_view reason, int amount);
void LogSpentGem(std::string_view reason, int amount);
void LogEarnGem(std::string_view reason, int amount);
void LogCollectCoin(std::string_view item, int value);
void LogCollectDiamond(std::string_view item, int value);
void LogSpentCoin(std::string_view item, int value);
void LogSpentDiamond(std::string_view item, int value);

// All the rest is sent at once.
void LogAppEvent(std::string_view name, std::optional<float> valueToSum = {}, const LogParameters& parameters = {});
void LogSelectContent(std::string_view content, const LogParameters& extra = {});
void LogPlayLevel(TypeModeLevel difficulty);
void LogPlayEvent();
void LogPvPData(bool isMatchedByPower, const PvpSide& first, const PvpSide& second);
void LogPlayCoop();
void LogWinCoop(int time);
void LogLoseCoop(std::string_view reason);
void LogRematchCoop(std::string_view result);
void EventTutorialBegin();
void EventTutorialComplete();

void LogUpgradeShip(int id);
void LogUpgradeShipByGem(int id, int level, int price);
void LogUpgradeShipByCoin(int id, int level, int price);
void LogLimitBreakShip(int id, int bonusStar, int price, int pieces);
/// A detail with no name is left out.
void LogLevelUpParams(LevelUpLocation location, const LogParameters& details);
void LogLevelUp(LevelUpLocation location, int level);
void LogShipLevelUp(int id, int level, VirtualCurrency currency);
void LogMiniShipLevelUp(int id, int level);
void LogShipSkillLevelUp(int id, int level);
void LogShipLimitBreak(int id, int level);

void LogJoinGroup(std::string_view group, bool isJoin);
void LogGuildShopBuyItem(std::string_view item);
void LogGuildDonation(int fee, std::string_view type);
void LogGuildRequestItem(int id);
void LogGuildGiveItem(int id);
void LogPlayTwicePerDay();
void LogClaimFriend();
void LogConnectFacebook();
void LogSyncData();

void LogClickCrossPromotion(std::string_view package);
void LogUserSegment(std::string_view segment, std::string_view campaign);
void LogCountSalePopup(std::string_view type, std::string_view pack, std::string_view event);
void LogConversionData(std::string_view status, std::string_view source, std::string_view campaign,
                       bool showInterstitial);
void LogMonetize(std::string_view name);
void LogNONERegion(std::string_view name);
void LogCantConnect(std::string_view provider, int code);
void LogAnalyticsInitFail(std::string_view reason);

// Counters on the device. Losses are counted only until the first win.
void SetLevelWin(int level, int value);
void SetLevelLose(int level, int losses);
void SetPredictLevelWin(int level, int value);
void SetPredictLevelLose(int level, int losses);
int GetAnalystic(std::string_view key);
/// Counts one up, and returns the new count.
int SetAnalystic(std::string_view key);
/// Notes, and asks, that an attribution event was sent.
void Temp_Save(std::string_view key);
bool IS_Pushed(std::string_view key);

// The game calls these where an attribution service would want to know; the one that ships wants nothing.
inline void LogAttributionPassLevel() {}
inline void LogAttributionLoginCount() {}

}  // namespace Analytics
}  // namespace pyre
