/*
 * Opens the campaign map, the level set-up screens, the boss screens and a few popups for the
 * lobby. The map is a bound field, so it is initialised and shown directly. The others go through
 * OpenCached with a field, a prefab path, a parent and a callback that prepares the screen and
 * then shows it. Full screens are shown by ShowFullScreen, while the popups here show themselves.
 */
#include <memory>

#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/campaign/BoosterScreens.h"
#include "lobby/campaign/DragonNestPopups.h"
#include "lobby/campaign/UISelectLevelMap.h"
#include "lobby/campaign/UISelectModeLevelMap.h"
#include "progression/bossmode/UISelectLevelBoss.h"
#include "progression/bossmode/UISelectModeLevelBoss.h"

namespace pyre {
namespace {

// The slot is held by value, so the callback stays valid after the opening method has returned.
// The popup learns its slot before it is shown.
auto ShowingSlot(int slot) {
  return [slot](DragonNestPopup& popup) {
    popup.SetInfo(slot);
    popup.Show(true, false);
  };
}

}  // namespace

void LobbyController::BindCampaign(Fields& fields) { fields.Required("uiSelectLevelMap", uiSelectLevelMap); }

void LobbyController::LockMapScroll() { uiSelectLevelMap->ActiveScroll(false); }

bool LobbyController::IsMapShown() const { return uiSelectLevelMap->IsShow(); }

void LobbyController::OpenUISelectLevelMap() {
  // Init does its work on the first call only, so opening the map again just shows it.
  uiSelectLevelMap->Init();
  ShowFullScreen(*uiSelectLevelMap);
}

void LobbyController::OpenUISelectModeLevelMap(Action actionClose, Action actionOpen) {
  if (isUISelectModeLevelMapOpening()) return;
  // The member and the callback share this request. The callback drops the member's share first,
  // and its own copy keeps both actions alive for ShowFullScreen, which takes them in the opposite
  // order to this method's parameters.
  const auto request = std::make_shared<OpenRequest>(std::move(actionOpen), std::move(actionClose));
  levelSetUpRequest = request;
  OpenCached(uiSelectModeLevelMap, PathPrefabs::UI_SELECT_MODE_LEVEL_MAP, bodyTranform,
             [this, request](UISelectModeLevelMap& screen) {
               levelSetUpRequest.reset();
               screen.Init();
               ShowFullScreen(screen, request->onOpen, request->onClose);
             });
}

void LobbyController::OpenUISelectLevelBoss(Action actionClose, Action actionOpen) {
  OpenCached(uiSelectLevelBoss, PathPrefabs::UI_SELECT_LEVEL_BOSS_MAP, bodyTranform,
             [=](UICanvas& screen) { ShowFullScreen(screen, actionOpen, actionClose); });
}

void LobbyController::OpenUISelectModeBossLevelMap(Action actionClose, Action actionOpen) {
  OpenCached(uiSelectModeLevelBoss, PathPrefabs::UI_SELECT_MODE_LEVEL_BOSS, bodyTranform,
             [=](UICanvas& screen) { ShowFullScreen(screen, actionOpen, actionClose); });
}

void LobbyController::OpenPopupNotEnoughAdvancedTech(TypeAdvancedTech type, const Sprite* sprIcon,
                                                     const Sprite* sprBgIcon) {
  OpenCached(popupNotEnoughAdvancedTech, PathPrefabs::POPUP_NOT_ENOUGH_ADVANCED_TECH, popupTranform2,
             [=](PopupNotEnoughAdvancedTech& popup) {
               popup.SetInfo(type, sprIcon, sprBgIcon);
               popup.Show(true, true);
             });
}

void LobbyController::OfferLockedSlot(int slot) {
  // Slots open in order: for slot 3 this asks about slot 2, and only if that one is unlocked does
  // the unlock popup for slot 3 come up.
  if (PlayerDataManager::GetUnlockDragonNest(slot - 1)) {
    OpenPopupUnlockDragonNest(slot);
  } else {
    OpenPopupCheckUnlockDragonNest(slot);
  }
}

void LobbyController::OpenPopupCheckUnlockDragonNest(int index) {
  OpenCached(popupCheckUnlockDragonNest, PathPrefabs::POPUP_CHECK_UNLOCK_DRAGON_NEST, popupTranform1,
             ShowingSlot(index));
}

void LobbyController::OpenPopupUnlockDragonNest(int index) {
  OpenCached(popupUnlockDragonNest, PathPrefabs::POPUP_UNLOCK_DRAGON_NEST, popupTranform1, ShowingSlot(index));
}

}  // namespace pyre
