/*
 * Gives the lobby controller its ways into the collection and its popups. The OpenUI methods show
 * the page as a screen of its own, while the OpenTap methods turn the lobby's tab to it; both then
 * tell it which slot and kind to open on. The popups are kept once made and filled anew at each
 * opening, before they are shown.
 */
#include "foundation/rules/ProgressRules.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "lobby/collection/InfoPopups.h"
#include "lobby/collection/PopupEvolve.h"
#include "lobby/collection/UISelectDragon.h"

namespace pyre {
namespace {

// The caller names a slot for dragons only; pets and rune stones are opened with
// GetDragoNestMain().
void TurnToCollection(int slot, TAB_DRAGON kind) {
  Lobby().tabViewController->OnChooseElementFromSelection(TabViewController::kCollection);
  Lobby().uiSelectDragon->Open(slot, kind);
}

}  // namespace

void LobbyController::BindCollection(Fields& fields) { fields.Required("uiSelectDragon", uiSelectDragon); }

void LobbyController::LockCollectionScroll() { uiSelectDragon->ActiveScroll(false); }

void LobbyController::OnCollectionPageShown() { uiSelectDragon->Refresh(); }

void LobbyController::ContinueCollectionTutorial() { uiSelectDragon->ContinueTutorial(); }

void LobbyController::OpenUISelectDragon(int slot, Action actionClose, Action actionOpen) {
  // Mind the order: this method takes the closing action first, ShowPageAsScreen the opening one.
  // Both have the same type, so a swap would still compile.
  ShowPageAsScreen(*uiSelectDragon, bodyTranform, std::move(actionOpen), std::move(actionClose));
  uiSelectDragon->Open(slot, TAB_DRAGON::DRAGON);
}

void LobbyController::OpenUISelectPet() {
  ShowPageAsScreen(*uiSelectDragon, bodyTranform);
  uiSelectDragon->Open(Helper::GetDragoNestMain(), TAB_DRAGON::PET);
}

void LobbyController::OpenUISelectRuneStone() {
  ShowPageAsScreen(*uiSelectDragon, bodyTranform);
  uiSelectDragon->Open(Helper::GetDragoNestMain(), TAB_DRAGON::RUNSTONE);
}

void LobbyController::OpenTapSelectDragon(int slot) { TurnToCollection(slot, TAB_DRAGON::DRAGON); }

void LobbyController::OpenTapSelectPet() { TurnToCollection(Helper::GetDragoNestMain(), TAB_DRAGON::PET); }

void LobbyController::OpenTapSelectRS() { TurnToCollection(Helper::GetDragoNestMain(), TAB_DRAGON::RUNSTONE); }

void LobbyController::OpenPopupInfoDragon(int type, TAB_DRAGON tab) {
  // The callback copies its arguments, so it does not depend on this call's parameters still being
  // there when it runs.
  OpenCached(popupInfoDragon, PathPrefabs::POPUP_INFO_DRAGON, popupTranform1, [=](PopupInfoDragon& popup) {
    popup.InitInfo({tab, type});
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupInfoSkill(int type, TAB_DRAGON tab, int idSkill, bool isUnlock) {
  OpenCached(popupInfoSkill, PathPrefabs::POPUP_INFO_SKILL, popupTranform1, [=](PopupInfoSkill& popup) {
    popup.SetInfoSkill({tab, type}, idSkill, isUnlock);
    popup.Show(true, false);
  });
}

void LobbyController::OpenPopupInfoIndexDragon(TypeIndexDragon type) {
  OpenCached(popupInfoIndexDragon, PathPrefabs::POPUP_INFO_INDEX_DRAGON, popupTranform1,
             [type](PopupInfoIndexDragon& popup) {
               popup.SetInfo(type);
               popup.Show(true, false);
             });
}

// The popup gets the collection itself rather than a unit, because it reads the selection from it
// and reports a successful evolution back to it.
void LobbyController::OpenPopupEvolve(UISelectDragon* dataDragon) {
  OpenCached(popupEvolve, PathPrefabs::POPUP_EVOLVE, popupTranform1,
             [collection = Ref(dataDragon)](PopupEvolve& popup) {
               popup.InitInfo(*collection);
               popup.Show(true, true);
             });
}

void LobbyController::OpenPopupEvolveSuccess(UISelectDragon* dataDragon) {
  SoundManager::Instance()->PlaySoundUpgrade();
  // Made at once, so that the pages do not show for a frame between the two popups.
  if (!popupEvolveSuccess) {
    popupEvolveSuccess = &OpenFresh<PopupEvolveSuccess>(PathPrefabs::POPUP_EVOLVE_SUCCESS, popupTranform1);
  }
  // Needs a selected unit whose star has already been raised, since the popup shows its current
  // grade as the result.
  popupEvolveSuccess->InitInfo(dataDragon->Selected().value());
  popupEvolveSuccess->Show(true, true);
}

}  // namespace pyre
