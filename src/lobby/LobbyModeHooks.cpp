/*
 * Answers whether the world score and online play are open to the player, combining campaign
 * progress, a remotely configured level, login and network state.
 */
#include "lobby/LobbyModeHooks.h"

#include "foundation/OnlineHooks.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/DialogBehaviour.h"

namespace pyre {

void LobbyModeHooks::ShowComingSoon() { DialogBehaviour::Warn("lb_ComingSoon"); }

int WorldScoreUnlockLevel() { return ZentorRemoteConfig::GetIntConfig("level_unlock_ws", 10); }

// Strictly greater: with the default of 10, having reached level 10 is not enough, but 11 is.
bool IsWorldScoreUnlocked() { return PlayerDataManager::GetLevelReached() > WorldScoreUnlockLevel(); }

bool CanOpenWorldScore() {
  if (!IsWorldScoreUnlocked()) {
    LobbyModes().OpenPopupCheckUnlockWS();
    return false;
  }
  // The connection matters only if online modes are installed; without them an unlocked player
  // passes.
  if (LobbyModes().HasOnlineModes() && !CanPlayOnline()) {
    DialogBehaviour::Warn("lb_connect_internet");
    return false;
  }
  return true;
}

bool CanPlayOnline() { return LobbyModes().IsLogined() && Hooks<OnlineHooks>().IsNetworkReachable(); }

}  // namespace pyre
