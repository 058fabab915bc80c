#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiElement.h"

namespace pyre {

class Text;

/// One line that the player types (key `input`), shown in the descendant `label`; `placeholder` shows while it is
/// empty.
class InputField final : public Control {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override;
  void OnEnable() override { Refresh(); }
  void OnFrame() override;
  void OnDisable() override { SetFocus(false); }
  const char* Kind() const override { return "input"; }
  void OnPointerUp(bool clicked) override;

  const std::string& GetText() const { return text; }
  /// Tells no listener.
  void SetText(std::string value);
  bool HasFocus() const { return focused; }
  void SetFocus(bool value);

  Signal<const std::string&> onValueChanged;
  /// The player pressed enter.
  Signal<const std::string&> onSubmit;

 private:
  void Type(std::string_view typed);
  bool Accepts(std::string_view letter) const;
  void Refresh();

  Ref<Text> label;
  Ref<Node> placeholder;
  Operation change;
  Operation submit;
  std::string text;
  int limit = 24;
  bool digitsOnly = false;
  bool focused = false;
};

}  // namespace pyre
