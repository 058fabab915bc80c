#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiElement.h"

namespace pyre {

class Image;

/// A value set by sliding a finger across the rectangle (key `slider`), shown by the descendants `fill` and `knob`.
class Slider final : public Control {
 public:
  void Bind(Fields& fields) override;
  void Check(Fields& fields) override { change.Check(fields); }
  void Arrange() override;
  const char* Kind() const override { return "slider"; }
  void OnPointerDown(Vec2 point) override { OnDrag(point); }
  DragClaim ClaimDrag(Vec2) const override { return DragClaim::Wanted; }
  void OnDrag(Vec2 point) override;

  float GetValue() const { return value; }
  void SetValue(float wanted);
  /// The same without telling any listener.
  void ShowValue(float wanted);

  Signal<float> onValueChanged;

 private:
  Ref<Image> fill;
  Ref<Node> knob;
  Operation change;
  float value = 0;
  float min = 0;
  float max = 1;
  bool whole = false;
};

}  // namespace pyre
