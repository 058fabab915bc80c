#include "engine/ui/Button.h"

namespace pyre {

/// Gives a toggle one colour while it is on and another while it is off.
class ToggleActiveColor final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "toggle", toggle);
    fields.Expect(bool(toggle), "there is no toggle to colour");
    fields.Required("ActiveColor", ActiveColor);
    fields.Required("NormalColor", NormalColor);
  }

  void OnStart() override {
    toggle->onValueChanged.Add(this, &ToggleActiveColor::OnToggleValueChanged);
    OnToggleValueChanged(toggle->IsOn());
  }

 private:
  void OnToggleValueChanged(bool isOn) { toggle->tint = isOn ? ActiveColor : NormalColor; }

  Ref<Toggle> toggle;
  Color ActiveColor;
  Color NormalColor;
};

PYRE_BEHAVIOUR(ToggleActiveColor);

}  // namespace pyre
