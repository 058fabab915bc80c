/*
 * Guards the way from the campaign map into the boss mode. Setup draws the lock and the notice
 * from the level reached, and a click leads either to the lock popup or into OpenBossMode.
 */
#include "progression/bossmode/ElementBossMode.h"

#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/campaign/CampaignRules.h"
#include "lobby/campaign/UISelectLevelMap.h"

namespace pyre {
namespace {

// The unlock level itself is not enough: if the table says 10, a level reached of 10 keeps the
// mode closed and 11 opens it.
bool IsBossModeOpen() { return PlayerDataManager::GetLevelReached() > Tables().playerData.levelUnlockBossMode; }

}  // namespace

PYRE_BEHAVIOUR(ElementBossMode);

void ElementBossMode::Bind(Fields& fields) {
  fields.Required("objNoti", objNoti);
  fields.Required("objLock", objLock);
  Offer("OnClickBtnPlay", &ElementBossMode::OnClickBtnPlay);
}

void ElementBossMode::Setup() {
  objLock->SetActive(!IsBossModeOpen());
  objNoti->SetActive(IsBossModeOpen() && PlayerDataManager::IsNotiPlayBossModeNow());
  // The announcement is kept for the day when there are battles to play.
  if (IsBossModeOpen() && LobbyModes().HasBossMode() && PlayerDataManager::IsNotiUnlockBossMode()) {
    PlayerDataManager::SetNotiUnlockBossMode();
    LobbyModes().OpenPopupOpenBossMode();
  }
}

void ElementBossMode::OnClickBtnPlay() {
  if (!IsBossModeOpen()) return LobbyModes().OpenPopupLockBossMode();
  objNoti->SetActive(false);
  OpenBossMode();
}

void OpenBossMode() {
  // The wins are brought up to date before the map opens, so its cells do not count those of an
  // earlier day.
  LobbyModes().SetupLevelModeBoss();
  const Ref<UISelectLevelMap> map = Lobby().uiSelectLevelMap;
  Lobby().OpenUISelectLevelBoss(Showing(map), Hiding(map));
  PlayerDataManager::SetNotiPlayBossModeNow();
}

}  // namespace pyre
