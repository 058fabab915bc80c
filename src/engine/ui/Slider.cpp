/*
 * Maps a finger's position across the rectangle to a value between min and max, and the value back
 * to a fill share and a knob position. A changed value only unsettles the layout; Arrange moves
 * the parts when the canvas is laid out.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace pyre {

PYRE_BEHAVIOUR_AS(Slider, "slider", "change");

void Slider::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Optional("fill", fill);
  fields.Optional("knob", knob);
  fields.Optional("change", change);
  fields.Optional("min", min);
  fields.Optional("max", max);
  fields.Optional("whole", whole);
  fields.Expect(min < max, "'min' must be below 'max'");
  ShowValue(fields.Get("value", min));
}

void Slider::Arrange() {
  const float share = InverseLerp(min, max, value);
  if (fill) fill->SetFill(share);
  // Local x runs from the centre: a share of 0.25 on a width of 200 puts the knob at -50.
  if (knob) knob->SetLocalPosition({(share - 0.5f) * GetRect()->Width(), knob->LocalPosition().y});
}

void Slider::OnDrag(Vec2 point) {
  const Rect area = GetRect()->Area();
  SetValue(Lerp(min, max, InverseLerp(area.min.x, area.max.x, GetRect()->ToLocal(point).x)));
}

void Slider::SetValue(float wanted) {
  const float before = value;
  ShowValue(wanted);
  // Compared after rounding and clamping, so a drag that leaves the shown value alone calls
  // nobody.
  if (value == before) return;
  change.Call(*GetNode());
  onValueChanged(value);
}

void Slider::ShowValue(float wanted) {
  const float shown = std::clamp(whole ? std::round(wanted) : wanted, min, max);
  if (std::exchange(value, shown) != shown) UnsettleLayout(*GetNode());
}

}  // namespace pyre
