#include "lobby/collection/ElementSelectDragon.h"

#include "battle/modes/ModeHooks.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "lobby/LobbyController.h"
#include "lobby/TabViewController.h"
#include "lobby/collection/CollectionRules.h"

namespace pyre {
namespace {

constexpr int kCalendarDays = 7;

/// A dragon shows how far the player has come, the others how many videos are left.
std::string VideoText(Unit unit) {
  const int needed = unit.Row().countVideoUnlock;
  if (unit.kind == TAB_DRAGON::DRAGON) return FormatShown("{0}/{1}", unit.VideosWatched(), needed);
  return ShownNumber(needed - unit.VideosWatched());
}

}  // namespace

PYRE_BEHAVIOUR(ElementSelectDragon);

void ElementSelectDragon::Bind(Fields& fields) {
  fields.Required("drawer", drawer);
  fields.Required("panelEquip", panelEquip);
  fields.Required("btnEquip", btnEquip);
  fields.Required("gEquipped", gEquipped);
  fields.Required("panelUnlock", panelUnlock);
  fields.Required("btnUnlock", btnUnlock);
  fields.Required("btnUnlockByEvent", btnUnlockByEvent);
  fields.Required("txtUnlockByEvent", txtUnlockByEvent);
  fields.Required("btnUnlockByVideo", btnUnlockByVideo);
  fields.Required("txtUnlockByVideo", txtUnlockByVideo);
  fields.Required("panelLock", panelLock);
  fields.Required("btnTryNow", btnTryNow);
  Offer("OnClickGotoEvent", &ElementSelectDragon::OnClickGotoEvent);
}

void ElementSelectDragon::SetUISelect(Unit unit, int editedSlot, bool isFullScreen) {
  const bool isOwned = unit.IsOwned();
  const bool isEquipped = unit.Kind().ChosenFor(editedSlot) == unit.type;
  panelEquip->SetActive(isOwned);
  btnEquip->SetActive(!isEquipped);
  gEquipped->SetActive(isEquipped);
  // The equipped unit is marked on its card, and has nothing to equip, unlock or try.
  drawer->SetActive(!isEquipped);
  panelUnlock->SetActive(!isOwned && !isFullScreen);
  panelLock->SetActive(!isOwned && isFullScreen);
  // A tab opens on the equipped unit, whose panel must stay small enough to leave the card below in reach.
  btnTryNow->SetActive(!isFullScreen && !isEquipped);
  if (!isOwned) ShowUnlock(unit);
}

void ElementSelectDragon::SetPostElementSelectDragon(const Node& card) {
  // Switched off and on, so that it springs open again.
  SetActive(false);
  SetActive(true);
  Get<RectTransform>()->UpdateLayout();
  SetPosition(card.Position());
}

void ElementSelectDragon::ShowUnlock(Unit unit) {
  const TypeUnlock way = unit.Row().typeUnlock;
  btnUnlock->SetActive(way == TypeUnlock::DIAMOND);
  btnUnlock->SetPrice(Collection::UnlockPrice(unit));
  btnUnlockByVideo->SetActive(way == TypeUnlock::VIDEO);
  txtUnlockByVideo->SetText(VideoText(unit));

  isEvent = way == TypeUnlock::EVENT;
  btnUnlockByEvent->SetActive(isEvent || way == TypeUnlock::_7DAY);
  btnUnlockByEvent->SetInteractable(isEvent ? Hooks<FeatherEventHooks>().IsEnoughCondition()
                                            : PlayerDataManager::GetToday7DayReward() < kCalendarDays);
  txtUnlockByEvent->SetKey(isEvent ? "lb_TabEvent" : "lb_Home7Day");
}

void ElementSelectDragon::OnClickGotoEvent() {
  if (isEvent) {
    Lobby().tabViewController->OnChooseElementFromSelection(TabViewController::kEvent);
  } else {
    Lobby().OpenPopup7DayLogin();
  }
}

}  // namespace pyre
