/*
 * Turns game happenings into named events and sends them to one or more of three destinations: the
 * analytics service, the user log server and the Facebook app events. Many of the functions first
 * check that the game service has analytics ready, and drop the event for good if it has not.
 * Level results are also kept in the device preferences, under one key for wins and one for
 * losses. The first win of a level freezes its loss count, from which the first win rate is worked
 * out.
 */
#include "online/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/data/Preferences.h"
#include "foundation/save/SavedKey.h"
#include "online/analytics/AnalyticsService.h"
#include "online/analytics/UserLogServer.h"
#include "online/services/GameService.h"

namespace pyre {

// Each id is followed by a comma, the last one too: dragons 3 and 7 become "3,7,". An empty list
// gives an empty text.
LogParameters EndGameParameter::GetLogParameters() const {
  std::string team;
  for (const int dragon : dragons) team += Format("{0},", dragon);
  return {{"type_mode", typeMode}, {"number_respawn", number_resqawn}, {"dragons", team}};
}

namespace Analytics {
namespace {

constexpr std::string_view kSpend = "spend_virtual_currency";
constexpr std::string_view kEarn = "earn_virtual_currency";
constexpr std::string_view kPushedPrefix = "af_";

// Asks for an existing game service, so that logging an event does not create one as a side
// effect.
bool IsReady() { return GameService::Existing() && GameService::Existing()->analyticsInitialized; }

// Nothing is put between the two parts, so a separator has to be part of the prefix.
std::string Joined(std::string_view prefix, const FormatArgument& ending) { return Format("{0}{1}", prefix, ending); }

// Neither this nor ToLog checks readiness; a caller that depends on it must ask IsReady first.
void ToService(std::string_view name, const LogParameters& parameters = {}) {
  Hooks<AnalyticsService>().LogEvent(name, parameters);
}

void ToLog(std::string_view name, const LogParameters& parameters = {}) {
  UserLogServer::LogServer().LogEvent(name, parameters);
}

void ToLogAndApp(std::string_view name) {
  ToLog(name);
  LogAppEvent(name);
}

// A zero change is no event. The amount is passed on with its sign, so spending reported as -50
// has the value -50.
void LogCurrency(std::string_view event, std::string_view name, std::string_view currency, std::string_view reason,
                 int amount) {
  if (!IsReady() || amount == 0) return;
  ToLog(event, {{"virtual_currency_name", name}, {"currency", currency}, {"item_name", reason}, {"value", amount}});
}

// The clamp guards against a damaged preference: a stored -1 would otherwise make the divisor of
// the first win rate zero.
int LossesOf(int level) { return std::clamp(DevicePreferences().GetInt(Format(keyLose, level)), 0, kLargestCount); }

// Writes the value unless the level already has a win key, and says whether it did. The key's
// presence decides, not its value. When `key` and `winKey` are the same, the value can be written
// just once.
bool SetUnlessWon(std::string_view key, std::string_view winKey, int level, int value) {
  if (DevicePreferences().HasKey(Format(winKey, level))) return false;
  DevicePreferences().SetInt(Format(key, level), value);
  return true;
}

}  // namespace

// Reaches the analytics service alone, with no parameters; neither the log server nor the app
// events receive it.
void LogEventByName(std::string_view name) {
  if (IsReady()) ToService(name);
}

void SetUserProperty(std::string_view key, std::string_view value) {
  if (IsReady()) Hooks<AnalyticsService>().SetUserProperty(key, value);
}

void LogClickVideo(std::string_view placement) {
  if (IsReady()) ToService(click_video, {{"src", placement}});
}

void LogNoVideo() {
  if (IsReady()) ToService("NoVideo", {{"NoVideo", "NoVideo"}});
}

void LogGamePlay(int level) {
  if (!IsReady()) return;
  // The level number goes into the log's event name, while the app event keeps the bare name and
  // so counts all levels together.
  ToLog(Joined(LEVEL_PLAY, level));
  LogAppEvent(LEVEL_PLAY);
}

void LogGamePlayCampaign() {
  if (IsReady()) ToLogAndApp(LEVEL_PLAY_CAMPAIGN);
}

void LogGameEndless() {
  if (IsReady()) ToLogAndApp(LEVEL_PLAY_ENDLESS);
}

void LogGameBossMode() {
  if (IsReady()) ToLogAndApp(PLAY_BOSS_MODE);
}

void LogGamePlayWorldScore() {
  if (IsReady()) ToLogAndApp(LEVEL_PLAY_WS);
}

void LogGamePlayPvp() {
  if (IsReady()) ToLogAndApp(PLAY_PVP);
}

void LogLevelPassEndless(int level) {
  if (!IsReady()) return;
  ToLog(Joined(LEVEL_PLAY_PASS_ENDLESS, level));
  LogAppEvent(LEVEL_PLAY_PASS_ENDLESS);
}

void LogEndGameWin(int level, const EndGameParameter& endGame) {
  if (!IsReady()) return;
  LogAppEvent(Joined(LEVEL_WIN, level));
  // On a first win this sends the level-up and first-win-rate events, which therefore come before
  // the win event below. On a repeated win it sends nothing, but the win event still follows.
  SetLevelWin(level, 1);
  ToLog(Joined(LEVEL_WIN, level), endGame.GetLogParameters());
}

void LogEndGameLose(int level, const EndGameParameter& endGame) {
  if (!IsReady()) return;
  LogAppEvent(Joined(LEVEL_LOSE, level));
  // Raises the stored count by one until the level is won. A loss that arrives before analytics is
  // ready returned above, so it is not counted either.
  SetLevelLose(level, LossesOf(level) + 1);
  ToLog(Joined(LEVEL_LOSE, level), endGame.GetLogParameters());
}

void LogFirstWinRate(int level, double rate) {
  if (IsReady()) ToLog(Joined(FIRST_WIN_RATE, level), {{"first_winrate", rate}});
}

void LogBuyDragonByIAP(std::string_view name) {
  if (IsReady()) ToLog(Joined(BUY_DRAGON_BY_IAP, name));
}

void LogRate(int star, int level) {
  if (!IsReady()) return;
  // Both numbers are sent as text here, unlike the numeric values of other events.
  ToLog("rate_game", {{"value", ToText(star)}, {"level", ToText(level)}});
  LogAppEvent("fb_mobile_rate");
}

// These four go to the log server through LogCurrency, which checks readiness and drops zero
// amounts.
void LogSpentCredit(std::string_view reason, int amount) { LogCurrency(kSpend, "COIN", "USD", reason, amount); }
void LogEarnCredit(std::string_view reason, int amount) { LogCurrency(kEarn, "COIN", "USD", reason, amount); }
void LogSpentGem(std::string_view reason, int amount) { LogCurrency(kSpend, "GEM", "GEM", reason, amount); }
void LogEarnGem(std::string_view reason, int amount) { LogCurrency(kEarn, "GEM", "GEM", reason, amount); }

// This and the next three send to the analytics service instead of the log. The item becomes part
// of the event name, and the value is sent as it is, zero included.
void LogCollectCoin(std::string_view item, int value) {
  if (IsReady()) ToService(Joined(collect_coin, item), {{"coin", value}});
}

void LogCollectDiamond(std::string_view item, int value) {
  if (IsReady()) ToService(Joined(collect_gem, item), {{"gem", value}});
}

void LogSpentCoin(std::string_view item, int value) {
  if (IsReady()) ToService(Joined(spent_coin, item), {{"coin", value}});
}

void LogSpentDiamond(std::string_view item, int value) {
  if (IsReady()) ToService(Joined(spent_gem, item), {{"diamond", value}});
}

void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const LogParameters& parameters) {
  FacebookAppEvents& client = Hooks<FacebookAppEvents>();
  // A failure in the app events client is written to the error log and goes no further, so callers
  // that send to the log server afterwards still do. An event sent before the client is
  // initialized is dropped, not queued.
  try {
    if (client.IsInitialized()) client.LogAppEvent(name, valueToSum, parameters);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

// From here down the functions send without asking IsReady, so their events leave even before
// analytics is ready. The exception is the first win rate sent from SetLevelWin, which has a check
// of its own.
void LogSelectContent(std::string_view content, const LogParameters& extra) {
  UserLogServer::LogServer().LogSelectContent(content, extra);
}

void LogPlayLevel(TypeModeLevel difficulty) {
  // The difficulty is part of the name, in lower case after an underscore, so each difficulty is
  // an event of its own at both destinations.
  ToLogAndApp(Format("{0}_{1}", LEVEL_PLAY_MISSION, ToLower(NameOf(difficulty))));
}

void LogPlayEvent() { ToLogAndApp(LEVEL_PLAY_EVENT); }

void LogPvPData(bool isMatchedByPower, const PvpSide& first, const PvpSide& second) {
  // The matching rule is sent as a word, "power" or "rank", rather than as a flag.
  ToLog(PVP_DATA, {{MATCHING_P1, isMatchedByPower ? "power" : "rank"},
                   {POWER_P1, first.power},
                   {POWER_P2, second.power},
                   {SCORE_P1, first.score},
                   {SCORE_P2, second.score},
                   {"id_p1", first.zentorId},
                   {"id_p2", second.zentorId}});
}

void LogPlayCoop() { ToLog(PLAY_COOP); }
void LogWinCoop(int time) { ToLog(WIN_COOP, {{"time", time}}); }
void LogLoseCoop(std::string_view reason) { ToLog(LOSE_COOP, {{"reason", reason}}); }
void LogRematchCoop(std::string_view result) { ToLog(REMATCH_COOP, {{"result", result}}); }
void EventTutorialBegin() { ToLog("tutorial_begin"); }
void EventTutorialComplete() { ToLog("tutorial_complete"); }

void LogUpgradeShip(int id) { ToLog(Joined(I_UPGRADE_SHIP, id)); }

void LogUpgradeShipByGem(int id, int level, int price) {
  ToLog(Joined(UPGRADE_MAIN_SHIP_GEM, id), {{"level", level}, {"gem", price}});
}

void LogUpgradeShipByCoin(int id, int level, int price) {
  ToLog(Joined(UPGRADE_MAIN_SHIP_COIN, id), {{"level", level}, {"coin", price}});
}

void LogLimitBreakShip(int id, int bonusStar, int price, int pieces) {
  ToLog(Joined(LIMITBREAK_SHIP_GEM, id), {{"bonusStar", bonusStar}, {"gem", price}, {"pieces", pieces}});
}

// All level-up variants meet here and share one event name, told apart by the location, which
// comes first. Details without a name are left out, and the others keep their order. A detail that
// is itself named "location" is not filtered and would appear beside the first.
void LogLevelUpParams(LevelUpLocation location, const LogParameters& details) {
  LogParameters parameters{{"location", NameOf(location)}};
  std::ranges::copy_if(details, std::back_inserter(parameters),
                       [](const LogParameter& detail) { return !detail.ParameterName.empty(); });
  ToLog(level_up, parameters);
}

void LogLevelUp(LevelUpLocation location, int level) { LogLevelUpParams(location, {{"level", level}}); }

void LogShipLevelUp(int id, int level, VirtualCurrency currency) {
  LogLevelUpParams(LevelUpLocation::ship_level, {{"ship_id", id}, {"level", level}, {"currency", NameOf(currency)}});
}

void LogMiniShipLevelUp(int id, int level) {
  LogLevelUpParams(LevelUpLocation::mini_ship_level, {{"mini_ship_id", id}, {"level", level}});
}

void LogShipSkillLevelUp(int id, int level) {
  LogLevelUpParams(LevelUpLocation::ship_skill_level, {{"ship_skill_id", id}, {"level", level}});
}

void LogShipLimitBreak(int id, int level) {
  LogLevelUpParams(LevelUpLocation::ship_limit_break, {{"ship_id", id}, {"level", level}});
}

void LogJoinGroup(std::string_view group, bool isJoin) {
  // Joining and leaving carry the same parameter and differ only in the event name.
  ToLog(isJoin ? join_group : leave_group, {{"group_name", group}});
}

void LogGuildShopBuyItem(std::string_view item) { ToLog("guild_shop_buy_item", {{"value", item}}); }
void LogGuildDonation(int fee, std::string_view type) { ToLog("guild_donation", {{"value", fee}, {"type", type}}); }
void LogGuildRequestItem(int id) { ToLog("guild_request_item", {{"value", id}}); }
void LogGuildGiveItem(int id) { ToLog("guild_give_item", {{"value", id}}); }

void LogPlayTwicePerDay() {
  LogAppEvent("fb_mobile_play_twice_per_day");
  ToLog("play_twice_per_day");
}

void LogClaimFriend() {
  LogAppEvent("fb_mobile_claim_friend");
  ToLog("claim_friend");
}

void LogConnectFacebook() { ToLogAndApp("connect_facebook"); }
void LogSyncData() { ToLogAndApp("sync_data"); }

void LogClickCrossPromotion(std::string_view package) {
  LogAppEvent("fb_mobile_click_cross_promotion", 1.0f, {{"package_name", package}});
  ToLog("mobile_click_cross_promotion", {{"package_name", package}});
}

void LogUserSegment(std::string_view segment, std::string_view campaign) {
  ToLog("segment_user_type_log", {{"segment", segment}, {"campaign_name", campaign}});
}

void LogCountSalePopup(std::string_view type, std::string_view pack, std::string_view event) {
  ToLog(event, {{"show_type", type}, {"pack_name", pack}});
}

void LogConversionData(std::string_view status, std::string_view source, std::string_view campaign,
                       bool showInterstitial) {
  ToLog("conversion_data", {{"af_status", status},
                            {"media_source", source},
                            {"campaign_name", campaign},
                            {"show_interstitial", showInterstitial ? "true" : "false"}});
}

void LogMonetize(std::string_view name) { ToLog(name); }
void LogNONERegion(std::string_view name) { ToLog(name); }

void LogCantConnect(std::string_view provider, int code) {
  ToLog("cant_connect_server", {{"Provider", provider}, {"ErrorCode", code}});
}

// Goes to the log server without a readiness check, so the report gets through while
// analyticsInitialized is still false.
void LogAnalyticsInitFail(std::string_view reason) { ToLog("firebase_init_fail", {{"reason", reason}}); }

// Acts on the first win only. After three losses the rate is 1 / (3 + 1) = 0.25, and a win at the
// first attempt gives 1. A later call finds the win key and returns before either event.
void SetLevelWin(int level, int value) {
  if (!SetUnlessWon(keyWin, keyWin, level, value)) return;
  ToLog(level_up, {{"character", "Captain"}, {"level", level}});
  LogFirstWinRate(level, 1.0 / (LossesOf(level) + 1));
}

// Tests the win key but writes the loss key, so losses after the first win leave the count as it
// was.
void SetLevelLose(int level, int losses) { SetUnlessWon(keyLose, keyWin, level, losses); }
// The predicted results have their own pair of keys with the same rule: a predicted win freezes
// the predicted losses and does not touch the real ones.
void SetPredictLevelWin(int level, int value) { SetUnlessWon(predictkeyWin, predictkeyWin, level, value); }
void SetPredictLevelLose(int level, int losses) { SetUnlessWon(predictkeyLose, predictkeyWin, level, losses); }
int GetAnalystic(std::string_view key) { return DevicePreferences().GetInt(key); }

// Adds one to a stored counter and returns the value read back. At the largest integer the counter
// stays where it is instead of wrapping round to a negative number.
int SetAnalystic(std::string_view key) {
  DevicePreferences().SetInt(key, SaturatingAdd(GetAnalystic(key), 1));
  return GetAnalystic(key);
}

// The mark is the key's presence under the "af_" prefix: IS_Pushed does not read the 1, so storing
// 0 would not take the mark back.
void Temp_Save(std::string_view key) { DevicePreferences().SetInt(Joined(kPushedPrefix, key), 1); }
bool IS_Pushed(std::string_view key) { return DevicePreferences().HasKey(Joined(kPushedPrefix, key)); }

}  // namespace Analytics
}  // namespace pyre
