/*
 * Keeps the daily record of boss wins in the player's save and draws the gifts for a win.
 * SetupLevelModeBoss checks the stored time and calls Reset only on a new day. Reset clears the
 * wins and stores the current time, which the next check then uses.
 */
#include "modes/bossmode/BossModeController.h"

#include "engine/core/Clock.h"
#include "foundation/rules/RewardRules.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"

namespace pyre {

void BossModeController::SetupLevelModeBoss() {
  if (Helper::CheckNewDay(PlayerDataManager::GetTimeLoginModeBoss(), false)) Reset();
}

void BossModeController::Reset() {
  ResetLevelBossNewDay();
  PlayerDataManager::SetTimeLoginModeBoss(Clock::Now().ToString());
}

void BossModeController::ResetLevelBossNewDay() {
  PlayerDataManager::SetLevelSelectingModeBoss(1);
  for (int level = 0; level <= kBossLevels; ++level) {
    for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) {
      PlayerDataManager::SetSuccessLevelBossMode(level, difficulty, false);
    }
  }
}

GiftList BossModeController::RewardsOf(int lvl, TypeModeLevel difficulty) {
  const auto& table = Tables().DataRewardBossMode.RewardsOf(difficulty);
  // Levels count from 1 and table entries from 0, so level 1 reads entry 0. A level of 0 is raised
  // to 1 first, and one past the authored count reads the last entry.
  const int entry = std::clamp(lvl, 1, RewardCampaign::kAuthoredBossLevels) - 1;
  return Helper::ResolveRandomGifts(table.at(entry).dictGifts);
}

}  // namespace pyre
