/*
 * Draws the levels of the campaign map and passes a tap on one of them to the lobby. A page
 * numbers its ten cells, and each cell picks its face and stars from the saved progress. A tap
 * stores the level in the profile, where the set-up screen then reads it. The marker past the last
 * level reads the progress once, when it starts.
 */
#include "lobby/campaign/MapLobby.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/campaign/CampaignRules.h"
#include "lobby/campaign/UISelectLevelMap.h"

namespace pyre {

PYRE_BEHAVIOUR(LevelMapLobby);
PYRE_BEHAVIOUR(MapLobby);
PYRE_BEHAVIOUR(LevelComingSoon);

void LevelMapLobby::Bind(Fields& fields) {
  fields.Required("listStarOn", listStarOn);
  fields.Required("state", state);
  fields.Required("txtLevel", txtLevel);
  fields.Required("txtLevelPrepare", txtLevelPrepare);
  fields.Expect(state.size() == kFaceCount, "a level has three faces");
  Offer("OnClickLevel", &LevelMapLobby::OnClickLevel);
}

void LevelMapLobby::InitInfoLevel(int number) {
  level = number;
  const bool isLocked = level > PlayerDataManager::GetLevelReached();
  // A locked level counts no wins, so its stars stay off. With level 12 reached, level 13 is
  // locked, level 12 without a win is open, and level 5 with two wins shows the won face and two
  // stars.
  const int wins = isLocked ? 0 : CountWins(PlayerDataManager::GetSuccessLevel, level);
  const Face shown = isLocked ? kLocked : wins == 0 ? kOpen : kWon;
  for (int face = 0; face < kFaceCount; ++face) state[face]->SetActive(face == shown);
  ShowFirst(listStarOn, wins);
  for (const auto& label : {txtLevel, txtLevelPrepare}) label->SetText(isLocked ? "" : std::to_string(level));
}

void LevelMapLobby::OnClickLevel() {
  // The selection must be stored before the screen opens, because its difficulties look up their
  // locks and wins by it.
  RunningProfile().CurrentLevelSelect = level;
  const Ref<UISelectLevelMap> map = Lobby().uiSelectLevelMap;
  // The first action is for closing and the second for opening, so the map gives way to the set-up
  // screen and comes back after it.
  Lobby().OpenUISelectModeLevelMap(Showing(map), Hiding(map));
  SoundManager::Instance()->PlaySoundButton();
}

void MapLobby::Bind(Fields& fields) {
  fields.Required("listLevel", listLevel);
  fields.Required("imgWall", imgWall);
  fields.Required("iconBoss", iconBoss);
  fields.Required("iconBossOn", iconBossOn);
  iconBossOff = iconBossOn.Greyed();
  fields.Expect(listLevel.size() == Helper::LEVEL_OF_A_ZONE, "a map has ten levels");
}

void MapLobby::InitMap(int indexMap) {
  // The index counts from 0 and levels from 1: page 2 starts from 20 and numbers its cells 21 to
  // 30.
  int level = indexMap * Helper::LEVEL_OF_A_ZONE;
  for (const auto& cell : listLevel) cell->InitInfoLevel(++level);
}

void MapLobby::SetUpIconBoss(bool isActive) { (isActive ? iconBossOn : iconBossOff).ShowOn(*iconBoss); }

void LevelComingSoon::Bind(Fields& fields) {
  fields.Required("gLock", gLock);
  fields.Required("gUnLock", gUnLock);
  fields.Required("txtLevel", txtLevel);
  Offer("ComingSoon", &LevelComingSoon::ComingSoon);
}

void LevelComingSoon::OnStart() {
  // Reaching a level past the last one is what unlocks the marker; until then a tap on it does
  // nothing.
  isCoomingSoon = PlayerDataManager::GetLevelReached() > kLastCampaignLevel;
  gLock->SetActive(!isCoomingSoon);
  gUnLock->SetActive(isCoomingSoon);
  txtLevel->SetText(kLastCampaignLevel + 1);
}

void LevelComingSoon::ComingSoon() {
  if (isCoomingSoon) LobbyModeHooks::ShowComingSoon();
}

}  // namespace pyre
