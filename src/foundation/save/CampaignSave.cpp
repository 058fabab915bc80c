/*
 * Reads and writes campaign and boss-mode progress one value at a time through fixed keys, and
 * keeps no copy of its own. Level, zone, difficulty or id picks the key within a family. The level
 * and defeat getters bound what they return, while setters hand their value over as given.
 * Clearing a level and moving the reached level are separate calls: neither updates the other, so
 * a caller that finishes a level has to make both.
 */
#include "foundation/save/CampaignSave.h"

#include <array>

#include "foundation/rules/GameConstants.h"
#include "foundation/save/SavedKey.h"

namespace pyre {
namespace {

/// One family of keys for each difficulty.
using ClearedKeys = std::array<SavedKey<bool>, 3>;

// Indexed by the value of TypeModeLevel, so the order must follow that enumeration. The strings
// name data in players' saves: respelling one would hide the progress stored under it.
const ClearedKeys kCampaignCleared{
    {{Store::Protected, "MODE_EASY"}, {Store::Protected, "MODE_NORMAL"}, {Store::Protected, "MODE_HEROEIC"}}};
const SavedKey<int> kLevelReached(Store::Protected, "REACHED_LEVEL", 1);
const SavedKey<bool> kClaimedRewardZone(Store::Protected, "CLAIMED_REWARD_ZONE");
const SavedKey<int> kNumberLoseCampaign(Store::Device, "NumberLose");
const SavedKey<float> kPercentItemDragonCampaign(Store::Device, "ItemDragonCampaign", 10);

const SavedKey<int> kLevelSelectingModeBoss(Store::Protected, "REACHED_LEVEL_BOSS", 1);
const ClearedKeys kBossCleared{{{Store::Protected, "MODE_EASYBOSS"},
                                {Store::Protected, "MODE_NORMALBOSS"},
                                {Store::Protected, "MODE_HEROEICBOSS"}}};
const SavedKey<std::string> kTimeLoginModeBoss(Store::Protected, "CheckNewDayModeBoss");
const SavedKey<bool> kNotiUnlockBossMode(Store::Cloud, "IsNotiUnlockBossMode", true);
const SavedKey<bool> kNotiPlayBossModeNow(Store::Cloud, "IsNotiPlayBossModeNow", true);

constexpr int kLastLevel = Helper::TOTAL_ZONE * Helper::LEVEL_OF_A_ZONE;
constexpr int kLastBossLevel = Helper::TOTAL_ZONE_BOSS * Helper::LEVEL_BOSS_OF_A_ZONE;

bool IsCleared(const ClearedKeys& keys, int level, TypeModeLevel difficulty) {
  const auto index = static_cast<size_t>(difficulty);
  // The bound is tested first, so a difficulty outside 0 to 2 reads as not cleared. A negative one
  // becomes a huge size_t and fails the same test.
  return index < keys.size() && keys[index].With(level).Get();
}

void SetCleared(const ClearedKeys& keys, int level, TypeModeLevel difficulty, bool isCleared) {
  const auto index = static_cast<size_t>(difficulty);
  // A write for a difficulty outside the array is dropped silently, which matches the false that
  // IsCleared gives for it.
  if (index < keys.size()) keys[index].With(level).Set(isCleared);
}

}  // namespace

bool CampaignSave::GetSuccessLevel(int level, TypeModeLevel difficulty) {
  return IsCleared(kCampaignCleared, level, difficulty);
}

void CampaignSave::SetSuccessLevel(int level, TypeModeLevel difficulty, bool isSucess) {
  SetCleared(kCampaignCleared, level, difficulty, isSucess);
}

// One past the last level is allowed, for a player who has cleared them all: with 10 zones of 7
// levels the upper bound is 71.
int CampaignSave::GetLevelReached() { return kLevelReached.GetClamped(1, kLastLevel + 1); }
void CampaignSave::SetLevelReached(int level) { kLevelReached.Set(level); }

bool CampaignSave::GetClaimedRewardZone(int zone, TypeModeLevel difficulty) {
  return kClaimedRewardZone.With(difficulty, zone).Get();
}

void CampaignSave::SetClaimedRewardZone(int zone, TypeModeLevel difficulty, bool isClaimed) {
  kClaimedRewardZone.With(difficulty, zone).Set(isClaimed);
}

int CampaignSave::GetNumberLoseCampaign() { return kNumberLoseCampaign.GetClamped(0, kLargestCount); }
void CampaignSave::SetNumberLoseCampaign(int defeats) { kNumberLoseCampaign.Set(defeats); }
float CampaignSave::GetPercentItemDragonCampaign(int id) { return kPercentItemDragonCampaign.With(id).Get(); }

void CampaignSave::SetPercentItemDragonCampaign(int id, float percent) {
  kPercentItemDragonCampaign.With(id).Set(percent);
}

// Unlike the campaign's reached level, this stops at the last boss level itself.
int CampaignSave::GetLevelSelectingModeBoss() { return kLevelSelectingModeBoss.GetClamped(1, kLastBossLevel); }
void CampaignSave::SetLevelSelectingModeBoss(int level) { kLevelSelectingModeBoss.Set(level); }

bool CampaignSave::GetSuccessLevelBossMode(int level, TypeModeLevel difficulty) {
  return IsCleared(kBossCleared, level, difficulty);
}

void CampaignSave::SetSuccessLevelBossMode(int level, TypeModeLevel difficulty, bool isSucess) {
  SetCleared(kBossCleared, level, difficulty, isSucess);
}

std::string CampaignSave::GetTimeLoginModeBoss() { return kTimeLoginModeBoss.Get(); }
void CampaignSave::SetTimeLoginModeBoss(const std::string& time) { kTimeLoginModeBoss.Set(time); }
bool CampaignSave::IsNotiUnlockBossMode() { return kNotiUnlockBossMode.Get(); }
// The key defaults to true and only false is written here, so the notice does not become due
// again.
void CampaignSave::SetNotiUnlockBossMode() { kNotiUnlockBossMode.Set(false); }
bool CampaignSave::IsNotiPlayBossModeNow() { return kNotiPlayBossModeNow.Get(); }
void CampaignSave::SetNotiPlayBossModeNow() { kNotiPlayBossModeNow.Set(false); }

}  // namespace pyre
