/*
 * Edits one line of UTF-8 text while the field has focus. A click gives focus; each frame then
 * either drops it or feeds the typed text through Type, and Refresh copies the result into the
 * label. Typing and enter call the operations and signals, while SetText stays silent.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/Input.h"
#include "engine/ui/Text.h"

namespace pyre {
namespace {

// Bytes after the first of a letter have the form 10xxxxxx: of 0xC3 0xA9, only 0xC3 starts a
// letter.
bool StartsLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// Takes the first UTF-8 letter off `text`.
std::string_view TakeLetter(std::string_view& text) {
  // The search begins at the second byte, so `text` must not be empty.
  const auto length = std::find_if(text.begin() + 1, text.end(), StartsLetter) - text.begin();
  const std::string_view letter = text.substr(0, length);
  text.remove_prefix(length);
  return letter;
}

void EraseLastLetter(std::string& text) {
  while (!text.empty() && !StartsLetter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

PYRE_BEHAVIOUR_AS(InputField, "input", "limit");

void InputField::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Required("label", label);
  fields.Optional("placeholder", placeholder);
  fields.Optional("change", change);
  fields.Optional("submit", submit);
  fields.Optional("limit", limit);
  fields.Optional("digits", digitsOnly);
}

void InputField::Check(Fields& fields) {
  change.Check(fields);
  submit.Check(fields);
}

void InputField::OnPointerUp(bool clicked) {
  if (clicked) SetFocus(true);
}

void InputField::OnFrame() {
  if (!focused) return;
  const Input& input = Service<Input>();
  if (!IsUsable() || (input.PointerPressed() && !Covers(input.PointerWorldPosition()))) return SetFocus(false);

  const std::string_view typed = input.TypedText();
  const std::size_t enter = typed.find('\n');
  // Without an enter this takes all that was typed; with one, whatever follows it is dropped.
  Type(typed.substr(0, enter));
  if (enter == std::string_view::npos) return;
  SetFocus(false);
  submit.Call(*GetNode());
  onSubmit(text);
}

void InputField::Type(std::string_view typed) {
  std::string before = text;
  while (!typed.empty()) {
    const std::string_view letter = TakeLetter(typed);
    // Accepts refuses the backspace itself, as it does every byte below a space, so it is never
    // appended.
    if (letter == "\b") EraseLastLetter(text);
    if (Accepts(letter)) text += letter;
  }
  if (text == before) return;
  Refresh();
  change.Call(*GetNode());
  onValueChanged(text);
}

bool InputField::Accepts(std::string_view letter) const {
  const auto first = static_cast<unsigned char>(letter.front());
  if (first < ' ' || std::ranges::count_if(text, StartsLetter) >= limit) return false;
  return !digitsOnly || (first >= '0' && first <= '9');
}

void InputField::SetText(std::string value) {
  text = std::move(value);
  Refresh();
}

void InputField::SetFocus(bool value) {
  // wantsText is shared, so disabling a field without focus must not clear it for the one that has
  // it.
  if (focused == value) return;
  focused = value;
  Service<Input>().wantsText = value;
  Refresh();
}

void InputField::Refresh() {
  if (!label) return;
  label->format.markup = false;
  label->showsCaret = focused;
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

}  // namespace pyre
