/*
 * Supplies the rules around a PvP match: publishing the local team, reading a peer's, drawing the
 * level, and imitating a bot's scoring and rematch decisions. A team travels as JSON text within
 * the player properties, and FromJson limits what comes back before the health bonus or anything
 * else uses it. Bot scoring runs through one roll, which takes its chances from the rank table and
 * its shift from the player's saved streaks.
 */
#include "foundation/rules/PvpRules.h"

#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "foundation/OnlineHooks.h"
#include "foundation/config/ServerConfig.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/HackHelper.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "net/Elo.h"

namespace pyre {
namespace {

constexpr int kLevelsInBag = 50;
constexpr int kLevelsPerStar = 10;
// Divides the squared score gap: at a gap of about 894 points, 37 percent of the span between
// lowest and highest chance is left.
constexpr double kRematchFalloff = 800000;

/// How far a streak of more than one, three and five matches shifts a bot's roll.
using StreakShifts = std::array<int, 3>;
constexpr StreakShifts kLossShifts = {-10, -20, -30};
constexpr StreakShifts kWinShiftsOnKills = {10, 20, 30};
constexpr StreakShifts kWinShiftsOnItems = {10, 30, 50};

/// The enemy classes above the smallest, in the order of the bot's chances.
struct BigEnemy {
  int hpBase;
  int points;
};
// The position matters: entry 0 uses chance 1 of the rank table, entry 1 chance 2 and so on, as
// chance 0 belongs to the smallest enemies and to items.
constexpr std::array<BigEnemy, 4> kBigEnemies = {{{100, 2}, {150, 3}, {200, 5}, {500, 10}}};

// Tested from the longest streak down: 2 and 3 take the first shift, 4 and 5 the second, 6 and
// more the third.
int ShiftOf(int streak, const StreakShifts& shifts) {
  if (streak > 5) return shifts[2];
  if (streak > 3) return shifts[1];
  return streak > 1 ? shifts[0] : 0;
}

bool BotScores(std::size_t chanceIndex, const StreakShifts& winShifts) {
  const int winShift = ShiftOf(PlayerDataManager::GetNumberWinPvp(), winShifts);
  // A loss streak is looked at only when the wins give no shift, so the two never add up.
  const int shift = winShift != 0 ? winShift : ShiftOf(PlayerDataManager::GetNumberLosePvp(), kLossShifts);
  // The shift is added to the roll, so a positive one makes the bot score less often. With a
  // chance of 50 and a shift of 20, rolls from 0 to 30 score.
  return Tables().configRankPvp.ListPercentReceiveScoreBot.at(chanceIndex) >= Random::Range(0, 100) + shift;
}

int BestLevelOf(const InfoSlotsDragon& team) {
  int best = 0;
  // Each star after the first is worth ten levels: star 3 at level 7 gives 27. An empty team stays
  // at 0.
  for (const InfoSlotDragon& slot : team.InfoSlots) best = std::max(best, slot.lvl + kLevelsPerStar * (slot.star - 1));
  return best;
}

std::string SelectedBoostersText() {
  Json boosters;
  for (const TypeAdvancedTech booster : ValuesOf<TypeAdvancedTech>()) {
    if (RunningProfile().GetSelectedAdvancedTech(booster)) boosters.Add(ToInt(booster));
  }
  // Without a selected booster nothing was added and the value is still null; an empty text is
  // sent then.
  return boosters.IsNull() ? "" : boosters.Dump();
}

}  // namespace

InfoSlotsDragon InfoSlotsDragon::OfLocalPlayer() {
  InfoSlotsDragon team;
  for (const int slot : Helper::GetSlotDragonEquiped()) {
    const int dragon = PlayerDataManager::GetDragonChosenBySlot(slot);
    const UnitGrade grade = Helper::StoredGrade(TAB_DRAGON::DRAGON, dragon);
    team.InfoSlots.push_back({slot, static_cast<TypeDragon>(dragon), grade.star, grade.level});
  }
  return team;
}

InfoSlotsDragon InfoSlotsDragon::FromJson(const Json& json) {
  const UnitGrade highest = Helper::HighestGrade(TAB_DRAGON::DRAGON);
  InfoSlotsDragon team;
  for (const Json& slot : json["InfoSlots"].Items()) {
    const int index = slot["idSlot"].AsInt(-1);
    const int dragon = slot["type"].AsInt(-1);
    // Both indexes are checked before the cast, and a missing field reads as -1, so such a slot is
    // skipped while the rest of the team is kept.
    if (index < 0 || index >= kTeamSlotCount || dragon < 0 || dragon >= kDragonCount) continue;
    team.InfoSlots.push_back({index, static_cast<TypeDragon>(dragon), std::clamp(slot["star"].AsInt(), 1, highest.star),
                              std::clamp(slot["lvl"].AsInt(), 0, highest.level)});
  }
  return team;
}

// The key names have to match those that FromJson reads, since peers exchange this form.
Json InfoSlotsDragon::ToJson() const {
  Json::Array slots;
  for (const InfoSlotDragon& slot : InfoSlots) {
    slots.emplace_back(
        Json::Object{{"idSlot", slot.idSlot}, {"type", ToInt(slot.type)}, {"star", slot.star}, {"lvl", slot.lvl}});
  }
  return Json().Set("InfoSlots", slots);
}

namespace Helper {

Json RoomProperties(TypeMoney type, int n, bool random, int levelShip) {
  return Json::Object{
      {PVPRoom_Type, ToInt(type)}, {PVPRoom_N, n}, {PVPRoom_Random, random}, {PVPRoom_LevelShip, levelShip}};
}

// Publishes a snapshot: a later change of team, boosters or points needs another call to be sent
// from here. The number of lives equals the number of dragons in the team.
void SyncPvpInfo() {
  const InfoSlotsDragon team = InfoSlotsDragon::OfLocalPlayer();
  const std::string country = Hooks<OnlineHooks>().CountryCode();
  Hooks<PvpRoomHooks>().SetNickName(PlayerDataManager::GetUserName());
  Hooks<PvpRoomHooks>().SetPlayerProperties(Json::Object{
      {PVPPlayer_Avatar, 0},
      {PVPPlayer_AvatarUrl, PlayerDataManager::GetAvaFbLink()},
      {PvpPlayer_PvpPoint, PlayerDataManager::GetPvpPoint()},
      {PvpPlayer_Slots_Dragon, team.ToJson().Dump()},
      {PvPNumberOfLife, team.InfoSlots.size()},
      {PvpPlayer_AdvancedTech, SelectedBoostersText()},
      {PVPPlayer_CountryCode, country.empty() ? "Other" : country},
      {PvpPlayer_UniqueID, Hooks<OnlineHooks>().ZentorId()},
  });
}

Level_Mode GetLevelMode() {
  // A forced level returns before the bag is touched, so it uses up none of the fifty.
  if (const auto forced = HackHelper::ForcedLevel()) return {*forced, TypeModeLevel::Easy};
  std::vector<int>& bag = RunningProfile().ListLvlPvp;
  if (bag.empty()) {
    bag.resize(kLevelsInBag);
    std::iota(bag.begin(), bag.end(), 1);
  }
  const int level = Random::Pick(bag);
  // Taking the level out of the profile's own bag keeps it from coming again until the bag is
  // empty and refilled with 1 to 50.
  std::erase(bag, level);
  return {level};
}

int GetLevelHpBonusPvpMode(const InfoSlotsDragon& player, const InfoSlotsDragon& opponent) {
  return std::min(BestLevelOf(player), BestLevelOf(opponent));
}

int GetCoefficientKElo(int elo) { return net::elo::KFactor(elo); }

double GetReplayProbability(int deltaScore, bool userReplay) {
  const PVPConfig& rules = ServerConfig::PvpConfig();
  const double lowest = userReplay ? rules.replayMinU : rules.replayMin;
  const double highest = userReplay ? rules.replayMaxU : rules.replayMax;
  // Converted before squaring, as a gap of 50000 squared would overflow an int. The square also
  // makes the sign of the gap irrelevant.
  const double gap = deltaScore;
  return lowest + (highest - lowest) * std::exp(-gap * gap / kRematchFalloff);
}

bool DecideFunc(double prob) { return Random::Value() <= prob; }

float randomWinrateBot() { return Random::Range(0.4905f, 0.505f); }

float randomTimeBotDecide() { return Random::Range(5.0f, 8.0f); }

float randomTimeWaitingRematch() { return Random::Range(20.0f, 30.0f); }

int GetScoreEnemyForBotPvp(int hpBase) {
  // Health has to match exactly: 200 is entry 2, so it uses chance 3 and yields 5 points, while
  // 120 is treated as the smallest class and yields 1.
  const auto big = std::ranges::find(kBigEnemies, hpBase, &BigEnemy::hpBase);
  if (big == kBigEnemies.end()) return BotScores(0, kWinShiftsOnKills) ? 1 : 0;
  return BotScores(1 + (big - kBigEnemies.begin()), kWinShiftsOnKills) ? big->points : 0;
}

int GetScoreItemBot(TypeItem typeItem) {
  // Shares chance 0 with the smallest enemies, but a win streak shifts the roll further here, by
  // up to 50 instead of 30.
  if (!BotScores(0, kWinShiftsOnItems)) return 0;
  return typeItem == TypeItem::Coin ? 1 : 2;
}

}  // namespace Helper

}  // namespace pyre
