#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace pyre {

/// A developer's button that loads the present scene afresh.
class ReloadCurrentLevel final : public Behaviour {
 public:
  void Bind(Fields&) override { Offer("Reload", &ReloadCurrentLevel::Reload); }

 private:
  void Reload() { Service<Scenes>().Load(Service<Scenes>().Current()); }
};

PYRE_BEHAVIOUR(ReloadCurrentLevel);

}  // namespace pyre
