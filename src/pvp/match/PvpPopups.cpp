/*
 * Handles the taps of three small PvP screens: a message box, the main menu's PvP button and the
 * invitation. The button and the invitation both end in OpenPvpEntry, which does nothing when
 * there is no PvP entry to show.
 */
#include "pvp/match/PvpPopups.h"

#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/rules/Utilities.h"
#include "pvp/lobby/PVPControler.h"

namespace pyre {
namespace {

void OpenPvpEntry() {
  if (const Ref<PVPControler> entry = PVPControler::Instance()) entry->ShowLobbyFromMainMenu();
}

}  // namespace

PYRE_BEHAVIOUR(Popup);
PYRE_BEHAVIOUR(MainMenu);
PYRE_BEHAVIOUR(PopUpStartPvP);

void Popup::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("title", title);
  fields.Required("content", content);
  fields.Required("exitButton", exitButton);
  fields.Required("confirmButton", confirmButton);
}

void Popup::OnStart() {
  Helper::AddListenerWithSound(*exitButton, [this] { Hide(); });
  Helper::AddListenerWithSound(*confirmButton, [this] { Hide(); });
}

void Popup::Show(const std::string& titleText, const std::string& contentText, bool isBackEnabled) {
  title->SetText(titleText);
  content->SetText(contentText);
  UICanvas::Show(true, false);
  enableBackAndroid = isBackEnabled;
}

void Popup::Hide() {
  // The action runs while the popup is still shown, and it is kept afterwards: it runs again at
  // the next Hide unless SetOnHide replaces it.
  if (_onHide) _onHide();
  UICanvas::Show(false, false);
}

void MainMenu::Bind(Fields& fields) { fields.Required("pvpButton", pvpButton); }

void MainMenu::OnStart() { Helper::AddListenerWithSound(*pvpButton, OpenPvpEntry); }

void PopUpStartPvP::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  Offer("ClosePopup", &PopUpStartPvP::ClosePopup);
  Offer("PlayPvP", &PopUpStartPvP::PlayPvP);
}

void PopUpStartPvP::ClosePopup() {
  GameManager::Instance()->PopStack();
  Show(false, false);
}

void PopUpStartPvP::PlayPvP() {
  // The invitation leaves the screen stack before the lobby is shown, so that PopStack acts on the
  // invitation's entry and not on one the lobby may add.
  ClosePopup();
  OpenPvpEntry();
}

}  // namespace pyre
