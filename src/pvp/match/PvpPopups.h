#pragma once

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Text;

/// The PvP message: a title and a text, closed by either of its two buttons or the back key.
class Popup final : public SingletonUICanvasAutoClose<Popup> {
 public:
  static constexpr SingletonAttribute kSingleton{"Popup/Popup"};

  void Bind(Fields& fields) override;
  void OnStart() override;

  void Show(const std::string& title, const std::string& content, bool enableBackAndroid);
  /// Runs the close action first, when there is one. The back key closes it without that action.
  void Hide();
  void SetOnHide(Action action) { _onHide = std::move(action); }
  bool IsBackAndroidEnabled() const { return enableBackAndroid; }

 private:
  Ref<Text> title;
  Ref<Text> content;
  Ref<Button> exitButton;
  Ref<Button> confirmButton;
  bool enableBackAndroid = true;
  Action _onHide;
};

/// The main menu's way into PvP: its button opens the PvP entry.
class MainMenu final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

 private:
  Ref<Button> pvpButton;
};

/// The invitation to PvP: play opens the entry, close only closes.
class PopUpStartPvP final : public UICanvas {
 public:
  void Bind(Fields& fields) override;

  void ClosePopup();
  void PlayPvP();
};

}  // namespace pyre
