#include "battle/scenery/SceneryHooks.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Timers.h"

namespace pyre {

/// Lets lightning strike at a steady beat while a rainy level is being played.
class MapRain final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("objLight", objLight);
    fields.Required("timeActive", timeActive);
  }

  void OnFrame() override {
    if (!Hooks<SceneryHooks>().IsInGame()) return;
    time += Time::Delta();
    if (time <= timeActive) return;
    time = 0;
    objLight->SetActive(true);
    Timers::After(this, kFlashSeconds, [this] { objLight->SetActive(false); });
  }

 private:
  static constexpr float kFlashSeconds = 1;
  Ref<Node> objLight;
  float timeActive = 0;
  float time = 0;
};

PYRE_BEHAVIOUR(MapRain);

}  // namespace pyre
