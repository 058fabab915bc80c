#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

class Tint;

/// Flashes, darkens and tints everything drawn on and under its node. In a template: `flash:`.
class EnemyGetHitFlashEffect final : public Behaviour {
 public:
  static constexpr int DefaultFlashCount = 3;

  void Build(Fields& fields) override;
  void Bind(Fields& fields) override;
  void OnCreate() override;

  void Flash();

  /// The black point is what the darkest parts are drawn in: a haze of distance, or the flash.
  void SetBlackColor(Color color);
  void ChangeBlackColor(Color color, float duration);
  void ResetBlackColor() { SetBlackColor(initBlackColor); }
  /// Also makes it the one that a flash returns to, for the rest of this life.
  void SetOverrideInitBlackColor(Color color);

  void SetTintColor(Color color);
  void ChangeTintColor(Color color, float duration);
  void ResetTintColor();
  void ResetColor();

 private:
  Routine Blink();

  Ref<Tint> tint;
  int flashCount = DefaultFlashCount;
  Color color2 = Color::White();
  float interval = 1.0f / 60;
  Color authoredBlackColor = Color::Black();
  Color initBlackColor = Color::Black();
  RoutineHandle blink;
  Tween tweenChangeColor;
  Tween tweenChangeTintColor;
};

}  // namespace pyre
