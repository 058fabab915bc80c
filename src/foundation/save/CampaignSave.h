#pragma once

#include <string>

#include "foundation/ids/GameIds.h"

namespace pyre {

/// The saved progress of the campaign and the boss mode.
class CampaignSave {
 public:
  static bool GetSuccessLevel(int level, TypeModeLevel difficulty);
  static void SetSuccessLevel(int level, TypeModeLevel difficulty, bool isSucess);
  /// The furthest level open to play; every level before it is cleared.
  static int GetLevelReached();
  static void SetLevelReached(int level);
  static bool GetClaimedRewardZone(int zone, TypeModeLevel difficulty);
  static void SetClaimedRewardZone(int zone, TypeModeLevel difficulty, bool isClaimed);
  static int GetNumberLoseCampaign();
  static void SetNumberLoseCampaign(int defeats);
  /// The weight with which an item dragon drops.
  static float GetPercentItemDragonCampaign(int id);
  static void SetPercentItemDragonCampaign(int id, float percent);

  static int GetLevelSelectingModeBoss();
  static void SetLevelSelectingModeBoss(int level);
  static bool GetSuccessLevelBossMode(int level, TypeModeLevel difficulty);
  static void SetSuccessLevelBossMode(int level, TypeModeLevel difficulty, bool isSucess);
  /// The boss mode's last daily reset.
  static std::string GetTimeLoginModeBoss();
  static void SetTimeLoginModeBoss(const std::string& time);
  /// Each notice is due until its setter marks it as shown.
  static bool IsNotiUnlockBossMode();
  static void SetNotiUnlockBossMode();
  static bool IsNotiPlayBossModeNow();
  static void SetNotiPlayBossModeNow();
};

}  // namespace pyre
