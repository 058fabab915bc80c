/*
 * Shared base of the screens that prepare a battle: it shows the level, its rewards and the team,
 * and lets the player pick a difficulty. Derived screens supply the title, zone, cost and rewards.
 * To start, CheckCanStart must succeed before PayForBattle, which spends without checking again.
 */
#include "lobby/campaign/LevelSetUp.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/campaign/ElementDragonNestLobby.h"
#include "progression/widgets/GiftCells.h"

namespace pyre {

void LevelSetUp::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("gSelectedMode", gSelectedMode);
  fields.Required("txtEnergy", txtEnergy);
  fields.Required("txtLevel", txtLevel);
  fields.Required("btnPlay", btnPlay);
  fields.Required("listGift", listGift);
  fields.Required("listMode", listMode);
  fields.Required("listDragonNest", listDragonNest);
  fields.Required("imgLand", imgLand);
  fields.Required("lands", lands);
  fields.Expect(std::ssize(listMode) == CountOf<TypeModeLevel>(), "there are three difficulties");
  fields.Expect(listDragonNest.size() == kTeamSlotCount, "there are four team slots");
  Offer("OnClickBtnPlay", &LevelSetUp::OnClickBtnPlay);
}

void LevelSetUp::OnEnable() {
  PlayerDataManager::Instance()->actionChosenDragon.Add(this, &LevelSetUp::ActionChosenDragon);
  PlayerDataManager::Instance()->actionUnLockDragonNest.Add(this, &LevelSetUp::ActionUnlockSlot);
}

void LevelSetUp::OnDisable() {
  if (const auto save = PlayerDataManager::Existing()) {
    save->actionChosenDragon.RemoveAll(this);
    save->actionUnLockDragonNest.RemoveAll(this);
  }
}

void LevelSetUp::ActionChosenDragon(int slot, int) { listDragonNest.at(slot)->ActionChosenDragon(); }

void LevelSetUp::ActionUnlockSlot(int slot) { listDragonNest.at(slot)->ActionUnlockSlot(); }

// Never below 1, so a profile with no level selected yet counts as level 1.
int LevelSetUp::Level() { return std::max(RunningProfile().CurrentLevelSelect, 1); }

void LevelSetUp::Show(bool isShown, bool) {
  UICanvas::Show(isShown, true);
  if (!isShown) {
    // Boosters that were chosen and never paid for must not reach a later battle.
    RunningProfile().IsSelectedAdvancedTech = {};
    return;
  }
  txtLevel->SetText(Title());
  // The pictures repeat when there are more zones than pictures: with 3 of them, zone 4 shows
  // index 1.
  imgLand->SetSprite(lands.at(Zone() % lands.size()));
  // Each open difficulty replaces the one before, so the last open one in the list wins; the first
  // is the fallback if none is open.
  Ref<DifficultyButton> hardestOpen = listMode.front();
  for (const auto& mode : listMode) {
    mode->Refresh();
    if (mode->IsUnLocked()) hardestOpen = mode;
  }
  SelectMode(*hardestOpen);
}

void LevelSetUp::SelectMode(const DifficultyButton& mode) {
  // A locked difficulty can be looked at, with its cost and rewards, but the profile keeps the
  // last open one and the play button is hidden.
  if (mode.IsUnLocked()) RunningProfile().CurrentModeSelect = ToInt(mode.typeModeLevel);
  gSelectedMode->SetParent(mode.GetNode(), false);
  gSelectedMode->SetAsFirstSibling();
  SetReward(mode.typeModeLevel);
  SetActivePlay(mode.IsUnLocked());
}

void LevelSetUp::SetReward(TypeModeLevel type) {
  typeModeLevel = type;
  txtEnergy->SetText(EnergyCost());
  // The list is indexed by the difficulty's number, so listMode must be bound in the order of the
  // enum.
  listGift->Fill(Rewards(), listMode[ToInt(type)]->IsWon());
}

void LevelSetUp::SetActivePlay(bool isActive) { btnPlay->SetActive(isActive); }

// Spends nothing, so a refused start leaves energy and boosters as they were.
bool LevelSetUp::CheckCanStart() {
  if (!HasBattle()) {
    LobbyModeHooks::ShowComingSoon();
    return false;
  }
  if (RunningProfile().GetEnergy() < EnergyCost()) {
    Lobby().OpenPopupShopEnergy();
    return false;
  }
  return true;
}

void LevelSetUp::PayForBattle(GameMode mode) {
  Profile& profile = RunningProfile();
  for (const TypeAdvancedTech booster : ValuesOf<TypeAdvancedTech>()) {
    // Minus one is a change to the stock, not a new total. The choice itself stays in the profile
    // here.
    if (profile.GetSelectedAdvancedTech(booster)) PlayerDataManager::SetBooster(booster, -1);
  }
  profile.AddEnergy(-EnergyCost());
  profile.CurrentGameMode = mode;
  GameManager::Instance()->currentScreenLobby = TypeScreenLooby::NONE;
}

void DifficultyButton::Bind(Fields& fields) {
  fields.Required("typeModeLevel", typeModeLevel);
  fields.Required("gLock", gLock);
  fields.Required("gStar", gStar);
  Offer("OnClickSelectMode", &DifficultyButton::OnClickSelectMode);
}

void DifficultyButton::Refresh() {
  gLock->SetActive(!IsUnLocked());
  // A won difficulty shows its star only while it is open, so lock and star never appear together.
  gStar->SetActive(IsUnLocked() && IsWon());
}

void DifficultyButton::OnClickSelectMode() {
  // The button finds its screen through its parents, so it must sit below a LevelSetUp in the
  // scene.
  Ref(GetNode()->GetInParents<LevelSetUp>())->SelectMode(*this);
  SoundManager::Instance()->PlaySoundButton();
}

}  // namespace pyre
