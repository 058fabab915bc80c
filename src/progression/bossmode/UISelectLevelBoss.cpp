/*
 * Draws the boss map and keeps it in step with the day. Each time it is enabled it updates the
 * day's wins, numbers and refreshes the cells, and starts a countdown to midnight that resets the
 * wins and draws everything again. A click on an open cell stores its level and opens the choice
 * of difficulty.
 */
#include "progression/bossmode/UISelectLevelBoss.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/campaign/CampaignRules.h"
#include "lobby/campaign/MapPages.h"
#include "progression/widgets/Countdown.h"

namespace pyre {

PYRE_BEHAVIOUR(LevelBossLobby);
PYRE_BEHAVIOUR(MapBossLobby);
PYRE_BEHAVIOUR(UISelectLevelBoss);

void LevelBossLobby::Bind(Fields& fields) {
  fields.Required("gLock", gLock);
  fields.Required("gOpen", gOpen);
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtProcess", txtProcess);
  fields.Required("txtName", txtName);
  fields.Required("txtRequire", txtRequire);
  fields.Required("typeBoss", typeBoss);
  Offer("OnClickLevel", &LevelBossLobby::OnClickLevel);
}

void LevelBossLobby::InitInfoLevel(int number) {
  level = number;
  // The enum's number is itself the level required, and reaching it is enough: a boss numbered 12
  // opens at a level reached of 12.
  isUnlockLevel = PlayerDataManager::GetLevelReached() >= ToInt(typeBoss);
  gLock->SetActive(!isUnlockLevel);
  gOpen->SetActive(isUnlockLevel);
  // Counts down, not up: with three difficulties and one win the text is "2/3". The 3 is fixed in
  // the format, so it has to change together with TypeModeLevel.
  const int winsLeft = CountOf<TypeModeLevel>() - CountWins(PlayerDataManager::GetSuccessLevelBossMode, level);
  txtProcess->SetText(FormatShown("{0}/3", winsLeft));
  txtName->SetText(Localize("tit_boss", level));
  txtRequire->SetText(Localize("lb_BossNeedsLevel", ToInt(typeBoss)));
  // Levels count from 1 and the art lists from 0, so boss 1 takes entry 0. Both lists need an
  // entry for every boss.
  const DataUILobby& art = Tables().dataUILobby;
  (isUnlockLevel ? art.listSprIconBossMode : art.listSprIconDisableBossMode).at(level - 1).ShowOn(*imgIcon);
}

void LevelBossLobby::OnClickLevel() {
  if (!isUnlockLevel) return LobbyModes().OpenPopupLockLevelBossMode(ToInt(typeBoss));
  // Must be set before the next screen opens, since its difficulty buttons read the level from the
  // running profile.
  RunningProfile().CurrentLevelSelect = level;
  PlayerDataManager::SetLevelSelectingModeBoss(level);
  const Ref<UISelectLevelBoss> map = Lobby().uiSelectLevelBoss;
  Lobby().OpenUISelectModeBossLevelMap(Showing(map), Hiding(map));
  SoundManager::Instance()->PlaySoundButton();
}

void MapBossLobby::Bind(Fields& fields) {
  fields.Required("listLevel", listLevel);
  // UISelectModeLevelBoss::Zone divides by the same constant, so pages of another size would no
  // longer match the zones.
  fields.Expect(listLevel.size() == Helper::LEVEL_BOSS_OF_A_ZONE, "a map has three bosses");
}

void UISelectLevelBoss::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listMap", listMap);
  fields.Required("pages", pages);
  fields.Required("txtTimeReset", txtTimeReset);
  fields.Expect(listMap.size() == Helper::TOTAL_ZONE_BOSS, "the boss mode has seven maps");
}

void UISelectLevelBoss::OnEnable() {
  // Midnight may also have passed during a battle.
  LobbyModes().SetupLevelModeBoss();
  InitWhenShow();
}

void UISelectLevelBoss::InitWhenShow() {
  const int selected = PlayerDataManager::GetLevelSelectingModeBoss();
  int level = 0;
  for (int page = 0; page < std::ssize(listMap); ++page) {
    for (const auto& cell : listMap[page]->listLevel) {
      // The number runs on across the pages: with three cells to a page, the second page starts at
      // 4. The order of listMap and listLevel therefore decides which boss a cell stands for.
      cell->InitInfoLevel(++level);
      if (level == selected) pages->ScrollTo(page, *cell->GetNode());
    }
  }
  // Every redraw sets the countdown for the next midnight, so a map left open goes on from day to
  // day.
  txtTimeReset->Until(NextMidnight(), [this] { OnMidnight(); });
}

void UISelectLevelBoss::OnMidnight() {
  // The reset has to come before the redraw, or the cells would still show the old day's wins.
  LobbyModes().ResetBossMode();
  InitWhenShow();
}

}  // namespace pyre
