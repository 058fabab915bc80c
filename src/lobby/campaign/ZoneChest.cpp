/*
 * Works out from the saved wins whether a zone's chest is earned, what it holds and whether it was
 * taken. Nothing is cached, so each call reads the current progress. Zones count from 0.
 */
#include "lobby/campaign/ZoneChest.h"

#include "foundation/rules/GameConstants.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "online/analytics/AnalyticsNames.h"

namespace pyre::ZoneChest {
namespace {

constexpr int kCoinsPerZone = 50;

}  // namespace

int CountWon(int zone, TypeModeLevel difficulty) {
  int won = 0;
  for (int level = 1; level <= Helper::LEVEL_OF_A_ZONE; ++level) {
    // Zone 2 covers levels 21 to 30.
    won += PlayerDataManager::GetSuccessLevel(zone * Helper::LEVEL_OF_A_ZONE + level, difficulty) ? 1 : 0;
  }
  return won;
}

bool IsEarned(int zone, TypeModeLevel difficulty) { return CountWon(zone, difficulty) == Helper::LEVEL_OF_A_ZONE; }

bool IsClaimed(int zone, TypeModeLevel difficulty) {
  return IsEarned(zone, difficulty) && PlayerDataManager::GetClaimedRewardZone(zone, difficulty);
}

GiftList Contents(int zone, TypeModeLevel difficulty) {
  // This is a copy, so the zone's coins never reach the table. Zone 3 adds 150 to each coin gift,
  // and zone 0 adds nothing.
  GiftList gifts = Tables().zoneChests.at(difficulty).dataGift;
  for (DataElementGift& gift : gifts) {
    if (gift.type == TypeGift::Coin) gift.amount += zone * kCoinsPerZone;
  }
  return gifts;
}

bool Claim(int zone, TypeModeLevel difficulty) {
  if (!IsEarned(zone, difficulty) || IsClaimed(zone, difficulty)) return false;
  // The claim is marked before the gifts are saved, so a repeated call returns false and grants
  // nothing.
  PlayerDataManager::SetClaimedRewardZone(zone, difficulty, true);
  for (const DataElementGift& gift : Helper::ResolveRandomGifts(Contents(zone, difficulty))) {
    Helper::SaveGift(gift.amount, gift.type, std::string(Analytics::chest_mode), false);
  }
  return true;
}

}  // namespace pyre::ZoneChest
