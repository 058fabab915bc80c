/*
 * Drives the dark and light colours of one Tint through a blinking routine and two tweens. The
 * blink and the dark-colour tween share `darkColor`, so the blink yields while the tween is
 * active, and starting a tween through `ChangeBlackColor` stops the blink. `initBlackColor` is
 * where a flash returns; `ResetColor` restores it from the authored colour.
 */
#include "combat/enemy/EnemyGetHitFlashEffect.h"

#include "engine/render/Renderer.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(EnemyGetHitFlashEffect, "flash", "color2");

void EnemyGetHitFlashEffect::Build(Fields&) { tint = Get<Tint>() ? Get<Tint>() : GetNode()->Add<Tint>(); }

void EnemyGetHitFlashEffect::Bind(Fields& fields) {
  fields.Optional("flashCount", flashCount);
  fields.Optional("color2", color2);
  fields.Optional("interval", interval);
  // A negative count in the template stands for the default; 0 is kept and turns flashing off.
  if (flashCount < 0) flashCount = DefaultFlashCount;
}

void EnemyGetHitFlashEffect::OnCreate() { initBlackColor = authoredBlackColor = tint->darkColor; }

void EnemyGetHitFlashEffect::Flash() {
  // A hit during a flash lets it finish: under steady fire the creature flickers, and never stays white.
  if (!blink.IsRunning()) blink = StartRoutine(Blink());
}

Routine EnemyGetHitFlashEffect::Blink() {
  for (int flash = 0; flash < flashCount; ++flash) {
    if (!tweenChangeColor.IsActive()) tint->darkColor = color2;
    co_await Seconds(interval);
    // Only the flash's own colour is undone, so a colour set in the meantime survives.
    if (tint->darkColor == color2) tint->darkColor = initBlackColor;
    co_await Seconds(interval);
  }
}

void EnemyGetHitFlashEffect::SetBlackColor(Color color) {
  tweenChangeColor.Kill();
  tint->darkColor = color;
}

void EnemyGetHitFlashEffect::ChangeBlackColor(Color color, float duration) {
  blink.Stop();
  // A flash cut short would leave `color2` as the tween's start, so the resting colour is put back
  // first.
  SetBlackColor(tint->darkColor == color2 ? initBlackColor : tint->darkColor);
  tweenChangeColor = tween::Member(tint, tint->darkColor, color, duration);
}

void EnemyGetHitFlashEffect::SetOverrideInitBlackColor(Color color) {
  constexpr float kSeconds = 0.5f;
  ChangeBlackColor(color, kSeconds);
  // Assigned last, because the call above may still need the old resting colour as its start.
  initBlackColor = color;
}

void EnemyGetHitFlashEffect::SetTintColor(Color color) {
  tweenChangeTintColor.Kill();
  tint->color = color;
}

void EnemyGetHitFlashEffect::ChangeTintColor(Color color, float duration) {
  tweenChangeTintColor.Kill();
  tweenChangeTintColor = tween::ColorTo(tint, color, duration);
}

void EnemyGetHitFlashEffect::ResetTintColor() { tint->color = Color::White(); }

void EnemyGetHitFlashEffect::ResetColor() {
  initBlackColor = authoredBlackColor;
  ResetBlackColor();
  ResetTintColor();
}

}  // namespace pyre
