/*
 * Builds the campaign map from the saved progress and leads from it to the endless mode and the
 * tutorial steps. Init fills the pages, places the arrow, scrolls to a level and sets up the
 * endless and boss entries. Showing the map and leaving it each move the tutorial on when its step
 * is due. Level numbers count from 1, and IndexOf turns them into positions in the pages.
 */
#include "lobby/campaign/UISelectLevelMap.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/TutorialSteps.h"
#include "lobby/campaign/CampaignRules.h"
#include "lobby/campaign/MapLobby.h"
#include "lobby/campaign/MapPages.h"
#include "lobby/home/InfoSlotDragonMain.h"
#include "lobby/home/UIMainLobby.h"
#include "online/analytics/Analytics.h"
#include "progression/bossmode/ElementBossMode.h"

namespace pyre {
namespace {

using Helper::LEVEL_OF_A_ZONE;

constexpr int kTutorialLevel = 2;

// Level 23 gives 22, which is map 2, cell 2. Level 0 gives the first cell, and a number past the
// end gives the last.
int IndexOf(int level) { return std::clamp(level, 1, kLastCampaignLevel) - 1; }

bool IsEndlessOpen() { return PlayerDataManager::GetLevelReached() > Tables().playerData.levelUnlockEndless; }

}  // namespace

PYRE_BEHAVIOUR(UISelectLevelMap);

void UISelectLevelMap::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listMap", listMap);
  fields.Required("scroll", scroll);
  fields.Required("pages", pages);
  fields.Required("lvlComingSoon", lvlComingSoon);
  fields.Required("arrowLevel", arrowLevel);
  fields.Required("objLockEndless", objLockEndless);
  fields.Required("notiOpenEndless", notiOpenEndless);
  fields.Required("gBtnBack", gBtnBack);
  fields.Required("bossMode", bossMode);
  fields.Required("posGiftBox", posGiftBox);
  fields.Expect(listMap.size() == Helper::TOTAL_ZONE, "the campaign has sixteen maps");
  Offer("OnClickBtnEndless", &UISelectLevelMap::OnClickBtnEndless);
}

void UISelectLevelMap::Init() {
  // Later calls change nothing, so the walls, bosses and arrow keep the progress read the first
  // time.
  if (std::exchange(isInited, true)) return;
  const int reached = PlayerDataManager::GetLevelReached();
  // One is taken off so that a map's last level still belongs to it: level 20 gives map 1 and
  // level 21 gives map 2. Maps below that number show their boss lit, and maps above it are
  // walled.
  const int reachedMap = (reached - 1) / LEVEL_OF_A_ZONE;
  for (int index = 0; index < Helper::TOTAL_ZONE; ++index) {
    listMap[index]->InitMap(index);
    listMap[index]->SetUpIconBoss(index < reachedMap);
    listMap[index]->SetUpWall(index > reachedMap);
  }
  PlaceArrow(reached);
  const int selected = RunningProfile().CurrentLevelSelect;
  // A negative selection stands for no choice, and the map then scrolls to the level reached.
  CheckLevelJustSelect(selected >= 0 ? selected : reached);
  SetUpEndless();
  bossMode->Setup();
}

LevelMapLobby& UISelectLevelMap::GetLevelMapLobby(int level) const {
  return listMap[IndexOf(level) / LEVEL_OF_A_ZONE]->GetLevel(IndexOf(level) % LEVEL_OF_A_ZONE);
}

void UISelectLevelMap::PlaceArrow(int reached) {
  Node& cell = reached > kLastCampaignLevel ? *lvlComingSoon : *GetLevelMapLobby(reached).GetNode();
  // The arrow moves to the cell's parent first, because the anchored position copied below is
  // relative to the parent.
  arrowLevel->SetParent(cell.Parent(), false);
  arrowLevel->SetAsFirstSibling();
  RectTransform::Of(*arrowLevel).SetAnchoredPosition(RectTransform::Of(cell).GetAnchoredPosition());
}

void UISelectLevelMap::CheckLevelJustSelect(int level) {
  pages->ScrollTo(IndexOf(level) / LEVEL_OF_A_ZONE, *GetLevelMapLobby(level).GetNode());
}

void UISelectLevelMap::SetUpEndless() {
  objLockEndless->SetActive(!IsEndlessOpen());
  // The news is kept for the day when there is a mode to play.
  const bool isPlayable = IsEndlessOpen() && LobbyModes().HasEndlessMode();
  notiOpenEndless->SetActive(isPlayable && PlayerDataManager::IsNotiPlayEndlessNow());
  if (isPlayable && PlayerDataManager::IsNotiUnlockEndless()) {
    // The notice is marked before the popup opens, and only when the mode can be played.
    PlayerDataManager::SetNotiUnlockEndless();
    LobbyModes().OpenPopupOpenEndlessMode();
  }
}

void UISelectLevelMap::OnClickBtnEndless() {
  // The lock is tested first, so a player who has not got far enough sees the lock popup even when
  // there is no mode to play.
  if (!IsEndlessOpen()) return LobbyModes().OpenPopupLockEndlessMode();
  if (!LobbyModes().HasEndlessMode()) return LobbyModeHooks::ShowComingSoon();
  PlayEndlessRun();
}

void PlayEndlessRun() {
  Profile& profile = RunningProfile();
  // The level, difficulty and mode go into the profile before the battle scene is asked for.
  profile.CurrentLevelSelect = LobbyModes().StartEndlessRun();
  profile.CurrentModeSelect = ToInt(TypeModeLevel::Easy);
  profile.CurrentGameMode = GameMode::ENDLESS;
  Analytics::LogGameEndless();
  LoadingScene::LoadLevelAsync(LoadingScene::kBattle);
  PlayerDataManager::SetNotiPlayEndlessNow();
}

void UISelectLevelMap::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShown) ContinueTutorial();
}

void UISelectLevelMap::ContinueTutorial() {
  // When this step points at the back button, the steps for level 2 are left alone.
  if (TutorialSteps::PointAt(StepTut::Go_Lobby_1, gBtnBack)) return;
  if (!TutorialSteps::Finish(StepTut::Go_SelectMap_2) || !TutorialSteps::IsDue(StepTut::Select_Level_2)) return;
  // Scrolling comes first because pages far from the view are inactive, and the pointer needs the
  // cell's page to be active and in view.
  CheckLevelJustSelect(kTutorialLevel);
  TutorialSteps::PointAt(StepTut::Select_Level_2, GetLevelMapLobby(kTutorialLevel).GetNode());
}

void UISelectLevelMap::OnBackPressed() {
  UICanvas::OnBackPressed();
  // The pointer moves to the first dragon on the main lobby screen only if leaving the map has
  // just finished this step.
  if (TutorialSteps::Finish(StepTut::Go_Lobby_1)) {
    TutorialSteps::PointAt(StepTut::Go_Select_Dragon_Lvl_1, Lobby().uiMainLobby->dragon.front()->GetNode());
  }
}

void UISelectLevelMap::ActiveScroll(bool isActive) { scroll->SetInteractable(isActive); }

}  // namespace pyre
