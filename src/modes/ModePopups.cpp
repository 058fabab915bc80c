/*
 * Fills and drives the notices about the endless and boss modes. The news popups get their text
 * once, in OnCreate, from the key their subclass names, and pass the play button on to that
 * subclass. The locked popups may name another level at each opening, so their texts are written
 * by Init, which the opener calls before Show.
 */
#include "modes/ModePopups.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyModeHooks.h"
#include "progression/bossmode/ElementBossMode.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupOpenEndlessMode);
PYRE_BEHAVIOUR(PopupOpenBossMode);
PYRE_BEHAVIOUR(PopupNotiUnlockEndless);
PYRE_BEHAVIOUR(PopupNotiUnlockBossMode);
PYRE_BEHAVIOUR(PopupNotiUnlockLevelBossMode);

void PopupModeOpen::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnPlayNow", btnPlayNow);
  fields.Required("btnClose", btnClose);
  fields.Required("txtDes", txtDes);
}

void PopupModeOpen::OnCreate() {
  btnPlayNow->onClick.Add(ThisLife(), [this] { OnClickPlayNow(); });
  // OnCreate runs on the finished object, so News() reaches the subclass's key. In a constructor
  // of this class the call would find only the pure virtual.
  txtDes->SetText(Localize(News()));
}

void PopupOpenEndlessMode::OnClickPlayNow() { PlayEndlessRun(); }

void PopupOpenBossMode::OnClickPlayNow() {
  OpenBossMode();
  OnBackPressed();
}

void PopupModeLocked::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("btnClose", btnClose);
  fields.Required("txtDes", txtDes);
  fields.Required("txtDes_1", txtDes_1);
}

void PopupModeLocked::SetTexts(const std::string& requirement, int level, const std::string& explanation) {
  // The level goes into the requirement text only; the explanation takes no number.
  txtDes->SetText(Localize(requirement, level));
  txtDes_1->SetText(Localize(explanation));
}

void PopupNotiUnlockEndless::Init() {
  SetTexts("lb_lock_noti_mode", Tables().playerData.levelUnlockEndless, "lb_lock_noti_endless");
}

void PopupNotiUnlockBossMode::Init() {
  SetTexts("lb_lock_noti_lvl_boss", Tables().playerData.levelUnlockBossMode, "lb_lock_lvl_boss");
}

// Shares both texts with the notice for the whole boss mode; only the level differs, here the
// caller's and there the table's.
void PopupNotiUnlockLevelBossMode::Init(int lvl) { SetTexts("lb_lock_noti_lvl_boss", lvl, "lb_lock_lvl_boss"); }

}  // namespace pyre
