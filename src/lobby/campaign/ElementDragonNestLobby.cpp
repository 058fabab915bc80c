/*
 * Draws one team slot as locked, empty or filled, and handles a tap on it. The state is read from
 * the save whenever the slot is enabled or its screen reports a change, so nothing is cached here.
 * A negative dragon index means that the slot is empty.
 */
#include "lobby/campaign/ElementDragonNestLobby.h"

#include "engine/data/Format.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/UnitViews.h"

namespace pyre {

PYRE_BEHAVIOUR(ElementDragonNestLobby);

void ElementDragonNestLobby::Bind(Fields& fields) {
  fields.Required("slot", slot);
  fields.Optional("isShowNotiUpgrade", isShowNotiUpgrade);
  fields.Required("imgIcon", imgIcon);
  fields.Required("gLock", gLock);
  fields.Required("gAdd", gAdd);
  fields.Required("gTeam", gTeam);
  fields.Optional("gNoti", gNoti);
  fields.Required("listStar", listStar);
  fields.Optional("txtStars", txtStars);
  fields.Required("txtLevel", txtLevel);
  fields.Required("txtTeam", txtTeam);
  Offer("OnClickDragonNest", &ElementDragonNestLobby::OnClickDragonNest);
}

int ElementDragonNestLobby::DragonChosen() const { return PlayerDataManager::GetDragonChosenBySlot(slot); }

void ElementDragonNestLobby::SetInfoDragonNest() {
  // The lock is set here only; a change of dragon alone goes straight to ActionChosenDragon and
  // leaves it as it is.
  gLock->SetActive(!PlayerDataManager::GetUnlockDragonNest(slot));
  ActionChosenDragon();
}

void ElementDragonNestLobby::ActionChosenDragon() {
  const int dragon = DragonChosen();
  gTeam->SetActive(dragon >= 0);
  gAdd->SetActive(dragon < 0 && PlayerDataManager::GetUnlockDragonNest(slot));
  if (gNoti) gNoti->SetActive(isShowNotiUpgrade && dragon >= 0 && !Helper::IsDragonMaxLevel(dragon));
  // Portrait, level and stars keep their old values for an empty slot, which is fine as gTeam,
  // their parent in effect, is already off.
  if (dragon < 0) return;

  const Unit unit(TAB_DRAGON::DRAGON, dragon);
  PortraitOf(unit).ShowOn(*imgIcon);
  // Slots count from 0 in code and from 1 for the player, so slot 0 is labelled 1.
  txtTeam->SetText(slot + 1);
  txtLevel->SetText(LevelText(unit));
  ShowFirst(listStar, unit.Grade().star);
  if (txtStars) txtStars->SetText(unit.Grade().star);
}

void ElementDragonNestLobby::OnClickDragonNest() {
  if (PlayerDataManager::GetUnlockDragonNest(slot)) {
    const Ref<UICanvas> holder = GetNode()->GetInParents<UICanvas>();
    // The closing action comes first, then the opening one: the screen hides while the collection
    // is open and returns afterwards.
    Lobby().OpenUISelectDragon(slot, Showing(holder), Hiding(holder));
  } else {
    Lobby().OfferLockedSlot(slot);
  }
  SoundManager::Instance()->PlaySoundButton();
}

}  // namespace pyre
