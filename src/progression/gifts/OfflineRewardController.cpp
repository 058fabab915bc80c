/*
 * Pays for time away from the game. GetRewardOffline adds the minutes since a saved moment to
 * those carried over from short absences, then either carries the sum on or pays it through the
 * lobby's gift popup. Coming back into focus restarts the saved moment, but leaves the carried
 * minutes as they are.
 */
#include "progression/gifts/OfflineRewardController.h"

#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavedKey.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "progression/gifts/Gifting.h"

namespace pyre {
namespace {

/// The moment from which the absence counts.
const SavedKey<std::string> kTimeOffLine(Store::Protected, "TimeOffline");
/// The minutes of earlier absences that were too short to pay.
const SavedKey<int> kTimeOffLineBonus(Store::Protected, "TimeOffLineBonus");

constexpr int kMinutesPerHour = 60;
constexpr int kDefaultFirstLevel = 5;

void CountFromNow(int carriedMinutes) {
  kTimeOffLineBonus.Set(carriedMinutes);
  kTimeOffLine.Set(Clock::Now().ToString());
}

}  // namespace

PYRE_BEHAVIOUR(OfflineRewardController);

void OfflineRewardController::GetRewardOffline() {
  isCheckShow = ZentorRemoteConfig::GetBoolConfig("show_offline_reward", false);
  // The setting is tested first, so isOnline is set only when the feature is on. The exchange lets
  // one call per run get past this line.
  if (!isCheckShow || std::exchange(GameManager::Instance()->isOnline, true)) return;

  const int minutes = GetTimeMinute(kTimeOffLine.Get()) + kTimeOffLineBonus.GetClamped(0, kMinutesPerHour);
  // Absences of 40 and 30 minutes pay nothing at first: 40 is carried, then 70 passes the hour.
  if (minutes < kMinutesPerHour) return CountFromNow(minutes);
  const int firstLevel = ZentorRemoteConfig::GetIntConfig("Level_Offline_reward", kDefaultFirstLevel);
  // Leaves before CountFromNow, so neither the moment nor the carried minutes are reset here.
  if (PlayerDataManager::GetLevelReached() < firstLevel) return;
  // Reset before paying, so that the same minutes are not counted again.
  CountFromNow(0);
  PayFor(minutes);
}

void OfflineRewardController::PayFor(int minutesAway) {
  const ConfigOfflineReward& dataReward = Tables().offlineReward;
  // maxTime is in hours. With a limit of 8, 500 minutes become 480 and the popup reads 8 hours and
  // 0 minutes.
  const int paidMinutes = std::min(minutesAway, dataReward.maxTime * kMinutesPerHour);
  const int hours = paidMinutes / kMinutesPerHour;
  Lobby().OpenPopupGift(dataReward.GetReward(hours), "OfflineReward", kGiftColumns, {}, true,
                        Localize("tit_offline_reward"),
                        Localize("lb_offline_reward", hours, paidMinutes % kMinutesPerHour));
}

int OfflineRewardController::GetTimeMinute(std::string_view moment) {
  return std::max(Helper::GetSeconds(moment), 0) / TimeSpan::kSecondsPerMinute;
}

void OfflineRewardController::OnApplicationFocus(bool focused) {
  if (focused && isCheckShow) StartRoutine(NoteReturn());
}

Routine OfflineRewardController::NoteReturn() {
  co_await NextFrame();
  kTimeOffLine.Set(Clock::Now().ToString());
}

}  // namespace pyre
