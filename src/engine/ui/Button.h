#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiElement.h"

namespace pyre {

/// Makes its rectangle a button (key `button`). All on and under the node gives under the finger, and turns grey while
/// the button is not interactable.
class Button : public Control {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnDisable() override;
  void Restyle(UiLook& look) const override;
  const char* Kind() const override { return "button"; }
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp(bool clicked) override;

  /// Does what a tap does, if the button is usable.
  void Click();
  bool IsPressed() const { return pressed; }
  /// For a release listener: whether the finger slid off or began a drag.
  bool WasCancelled() const { return cancelled; }

  Signal<> onClick;
  Signal<> onPress;
  Signal<> onRelease;
  /// Multiplies the colours of all that the button shows.
  Color tint;

 protected:
  /// What a tap does before the listeners hear of it.
  virtual void OnClicked() {}

 private:
  float Depth() const;

  Operation click;
  Operation press;
  Operation release;
  float give = 0.06f;
  bool greysOut = true;
  bool sounds = false;
  bool pressed = false;
  bool cancelled = false;
  double releasedAt = -1;
};

/// A button that is on or off (key `toggle`). It shows its descendants `on` and `off` to match.
/// Of the `radio` toggles under one parent, only one is on.
class Toggle final : public Button {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnCreate() override;
  const char* Kind() const override { return "toggle"; }

  bool IsOn() const { return isOn; }
  void SetOn(bool value);
  /// The same without telling any listener.
  void ShowOn(bool value);

  Signal<bool> onValueChanged;

 private:
  void OnClicked() override { SetOn(radio || !isOn); }
  std::vector<Ref<Toggle>> Rivals() const;
  void ShowFaces();

  Ref<Node> onFace;
  Ref<Node> offFace;
  Operation change;
  bool isOn = false;
  bool radio = false;
};

}  // namespace pyre
