#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Spins its node steadily.
class AutoRotateObject final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  /// Turns a second, anticlockwise.
  float rotateSpeed = 1;

 private:
  bool isRandomDirection = false;
  float sign = 1;
};

/// Grows or shrinks its node once, each time it is switched on.
class AutoScaleObject final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { tween.Kill(); }

 private:
  Vec2 initScale{0, 0};
  Vec2 finalScale{1, 1};
  /// How many seconds it takes.
  float timeScale = 1;
  Ease easeScaleStyle = Ease::Linear;
  Tween tween;
};

}  // namespace pyre
