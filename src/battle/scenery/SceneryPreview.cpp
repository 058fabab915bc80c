#include "battle/scenery/CloudIngameController.h"
#include "combat/SkornBackground.h"

namespace pyre {

/// Moves a scenery as the map would, so that it can be judged without a battle.
class SceneryPreview final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("ground", ground);
    fields.Required("islands", islands);
    fields.Required("clouds", clouds);
  }

  void OnStart() override { clouds->Init(); }

  void OnFrame() override {
    ground->UpdateBg();
    clouds->UpdateClound();
    islands->Translate(-kUp * kGroundSpeed * SceneryDelta());
  }

 private:
  Ref<SkornBackground> ground;
  Ref<Node> islands;
  Ref<CloudIngameController> clouds;
};

PYRE_BEHAVIOUR(SceneryPreview);

}  // namespace pyre
