/*
 * Gives buttons their press, release and click behaviour and their springy look, and builds
 * toggles on top. Pointer events set the pressed state and the release time, from which Restyle()
 * works out the shrinking and shading for each look. Each event calls the operation bound in the
 * template before it raises the matching signal. Toggles marked `radio` under one parent turn each
 * other off.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace pyre {
namespace {

constexpr Color kPressedShade{0.86f, 0.82f, 0.86f, 1};
constexpr float kReboundSeconds = 0.35f;
constexpr float kReboundDamping = 13;
constexpr float kReboundRadiansPerSecond = 24;

}  // namespace

PYRE_BEHAVIOUR_AS(Button, "button", "click");
PYRE_BEHAVIOUR_AS(Toggle, "toggle", "change");

void Button::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Optional("click", click);
  fields.Optional("press", press);
  fields.Optional("release", release);
  fields.Optional("give", give);
  fields.Optional("greyOut", greysOut);
  fields.Optional("sound", sounds);
}

void Button::Check(Fields& fields) {
  for (const Operation* operation : {&click, &press, &release}) operation->Check(fields);
}

// Puts the release far enough back for Depth() to give 0, so a rebound is not resumed when the
// button is enabled again.
void Button::OnDisable() { releasedAt = -1; }

/// 1 while it is held down; then it springs back, a little past 0.
float Button::Depth() const {
  if (pressed) return 1;
  const auto seconds = static_cast<float>(Time::RealNow() - releasedAt);
  if (seconds > kReboundSeconds) return 0;
  // The cosine first reaches -1 after about 0.13 s, when the damping has left 0.18, so the button
  // swells by 18% of `give`. At the cutoff of 0.35 s about 0.01 is left, too little for the stop
  // to show.
  return std::exp(-kReboundDamping * seconds) * std::cos(kReboundRadiansPerSecond * seconds);
}

void Button::Restyle(UiLook& look) const {
  look.paint.light = look.paint.light * tint;
  if (greysOut && !IsInteractable()) look.paint = GreyedOut(look.paint);

  const float depth = Depth();
  if (depth == 0 || give == 0) return;
  const float scale = 1 - give * depth;
  // Scales about Position(), which stays put: at 100 with a scale of 0.9, 100 * 0.9 + 10 is 100
  // again.
  look.warp = look.warp * Affine{{scale, 0}, {0, scale}, Position() * (1 - scale)};
  look.paint.light = look.paint.light * Lerp(Color::White(), kPressedShade, depth);
}

void Button::OnPointerDown(Vec2) {
  pressed = true;
  press.Call(*GetNode());
  onPress();
}

void Button::OnPointerUp(bool clicked) {
  pressed = false;
  cancelled = !clicked;
  releasedAt = Time::RealNow();
  release.Call(*GetNode());
  onRelease();
  if (clicked) Click();
}

void Button::Click() {
  // Tested here, after the release calls, which may have changed the answer.
  if (!IsUsable()) return;
  if (sounds) Service<UiSystem>().onClickSound();
  OnClicked();
  // OnClicked() may destroy the button, and the operation is looked up from its node.
  if (!IsDestroyed()) click.Call(*GetNode());
  onClick();
}

void Toggle::Bind(Fields& fields) {
  Button::Bind(fields);
  fields.Optional("isOn", isOn);
  fields.Optional("radio", radio);
  fields.Optional("change", change);
  fields.Optional("on", onFace);
  fields.Optional("off", offFace);
}

void Toggle::Check(Fields& fields) {
  Button::Check(fields);
  change.Check(fields);
}

void Toggle::OnCreate() {
  Button::OnCreate();
  ShowFaces();
}

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  if (value) {
    // Rivals go off first and report it, so listeners hear of the old choice ending before the new
    // one begins. Turning off skips this loop, so the calls do not go round in circles.
    for (const Ref<Toggle>& rival : Rivals()) rival->SetOn(false);
  }
  ShowOn(value);
  change.Call(*GetNode());
  onValueChanged(value);
}

// Does the same without calling the operation or raising the signal, on the rivals too.
void Toggle::ShowOn(bool value) {
  if (value) {
    for (const Ref<Toggle>& rival : Rivals()) rival->ShowOn(false);
  }
  isOn = value;
  ShowFaces();
}

// Returns a list of its own, so that handlers run by SetOn() can change the parent's children
// during the loop. Without `radio` or a parent it is empty.
std::vector<Ref<Toggle>> Toggle::Rivals() const {
  std::vector<Ref<Toggle>> rivals;
  if (!radio || !GetNode()->Parent()) return rivals;
  for (const auto& sibling : GetNode()->Parent()->Children()) {
    Toggle* toggle = sibling->Get<Toggle>();
    if (toggle && toggle != this && toggle->radio) rivals.emplace_back(toggle);
  }
  return rivals;
}

void Toggle::ShowFaces() {
  if (onFace) onFace->SetActive(isOn);
  if (offFace) offFace->SetActive(!isOn);
}

}  // namespace pyre
