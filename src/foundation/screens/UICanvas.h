#pragma once

#include <vector>

#include "foundation/managers/Singleton.h"

namespace pyre {

/// The base of every screen and popup. While open it is on the game manager's stack, whose top gets the back key.
class UICanvas : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  /// Opens or closes the screen. `isHideMain` has an opening screen hide the lobby's main panel.
  virtual void Show(bool isShow, bool isHideMain);
  /// Closes the screen with a click. Templates can bind it to a close button.
  virtual void OnBackPressed();
  bool IsShow() const { return isShow; }

  /// Each runs once: every opening or closing takes the one that was set last.
  void SetActionOpen(Action action);
  void SetActionClose(Action action);

 protected:
  std::vector<Action> actionOpen;
  std::vector<Action> actionClose;

 private:
  void Open(bool isHideMain);
  void Close();
  void BringToFront();
  void HoldTaps();

  /// Seconds after opening in which taps reach none of its buttons, so that a finger meant for the screen that it
  /// replaced does not choose here.
  float tapGuard = 0;
  bool isDestroyWhenClosed = false;
  bool isDisableWhenClosed = true;
  bool isAutoSetSortingLayer = true;
  bool isShow = false;
};

template <class T>
using SingletonUICanvas = Singleton<T, UICanvas>;

template <class T>
class SingletonUICanvasAutoClose : public SingletonUICanvas<T> {
 public:
  Action OnBackAndroid;
};

}  // namespace pyre
