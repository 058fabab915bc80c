#include "battle/flow/GameController.h"
#include "engine/data/Format.h"
#include "engine/ui/Text.h"

namespace pyre {
namespace {

/// Shows the seconds spent in play, for timing a level's waves.
class DebugWaveTimer final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("label", label); }

  void OnFrame() override {
    if (!GameController::Existing() || !Battle().isActionIngame) return;
    counter += Time::Delta();
    label->SetText(Format("{0:0.0}", counter));
  }

 private:
  Ref<Text> label;
  float counter = 0;
};

PYRE_BEHAVIOUR(DebugWaveTimer);

}  // namespace
}  // namespace pyre
