/*
 * Shows one team slot and opens the right screen when it is clicked. InitInfo must come first,
 * since it tells the slot which index it stands for; InitDragon then draws the dragon, and
 * UpdateLayout chooses between lock and plus sign from the saved state.
 */
#include "lobby/home/InfoSlotDragonMain.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/SpriteRef.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"
#include "lobby/TutorialSteps.h"
#include "lobby/collection/UnitViews.h"

namespace pyre {

PYRE_BEHAVIOUR(InfoSlotDragonMain);

void InfoSlotDragonMain::Bind(Fields& fields) {
  fields.Required("posDragon", posDragon);
  fields.Optional("imgPortrait", imgPortrait);
  fields.Required("gAdd", gAdd);
  fields.Required("gLock", gLock);
  fields.Required("gNoti", gNoti);
  fields.Required("gFilled", gFilled);
  fields.Required("txtLevel", txtLevel);
  fields.Required("txtStars", txtStars);
  Offer("OnClickBtnDragon", &InfoSlotDragonMain::OnClickBtnDragon);
}

void InfoSlotDragonMain::InitInfo(int index) {
  slot = index;
  PlayerDataManager::Instance()->actionUnLockDragonNest.Add(this, &InfoSlotDragonMain::ActionUnlockDragonNest);
}

void InfoSlotDragonMain::InitDragon(int typeDragon) {
  // A negative type means an empty slot: the filled part and the badge go off, and the old level
  // and stars are left unwritten.
  gFilled->SetActive(typeDragon >= 0);
  if (typeDragon < 0) return ActiveNoti(false);
  // With a portrait bound, no model is requested for this slot.
  if (imgPortrait) {
    PortraitOf({TAB_DRAGON::DRAGON, typeDragon}).ShowOn(*imgPortrait);
  } else {
    Lobby().dragonLobbyController()->InitDragon(static_cast<TypeDragon>(typeDragon), posDragon);
  }
  CheckNotyUpgrade(typeDragon);
}

void InfoSlotDragonMain::UpdateLayout(int index) {
  const bool isUnlocked = PlayerDataManager::GetUnlockDragonNest(index);
  gLock->SetActive(!isUnlocked);
  // The plus sign needs a slot that is both unlocked and empty; with a dragon in it, neither lock
  // nor plus shows.
  gAdd->SetActive(isUnlocked && PlayerDataManager::GetDragonChosenBySlot(index) < 0);
}

void InfoSlotDragonMain::CheckNotyUpgrade(int typeDragon) {
  txtLevel->SetText(Localize("lb_SlotLevel", OverallLevel({TAB_DRAGON::DRAGON, typeDragon})));
  txtStars->SetText(PlayerDataManager::GetStarDragon(typeDragon));
  ActiveNoti(!Helper::IsDragonMaxLevel(typeDragon));
}

void InfoSlotDragonMain::ActionUnlockDragonNest(int index) {
  // Every slot subscribes to the same action, so each must ignore the unlocking of another: slot 2
  // does nothing on index 3.
  if (index != slot) return;
  gLock->SetActive(false);
  gAdd->SetActive(true);
}

void InfoSlotDragonMain::OnClickBtnDragon() {
  if (PlayerDataManager::GetUnlockDragonNest(slot)) {
    Lobby().OpenTapSelectDragon(slot);
  } else {
    Lobby().OfferLockedSlot(slot);
  }
  SoundManager::Instance()->PlaySoundButton();

  // This comes after the selection has been opened, so the tutorial continues on top of that
  // screen.
  if (TutorialSteps::Finish(StepTut::Go_Select_Dragon_Lvl_1)) Lobby().ContinueCollectionTutorial();
}

}  // namespace pyre
