#pragma once

#include <functional>
#include <string>

#include "foundation/ids/GameIds.h"
#include "foundation/screens/UICanvas.h"

// The small popups in which a player names a room to make or to join, and the stake choices of named rooms.
namespace pyre {

class Button;
class InputField;

/// A room's name typed in: the confirm button hides the popup and hands the text on, as it stands, to the action
/// that the PvP entry set, which checks it.
template <class T>
class RoomNamePopup : public SingletonUICanvasAutoClose<T> {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void Show(bool isShown, bool isHideMain) override;

 protected:
  virtual const char* ConfirmField() const = 0;
  virtual void Request(const std::string& name) = 0;

 private:
  void OnClickConfirm();

  Ref<Button> exitButton, confirmButton;
  Ref<InputField> roomName;
};

class PVP_CreateRoom final : public RoomNamePopup<PVP_CreateRoom> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PVP_CreateRoom"};
  static std::function<void(const std::string&)> onRequestCreateRoom;

 private:
  const char* ConfirmField() const override { return "createRoomButton"; }
  void Request(const std::string& name) override {
    if (onRequestCreateRoom) onRequestCreateRoom(name);
  }
};

class PVP_JoinRoom final : public RoomNamePopup<PVP_JoinRoom> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PVP_JoinRoom"};
  static std::function<void(const std::string&)> onRequestJoinRoom;

 private:
  const char* ConfirmField() const override { return "joinRoomButton"; }
  void Request(const std::string& name) override {
    if (onRequestJoinRoom) onRequestJoinRoom(name);
  }
};

/// The stakes of a one-against-one room. No screen opens it and its buttons are bound to nothing yet.
class PVP_ChooseLevel1vs1 final : public UICanvas {
 public:
  void Bind(Fields& fields) override;

  static std::function<void(int, TypeMoney)> chooseCallback;

 private:
  Ref<Button> ExitButton, btn500Coin, btn1000Coin, btn5000Coin, btn10Diamond, btnFree;
};

/// The stakes of a one-against-three room, as unwired as the one-against-one choice.
class PVP_ChooseLevel1vs3 final : public UICanvas {
 public:
  void Bind(Fields& fields) override;

  static std::function<void(int, TypeMoney)> chooseCallback;

 private:
  Ref<Button> ExitButton, btn2000Coin, btn5Diamond;
};

}  // namespace pyre
