#include "lobby/LobbyModeHooks.h"

#include "foundation/OnlineHooks.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/rules/TimeRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"

namespace pyre {

void LobbyModeHooks::ShowComingSoon() { DialogBehaviour::Warn("lb_ComingSoon"); }

void LobbyModeHooks::SetupLevelModeBoss() {
  if (Helper::CheckNewDay(PlayerDataManager::GetTimeLoginModeBoss(), false)) ResetBossMode();
}

void LobbyModeHooks::ResetBossMode() {
  for (int level = 1; level <= CountOf<TypeBossMode>(); ++level) {
    for (const TypeModeLevel difficulty : ValuesOf<TypeModeLevel>()) {
      PlayerDataManager::SetSuccessLevelBossMode(level, difficulty, false);
    }
  }
  PlayerDataManager::SetLevelSelectingModeBoss(1);
  PlayerDataManager::SetTimeLoginModeBoss(Clock::Now().ToString());
}

int WorldScoreUnlockLevel() { return ZentorRemoteConfig::GetIntConfig("level_unlock_ws", 10); }

bool IsWorldScoreUnlocked() { return PlayerDataManager::GetLevelReached() > WorldScoreUnlockLevel(); }

bool CanPlayOnline() { return LobbyModes().IsLogined() && Hooks<OnlineHooks>().IsNetworkReachable(); }

}  // namespace pyre
