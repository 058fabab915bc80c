/*
 * Carries out what the player does with the selected unit. Each handler passes the rule and the
 * payment to Collection or a popup to the lobby, then brings the page, the home page and the
 * tutorial up to date. Handlers that take Selected().value() need a selection and throw without
 * one. When money is short, upgrading and unlocking lead to the shop.
 */
#include "engine/data/Localization.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/ScreenAids.h"
#include "lobby/TabViewController.h"
#include "lobby/TutorialSteps.h"
#include "lobby/collection/CollectionRules.h"
#include "lobby/collection/TeamPreview.h"
#include "lobby/collection/UISelectDragon.h"
#include "lobby/collection/UnitPanels.h"
#include "lobby/home/UIMainLobby.h"
#include "online/ads/AdManager.h"

namespace pyre {
namespace {

constexpr char kVideoPlacement[] = "video_Unlock_Dragon";

/// The home page shows the grade of each dragon of the team, on that dragon's own slot.
void ShowGradeAtHome(Unit unit) {
  // A negative slot means that the dragon is not in the team, so the home page has no place to
  // update.
  if (unit.kind != TAB_DRAGON::DRAGON || unit.Slot() < 0) return;
  Lobby().uiMainLobby->dragon.at(unit.Slot())->CheckNotyUpgrade(unit.type);
}

}  // namespace

void UISelectDragon::OfferActions() {
  Offer("OnClickUpgrade", &UISelectDragon::OnClickUpgrade);
  Offer("OnClickEvolve", &UISelectDragon::OnClickEvolve);
  Offer("OnClickUnlock", &UISelectDragon::OnClickUnlock);
  Offer("OnClickVideo", &UISelectDragon::OnClickVideo);
  Offer("OnClickEquip", &UISelectDragon::OnClickEquip);
  Offer("OnClickTryNow", &UISelectDragon::OnClickTryNow);
  Offer("OnClickInfo", &UISelectDragon::OnClickInfo);
  Offer("OnClickDragonSoul", &UISelectDragon::OnClickDragonSoul);
}

void UISelectDragon::OnClickUpgrade() {
  const Unit unit = Selected().value();
  // The step is finished before the upgrade is tried, so a failed purchase cannot leave the player
  // stuck on it.
  const bool isTaught = unit.kind == TAB_DRAGON::DRAGON && TutorialSteps::Finish(StepTut::Upgrade_Dragon);
  if (Collection::Upgrade(unit)) {
    ShowUpgrade(unit);
  } else {
    SoundManager::Instance()->PlaySoundButton();
    // The tutorial's next target is on this page, and nothing else can be touched.
    if (!isTaught) OpenShop(TypeMoney::Coin);
  }
  if (isTaught) ContinueTutorial();
}

void UISelectDragon::ShowUpgrade(Unit unit) {
  SoundManager::Instance()->PlaySoundUpgrade();
  // The flag tells the figures to run up from their old values, which a plain Refresh does not ask
  // for.
  Redraw(true);
  preview->Celebrate(unit.kind);
  growth->ActiveFxUpgrade(unit.Grade().level);
  ShowGradeAtHome(unit);
}

void UISelectDragon::OnClickEvolve() { Lobby().OpenPopupEvolve(this); }

void UISelectDragon::EvolveSuccess() {
  const Unit unit = Selected().value();
  Refresh();
  // Refresh leaves the preview alone, so the evolved unit has to be put there again.
  preview->Preview(unit);
  ShowGradeAtHome(unit);
  Lobby().OpenPopupEvolveSuccess(this);
}

void UISelectDragon::OnClickUnlock() {
  const Unit unit = Selected().value();
  if (!Collection::UnlockWithGems(unit)) {
    SoundManager::Instance()->PlaySoundButton();
    return OpenShop(TypeMoney::Diamond);
  }
  // The page is not redrawn here; UnlockSucess does that when the save raises its unlock action.
  SoundManager::Instance()->PlaySoundUnLock();
  if (unit.kind == TAB_DRAGON::DRAGON) Lobby().OnDragonBought();
}

void UISelectDragon::OnClickVideo() {
  // The unit is captured at the click, so the video counts for it even if the selection has
  // changed by the time the video ends.
  OfferVideo(this, kVideoPlacement, [this, unit = Selected().value()] {
    Collection::CountVideo(unit);
    Refresh();
  });
}

void UISelectDragon::OnClickEquip() {
  // Each equip step hands over to the next target: equipping a pet points at the rune stone tab,
  // and equipping a rune stone points at the button back to the home page.
  if (tab == TAB_DRAGON::PET && TutorialSteps::Finish(TutorialSteps::kPet.equip)) {
    TutorialSteps::PointAt(TutorialSteps::kRuneStone.openTab, btnRuneStone);
  } else if (tab == TAB_DRAGON::RUNSTONE && TutorialSteps::Finish(TutorialSteps::kRuneStone.equip)) {
    TutorialSteps::PointAt(StepTut::Go_Lobby_2, Lobby().tabViewController->GetPosBtnMain());
  }
  Collection::Equip(Selected().value(), slotSelected);
  Lobby().uiMainLobby->InitDragonMain();
  Refresh();
  SoundManager::Instance()->PlaySoundEquip();
}

void UISelectDragon::OnClickTryNow() { Collection::StartTryOut(Selected().value()); }

void UISelectDragon::OnClickInfo() { Lobby().OpenPopupInfoDragon(typeDragonSelected, tab); }

void UISelectDragon::OnClickDragonSoul() {
  const Unit dragon = Selected().value();
  if (Collection::IsSoulOpen(dragon)) return Lobby().OpenUIDragonSoul(static_cast<TypeDragon>(dragon.type));
  // Names the condition that comes first: a dragon that is not owned must be unlocked, and an
  // owned one still needs its stars.
  const std::string requirement = dragon.IsOwned() ? Localize("lb_require_unlock_vy", Helper::STAR_DRAGON_SOUL_ACTIVE)
                                                   : Localize("lb_require_unlock_dragon_vy");
  Lobby().OpenPoppCheckUnlock(Localize("lb_unlock_vy"), requirement, iconUnlockVy);
}

/// As a screen, the collection makes way for the shop and comes back after it. As a page it is simply turned.
void UISelectDragon::OpenShop(TypeMoney money) {
  const Action hide = IsShow() ? Hiding(this) : Action();
  // Coming back refreshes the page, because a purchase may have changed what the player can
  // afford.
  const Action comeBack = IsShow() ? Showing(this, [this] { Refresh(); }) : Action();
  if (money == TypeMoney::Coin) {
    Lobby().OpenUIShopCoin(hide, comeBack);
  } else {
    Lobby().OpenUIShopGem(hide, comeBack);
  }
}

}  // namespace pyre
