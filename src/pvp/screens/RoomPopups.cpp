/*
 * Two popups share one template, which takes a typed room name, hides itself and passes the text
 * through Request to the static callback of the concrete popup. The two stake popups bind their
 * buttons and do nothing further here.
 */
#include "pvp/screens/RoomPopups.h"

#include "engine/ui/Ui.h"
#include "foundation/rules/Utilities.h"

namespace pyre {

// These callbacks start empty. Request tests its own before calling, so confirming with none set
// merely closes the popup.
std::function<void(const std::string&)> PVP_CreateRoom::onRequestCreateRoom;
std::function<void(const std::string&)> PVP_JoinRoom::onRequestJoinRoom;
std::function<void(int, TypeMoney)> PVP_ChooseLevel1vs1::chooseCallback;
std::function<void(int, TypeMoney)> PVP_ChooseLevel1vs3::chooseCallback;

template <class T>
void RoomNamePopup<T>::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("exitButton", exitButton);
  // The field name comes from the concrete popup, "createRoomButton" or "joinRoomButton", so one
  // Bind serves both layouts.
  fields.Required(ConfirmField(), confirmButton);
  fields.Required("roomName", roomName);
}

template <class T>
void RoomNamePopup<T>::OnStart() {
  Helper::AddListenerWithSound(*exitButton, [this] { this->Show(false, false); });
  Helper::AddListenerWithSound(*confirmButton, [this] { OnClickConfirm(); });
}

template <class T>
void RoomNamePopup<T>::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShown) roomName->SetFocus(true);
}

// An empty name goes on too: the entry's check says what is wrong with it.
template <class T>
void RoomNamePopup<T>::OnClickConfirm() {
  // Hiding comes first, so a screen that the callback opens does not appear while this popup is
  // still up.
  this->Show(false, false);
  Request(roomName->GetText());
}

// The template's bodies live in this .cpp, so each popup built on it needs its instantiation here,
// or its methods will not link.
template class RoomNamePopup<PVP_CreateRoom>;
template class RoomNamePopup<PVP_JoinRoom>;

PYRE_BEHAVIOUR(PVP_CreateRoom);
PYRE_BEHAVIOUR(PVP_JoinRoom);

void PVP_ChooseLevel1vs1::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("ExitButton", ExitButton);
  fields.Required("btn500Coin", btn500Coin);
  fields.Required("btn1000Coin", btn1000Coin);
  fields.Required("btn5000Coin", btn5000Coin);
  fields.Required("btn10Diamond", btn10Diamond);
  fields.Required("btnFree", btnFree);
}

void PVP_ChooseLevel1vs3::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("ExitButton", ExitButton);
  fields.Required("btn2000Coin", btn2000Coin);
  fields.Required("btn5Diamond", btn5Diamond);
}

PYRE_BEHAVIOUR(PVP_ChooseLevel1vs1);
PYRE_BEHAVIOUR(PVP_ChooseLevel1vs3);

}  // namespace pyre
